#pragma once
// A bitmap clip played once at a time: when its run ends, its reset stops it and hands it back to the
// pool it came from.

#include "tkit/display/BitClip.h"
#include "tkit/interfaces/IReset.h"

#include <cstdint>
#include <string>

namespace common::pool {
class BMCPool;
}

namespace common::view::tools {

class BitClipOncer : public tkit::display::BitClip, public tkit::interfaces::IReset {
public:
    explicit BitClipOncer(runtime::core::Ref<tkit::display::structs::FrameCollector> frames, std::uint32_t fps = 0);

    // Stops, then goes back into its pool when it has one.
    void reset() override;
    // Leaves its pool for good, then releases the clip.
    void dispose() override;

    // The pool the clip goes back to; held weakly, since the pool keeps its free clips.
    runtime::core::WeakRef<pool::BMCPool> targetPool;
    // The symbol name its frames come from: the list of its pool it goes back into.
    std::string classname;
};

} // namespace common::view::tools
