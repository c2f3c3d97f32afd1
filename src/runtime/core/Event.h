#pragma once
// An event: a type text, whether it bubbles and can be cancelled, and where it is on its way through
// the capture, target and bubble phases.

#include "runtime/core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace runtime::core {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // Types the runtime itself sends.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view EXIT_FRAME = "exitFrame";
    static constexpr std::string_view FRAME_CONSTRUCTED = "frameConstructed";
    static constexpr std::string_view RENDER = "render";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view SCROLL = "scroll";
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
    static constexpr std::string_view FULLSCREEN = "fullScreen";
    static constexpr std::string_view MOUSE_LEAVE = "mouseLeave";
    static constexpr std::string_view TAB_CHILDREN_CHANGE = "tabChildrenChange";
    static constexpr std::string_view UNLOAD = "unload";
    static constexpr std::string_view INIT = "init";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    Event(const Event& other);
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }

    // The object the event was sent to, and the one whose listeners run now.
    EventDispatcher* target() const { return target_.get(); }
    EventDispatcher* currentTarget() const { return currentTarget_.get(); }
    const Ref<EventDispatcher>& targetRef() const { return target_; }

    // Listeners on later objects of the path are skipped; the current object's listeners still run.
    void stopPropagation() { stopped_ = true; }
    // Skips every further listener, including the current object's.
    void stopImmediatePropagation()
    {
        stopped_ = true;
        stoppedNow_ = true;
    }
    // Cancels the default action; has no effect unless the event is cancelable.
    void preventDefault()
    {
        if (cancelable_) {
            prevented_ = true;
        }
    }
    bool isDefaultPrevented() const { return prevented_; }

    // A fresh copy, for sending the event again: subclasses with fields of their own override it.
    virtual std::unique_ptr<Event> clone() const;

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventPhase phase_ = EventPhase::None;
    Ref<EventDispatcher> target_;
    Ref<EventDispatcher> currentTarget_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
};

} // namespace runtime::core
