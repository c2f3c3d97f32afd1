#pragma once
// The numeric properties of display objects: x, y, scaleX, scaleY, rotation, alpha, width and height.

#include "runtime/tween/Plugin.h"

namespace runtime::tween {

class DisplayPlugin : public Plugin {
public:
    void build(core::Object& target, Props& props, Tracks& tracks) const override;
};

} // namespace runtime::tween
