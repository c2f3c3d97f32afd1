/*
 * Builds a pointer event on core::Event. The related object is held weakly, so the event does not
 * keep it alive and relatedObject() can give null.
 */
#include "runtime/display/MouseEvent.h"

#include "runtime/display/InteractiveObject.h"

namespace runtime::display {

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable, geom::Point local, geom::Point stage,
    bool buttonDown, Keys keys, double delta, const std::shared_ptr<InteractiveObject>& relatedObject)
    : core::Event(std::move(type), bubbles, cancelable)
    , local_(local)
    , stage_(stage)
    , buttonDown_(buttonDown)
    , keys_(keys)
    , delta_(delta)
    , related_(relatedObject)
{
}

} // namespace runtime::display
