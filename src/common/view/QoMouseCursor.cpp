/*
 * Follows the pointer by means of a drag that starts when the sprite joins the stage and stops
 * when it leaves.
 */
#include "common/view/QoMouseCursor.h"

#include "runtime/display/Stage.h"

namespace common::view {

using runtime::core::Event;

void QoMouseCursor::constructed()
{
    QoSprite::constructed();
    addEventListener(Event::ADDED_TO_STAGE, {this, &QoMouseCursor::addedHandler});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &QoMouseCursor::removedHandler});
}

void QoMouseCursor::importDisplayObject(const Ref<runtime::display::DisplayObject>& image)
{
    dropImage();
    disobj = image;
    if (disobj) {
        addChild(disobj);
    }
}

void QoMouseCursor::dispose() { QoSprite::dispose(); }

void QoMouseCursor::addedHandler(Event& /*event*/)
{
    // Jumps to the pointer first, so the image does not appear at its old place.
    const auto pointer = stage()->pointer();
    moveToGlobal(pointer.x, pointer.y);
    startMoveDrag(true);
}

void QoMouseCursor::removedHandler(Event& /*event*/)
{
    dropImage();
    stopMoveDrag();
}

void QoMouseCursor::dropImage()
{
    // The image may have been moved to another parent since, and removeChild accepts only a child
    // of this sprite.
    if (disobj && disobj->parent() == this) {
        removeChild(*disobj);
    }
}

} // namespace common::view
