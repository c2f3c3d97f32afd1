/*
 * Builds a key event: the type and the two flags go to core::Event, while key codes and modifier
 * states are kept as given.
 */
#include "runtime/display/KeyboardEvent.h"

namespace runtime::display {

KeyboardEvent::KeyboardEvent(std::string type, bool bubbles, bool cancelable, std::uint32_t charCode,
    std::uint32_t keyCode, std::int32_t keyLocation, bool ctrlKey, bool altKey, bool shiftKey)
    : core::Event(std::move(type), bubbles, cancelable)
    , charCode_(charCode)
    , keyCode_(keyCode)
    , keyLocation_(keyLocation)
    , ctrl_(ctrlKey)
    , alt_(altKey)
    , shift_(shiftKey)
{
}

} // namespace runtime::display
