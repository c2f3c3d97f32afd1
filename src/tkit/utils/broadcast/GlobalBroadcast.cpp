/*
 * Static calls are forwarded to one dispatcher, which is built on the first use of bus() and
 * shared by the whole process. With eventExtention on, dispatchEvent sends a wrapper event first
 * and then the event itself.
 */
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
    // The dispatcher takes capture, priority and weakness in another order than this method does,
    // and a swap of them would still compile.
    bus().addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void GlobalBroadcast::removeEventListener(
    std::string_view type, const runtime::core::Listener& listener, bool useCapture)
{
    bus().removeEventListener(type, listener, useCapture);
}

bool GlobalBroadcast::dispatchEvent(Event& event)
{
    if (!eventExtention) {
        return bus().dispatchEvent(event);
    }
    auto carried = runtime::core::make<Carried>(event);
    // Whoever still holds the carried event after the dispatch gets a copy, not a dangling event.
    struct Release {
        const runtime::core::Ref<Carried>& carried;
        ~Release()
        {
            if (carried.use_count() > 1) {
                carried->release();
            }
        }
    } release{carried};
    {
        // The inner block destroys the wrapper, and with it the wrapper's hold on the carried
        // event, before Release counts the holders that are left.
        event::QoEvent wrapper(event::QoEvent::GLOBAL_EVENT, carried);
        bus().dispatchEvent(wrapper);
    }
    return bus().dispatchEvent(event);
}

bool GlobalBroadcast::hasEventListener(std::string_view type) { return bus().hasEventListener(type); }

} // namespace tkit::utils::broadcast
