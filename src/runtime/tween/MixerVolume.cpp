/*
 * Creates one shared target on first use and returns it from then on.
 */
#include "runtime/tween/MixerVolume.h"

namespace runtime::tween {

const core::Ref<MixerVolume>& MixerVolume::target()
{
    static const core::Ref<MixerVolume> one = core::make<MixerVolume>();
    return one;
}

} // namespace runtime::tween
