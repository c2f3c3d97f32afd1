#pragma once
// The process-wide dispatcher through which the wrapper and its background handler report.

#include "runtime/core/EventDispatcher.h"

namespace event {

class EventBroadcaster : public runtime::core::EventDispatcher {
public:
    // The one instance, made on first use.
    static EventBroadcaster& getIns();

    // Throws "EventBroadcaster ins exists already" when an instance was made before.
    EventBroadcaster();
};

} // namespace event
