#pragma once
// The loudness of sound: "volume" (0 to 1) and "pan" (-1 left to 1 right) of a sound channel, or of all
// sound through MixerVolume::target().

#include "runtime/tween/Plugin.h"

namespace runtime::tween {

class VolumePlugin : public Plugin {
public:
    void build(core::Object& target, Props& props, Tracks& tracks) const override;
};

} // namespace runtime::tween
