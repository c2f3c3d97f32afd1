#pragma once
// The shared cursor sprite: it shows one pointer image at a time and, while on the stage, keeps its
// origin on the pointer, so the image's origin is the hot spot.

#include "runtime/core/Event.h"
#include "runtime/display/DisplayObject.h"
#include "tkit/display/QoSprite.h"

namespace common::view {

using runtime::core::Ref;

class QoMouseCursor : public tkit::display::QoSprite {
public:
    // Takes the image shown so far off (when it is still a child) and shows this one.
    void importDisplayObject(const Ref<runtime::display::DisplayObject>& image);
    void dispose() override;

    // The image shown now.
    Ref<runtime::display::DisplayObject> disobj;

protected:
    void constructed() override;

private:
    void addedHandler(runtime::core::Event& event);
    void removedHandler(runtime::core::Event& event);
    // Takes the image off when it is a child.
    void dropImage();
};

} // namespace common::view
