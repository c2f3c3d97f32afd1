/*
 * Makes the instance on first use; constructing one directly beforehand sets the claim, so getIns
 * then throws.
 */
#include "event/EventBroadcaster.h"

#include "event/Single.h"

namespace event {

namespace {
bool claimed = false;
}

EventBroadcaster::EventBroadcaster() { Single::claim(claimed, "EventBroadcaster"); }

EventBroadcaster& EventBroadcaster::getIns()
{
    static const auto instance = runtime::core::make<EventBroadcaster>();
    return *instance;
}

} // namespace event
