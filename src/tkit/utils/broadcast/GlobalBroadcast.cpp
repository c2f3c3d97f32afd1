#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include "tkit/event/QoEvent.h"

namespace tkit::utils::broadcast {

using runtime::core::Event;
using runtime::core::EventDispatcher;

EventDispatcher& GlobalBroadcast::bus()
{
    static runtime::core::Ref<EventDispatcher> dispatcher = runtime::core::make<EventDispatcher>();
    return *dispatcher;
}

void GlobalBroadcast::addEventListener(std::string_view type, const runtime::core::Listener& listener,
    bool useWeakReference, bool useCapture, int priority)
{
    bus().addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void GlobalBroadcast::removeEventListener(
    std::string_view type, const runtime::core::Listener& listener, bool useCapture)
{
    bus().removeEventListener(type, listener, useCapture);
}

bool GlobalBroadcast::dispatchEvent(Event& event)
{
    if (eventExtention) {
        event::QoEvent wrapper(event::QoEvent::GLOBAL_EVENT, runtime::core::make<Carried>(event));
        bus().dispatchEvent(wrapper);
    }
    return bus().dispatchEvent(event);
}

bool GlobalBroadcast::hasEventListener(std::string_view type) { return bus().hasEventListener(type); }

} // namespace tkit::utils::broadcast
