/*
 * Builds, copies and prints the event. A copy takes type, data and both flags; the text form
 * leaves the data out.
 */
#include "event/GlobalEvent.h"

#include "event/EventText.h"

namespace event {

GlobalEvent::GlobalEvent(std::string_view type, runtime::core::Value value, bool bubbles, bool cancelable)
    : Event(std::string(type), bubbles, cancelable)
    , data(std::move(value))
{
}

std::unique_ptr<runtime::core::Event> GlobalEvent::clone() const
{
    return std::make_unique<GlobalEvent>(type(), data, bubbles(), cancelable());
}

std::string GlobalEvent::toString() const { return EventText::of(*this, "GlobalEvent"); }

} // namespace event
