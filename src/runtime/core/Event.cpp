#include "runtime/core/Event.h"

#include "runtime/core/EventDispatcher.h"

namespace runtime::core {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type))
    , bubbles_(bubbles)
    , cancelable_(cancelable)
{
}

// A copy starts its journey anew: no phase, no target, nothing stopped or prevented.
Event::Event(const Event& other)
    : type_(other.type_)
    , bubbles_(other.bubbles_)
    , cancelable_(other.cancelable_)
{
}

std::unique_ptr<Event> Event::clone() const { return std::make_unique<Event>(*this); }

} // namespace runtime::core
