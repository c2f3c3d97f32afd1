#pragma once
// The stand-in target for tweening the mixer's global volume and pan, which govern every sound:
//     Tween::to(MixerVolume::target(), 0.5, {{"volume", 0}});

#include "runtime/core/Object.h"

namespace runtime::tween {

class MixerVolume : public core::Object {
public:
    static const core::Ref<MixerVolume>& target();
};

} // namespace runtime::tween
