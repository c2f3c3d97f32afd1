/*
 * Passes the event settings to the base and holds the related object weakly, so the event never
 * keeps it alive.
 */
#include "runtime/display/FocusEvent.h"

#include "runtime/display/InteractiveObject.h"

namespace runtime::display {

FocusEvent::FocusEvent(
    std::string type, bool bubbles, bool cancelable, const std::shared_ptr<InteractiveObject>& relatedObject)
    : core::Event(std::move(type), bubbles, cancelable)
    , related_(relatedObject)
{
}

} // namespace runtime::display
