/*
 * Returns the clip to its pool on reset and cuts that link on disposal.
 */
#include "common/view/tools/BitClipOncer.h"

#include "common/pool/BMCPool.h"

namespace common::view::tools {

BitClipOncer::BitClipOncer(runtime::core::Ref<tkit::display::structs::FrameCollector> frames, std::uint32_t fps)
    : BitClip(std::move(frames), fps)
{
}

void BitClipOncer::reset()
{
    stop();
    if (auto pool = targetPool.lock()) {
        pool->drop(self<BitClipOncer>());
    }
}

void BitClipOncer::dispose()
{
    // Cleared before the base disposal, so that a later reset() finds no pool and cannot put a
    // disposed clip back.
    targetPool.reset();
    BitClip::dispose();
}

} // namespace common::view::tools
