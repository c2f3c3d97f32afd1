#pragma once
// The process-wide cache of rasterised graphics: bitmap data and frame sequences, each under a text key.

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "tkit/display/struct/FrameCollector.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tkit::display {

class BitClip;

class BitFactory {
public:
    // The sequence under the key; on a miss the library symbol of that name is rasterised and kept.
    static runtime::core::Ref<structs::FrameCollector> createBitFrameCollector(std::string_view className);
    static bool hasBitFrameCollector(std::string_view className);
    // A new bitmap over the cached data, shared and not copied; empty when the name yields nothing.
    static runtime::core::Ref<runtime::display::Bitmap> createBitmap(
        std::string_view mappingName, std::string_view pixelSnapping = "auto", bool smoothing = false);
    static runtime::core::Ref<runtime::display::BitmapData> createBitmapData(std::string_view mappingName);
    static bool hasBitmapData(std::string_view mappingName);
    // A bitmap clip over the cached sequence of the name (one with the alpha hit test when useBitMouse
    // is set); a name without a sequence is an error.
    static runtime::core::Ref<BitClip> createBitClip(
        std::string_view className, std::uint32_t fps, bool useBitMouse = false);
    // Replacing an entry does not free what it held.
    static void mappingBitmapData(std::string_view mappingName, runtime::core::Ref<runtime::display::BitmapData> bmd);
    static void mappingFrameCollector(
        std::string_view mappingName, runtime::core::Ref<structs::FrameCollector> collector);
    // Removing frees the pixels at once.
    static void removeBitmapDataMapping(std::string_view mappingName);
    static void removeFrameCollector(std::string_view mappingName);

    static inline std::map<std::string, runtime::core::Ref<structs::FrameCollector>, std::less<>> collectorData;
    static inline std::map<std::string, runtime::core::Ref<runtime::display::BitmapData>, std::less<>> bitmapdataData;
};

} // namespace tkit::display
