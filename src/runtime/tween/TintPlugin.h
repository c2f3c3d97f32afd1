#pragma once
// A display object's colour tint: "tint" is the colour (0xRRGGBB) and "tintAmount" how far the object takes
// it, from 0 (its own colours) to 1 (the plain colour; the default). "tintAmount" alone keeps the colour
// the object is tinted with now, so {"tintAmount", 0} fades a tint out.

#include "runtime/tween/Plugin.h"

namespace runtime::tween {

class TintPlugin : public Plugin {
public:
    void build(core::Object& target, Props& props, Tracks& tracks) const override;
};

} // namespace runtime::tween
