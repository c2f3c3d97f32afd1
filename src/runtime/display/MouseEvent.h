#pragma once
// A pointer event from the mouse: where it happened (in the target's and the stage's coordinates), the
// button and modifier keys, the wheel's turn, and for over and out the object on the other side.

#include "runtime/core/Event.h"
#include "runtime/geom/Point.h"

#include <memory>
#include <string_view>

namespace runtime::display {

class InteractiveObject;

// The modifier keys held during a pointer event.
struct ModifierKeys {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

class MouseEvent : public core::Event {
public:
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    using Keys = ModifierKeys;

    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, geom::Point local = {},
        geom::Point stage = {}, bool buttonDown = false, Keys keys = {}, double delta = 0,
        const std::shared_ptr<InteractiveObject>& relatedObject = nullptr);

    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    bool buttonDown() const { return buttonDown_; }
    bool ctrlKey() const { return keys_.ctrl; }
    bool shiftKey() const { return keys_.shift; }
    bool altKey() const { return keys_.alt; }
    const Keys& keys() const { return keys_; }
    // Wheel steps, positive away from the user.
    double delta() const { return delta_; }
    // For over, out, rollOver and rollOut: the object the pointer came from or went to.
    std::shared_ptr<InteractiveObject> relatedObject() const { return related_.lock(); }

    std::unique_ptr<core::Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

private:
    geom::Point local_;
    geom::Point stage_;
    bool buttonDown_;
    Keys keys_;
    double delta_;
    std::weak_ptr<InteractiveObject> related_;
};

} // namespace runtime::display
