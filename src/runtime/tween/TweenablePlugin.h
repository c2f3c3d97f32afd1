#pragma once
// The plugin for classes of our own that implement Tweenable.

#include "runtime/tween/Plugin.h"

namespace runtime::tween {

class TweenablePlugin : public Plugin {
public:
    void build(core::Object& target, Props& props, Tracks& tracks) const override;
};

} // namespace runtime::tween
