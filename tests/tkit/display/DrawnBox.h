#pragma once
// A sprite with one filled rectangle drawn in its own coordinates: something with a size to place.

#include "runtime/display/Sprite.h"

inline runtime::core::Ref<runtime::display::Sprite> drawnBox(double w, double h, double left = 0, double top = 0)
{
    auto sprite = runtime::core::make<runtime::display::Sprite>();
    sprite->graphics().beginFill(0);
    sprite->graphics().drawRect(left, top, w, h);
    sprite->graphics().endFill();
    return sprite;
}
