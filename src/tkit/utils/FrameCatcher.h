#pragma once
// Rasterises display objects into cached frames: one look, every frame of a clip, or a full turn.

#include "runtime/display/DisplayObject.h"
#include "tkit/display/struct/BitFrame.h"
#include "tkit/display/struct/FrameCollector.h"

namespace runtime::clip {
class MovieClip;
}

namespace tkit::utils {

class FrameCatcher {
public:
    // The object as it looks now, trimmed to its visible pixels.
    static runtime::core::Ref<display::structs::BitFrame> catchFrame(
        const runtime::core::Ref<runtime::display::DisplayObject>& disobj);
    // Every frame of a clip; identical neighbours share one bitmap. Null for no clip.
    static runtime::core::Ref<display::structs::FrameCollector> catchFrameCollector(
        const runtime::core::Ref<runtime::clip::MovieClip>& movieClip);
    // `num` frames of the object turned in equal steps through a full circle.
    static runtime::core::Ref<display::structs::FrameCollector> catchRotationCache(
        const runtime::core::Ref<runtime::display::DisplayObject>& dis, int num);
};

} // namespace tkit::utils
