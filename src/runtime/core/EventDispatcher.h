#pragma once
// Anything that sends events. Listeners run in order of priority, higher first, then of subscription.
// A listener holds its object weakly, so a screen that listens to its own button makes no cycle; an
// object doing pending work (a running timer, a load) can own its listeners' objects until it ends.

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime::core {

using Listener = Callback<void(Event&)>;

class EventDispatcher : public Object {
public:
    EventDispatcher() = default;

    // Adding a listener that is already there (same function, same phase) changes nothing.
    // With useWeakReference false the dispatcher keeps the listener's object alive.
    // Both are overridable, so that a class can keep a record of what was added to it.
    virtual void addEventListener(std::string_view type, const Listener& listener, bool useCapture = false,
        int priority = 0, bool useWeakReference = true);
    virtual void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
    // True when this object has a live listener of the type, in either phase.
    bool hasEventListener(std::string_view type) const;
    // True when this object or one on its path would hear the type.
    bool willTrigger(std::string_view type) const;

    // Sends the event through its path (for display objects: capture from the stage down, the target,
    // then bubbling up when the event bubbles). Returns false when a listener prevented its default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    // Sends a plain event of the type when anyone listens; returns false when it was prevented.
    bool dispatch(std::string_view type, bool bubbles = false, bool cancelable = false);

protected:
    // The objects above this one that an event passes through, nearest first. Display objects give
    // their parents; other dispatchers have none.
    virtual void collectPath(std::vector<Ref<EventDispatcher>>& ancestors) const;
    // Told when the first live listener of a type arrives and when the last one goes.
    virtual void listenersChanged(std::string_view type, bool any);

    // While true, every listener keeps its object alive (pending work owns its receivers).
    void setOwnsListeners(bool own);
    // Drops every listener of every type.
    void clearListeners();

private:
    struct Entry {
        Listener listener;
        bool capture;
        int priority;
        bool weak;
    };
    using Entries = std::vector<Entry>;

    // Runs this object's listeners of the phase; the list is copied so listeners may change it.
    void invokeListeners(Event& event, bool capture);
    Entries* entries(std::string_view type);
    const Entries* entries(std::string_view type) const;
    void prune(std::string_view type);

    std::unordered_map<std::string, Entries> listeners_;
    bool ownsListeners_ = false;
};

} // namespace runtime::core
