#pragma once
// A display object's glow: "glowColor", "glowAlpha", "glowBlurX", "glowBlurY", "glowBlur" (both) and
// "glowStrength" move its first glow filter, or a new one that starts unseen. A glow that ends with no
// alpha or strength is taken off the object.

#include "runtime/tween/Plugin.h"

namespace runtime::tween {

class GlowPlugin : public Plugin {
public:
    void build(core::Object& target, Props& props, Tracks& tracks) const override;
};

} // namespace runtime::tween
