#pragma once
// The one application-wide event bus, on which services announce state changes to whoever listens.

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"

#include <memory>
#include <string_view>

namespace tkit::utils::broadcast {

class GlobalBroadcast {
public:
    // While on, every dispatch is first announced as a "globalEvent" QoEvent whose data carries it.
    static inline bool eventExtention = false;

    // What a "globalEvent" carries: the event being dispatched. A listener that keeps it past the
    // dispatch keeps a copy of the event as it was when the dispatch ended.
    class Carried : public runtime::core::Object {
    public:
        explicit Carried(runtime::core::Event& carried)
            : live_(&carried)
        {
        }
        runtime::core::Event& event() const { return live_ != nullptr ? *live_ : *kept_; }
        // The dispatch has ended: the event itself may go now.
        void release()
        {
            kept_ = live_->clone();
            live_ = nullptr;
        }

    private:
        runtime::core::Event* live_;
        std::unique_ptr<runtime::core::Event> kept_;
    };

    // A weak subscription (the default) neither keeps its listener's object alive nor outlives it.
    static void addEventListener(std::string_view type, const runtime::core::Listener& listener,
        bool useWeakReference = true, bool useCapture = false, int priority = 0);
    static void removeEventListener(
        std::string_view type, const runtime::core::Listener& listener, bool useCapture = false);
    // False when a listener cancelled a cancelable event.
    static bool dispatchEvent(runtime::core::Event& event);
    static bool dispatchEvent(runtime::core::Event&& event) { return dispatchEvent(event); }
    static bool hasEventListener(std::string_view type);

private:
    static runtime::core::EventDispatcher& bus();
};

} // namespace tkit::utils::broadcast
