/*
 * Builds a touch event from its values; the related object is held weakly, so an event that is
 * kept does not keep it alive, and relatedObject() may later return null.
 */
#include "runtime/display/TouchEvent.h"

#include "runtime/display/InteractiveObject.h"

namespace runtime::display {

TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable, std::int64_t touchPointId,
    bool isPrimaryTouchPoint, geom::Point local, geom::Point stage, MouseEvent::Keys keys,
    const std::shared_ptr<InteractiveObject>& relatedObject)
    : core::Event(std::move(type), bubbles, cancelable)
    , touchPointId_(touchPointId)
    , primary_(isPrimaryTouchPoint)
    , local_(local)
    , stage_(stage)
    , keys_(keys)
    , related_(relatedObject)
{
}

} // namespace runtime::display
