#pragma once
// The library symbol factory: new instances of authored clips by name, loaded display files, and
// bitmaps, bitmap sprites and bitmap clips over the bitmap cache. Used through its static members only.

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "tkit/display/struct/FrameCollector.h"
#include "tkit/display/struct/IFrame.h"
#include "tkit/utils/ClassInfo.h"
#include "tkit/utils/core/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace runtime::clip {
class MovieClip;
}

namespace tkit::display {
class BitClip;
class BitMouseClip;
class BitMouseSprite;
class BitSprite;
class QoSprite;
} // namespace tkit::display

namespace common::pool {
class BMCPool;
}

namespace common::view {

namespace tools {
class BitClipOncer;
}

class FF : public tkit::utils::core::Singleton {
public:
    // Classes that serve a symbol name in place of the library's, asked first by getMC. Nothing of the
    // framework fills it: a host or a game may.
    static inline std::map<std::string, tkit::utils::ClassInfo, std::less<>> hackMCApplication;

    // A new instance of the authored clip of that name, its bitmap caching set to catchAsBitmap; none,
    // with a debug line, when there is no such clip or it cannot be made.
    static Ref<runtime::clip::MovieClip> getMC(std::string_view name, bool catchAsBitmap = false);
    // The loaded display file of that id: the same object on every call.
    static Ref<runtime::display::Sprite> getSWF(std::string_view name);

    // Bitmap clips over the frame sequence of the name; a name without one is an error.
    static Ref<tkit::display::BitClip> getBMC(std::string_view name, std::uint32_t fps = 0);
    static Ref<tools::BitClipOncer> getBMCO(
        std::string_view name, const Ref<pool::BMCPool>& pool = nullptr, std::uint32_t fps = 0);
    static Ref<tkit::display::BitMouseClip> getBMMC(std::string_view name, std::uint32_t fps = 0);

    // A new bitmap over the cached bitmap data of the name; empty when the name yields none.
    static Ref<runtime::display::Bitmap> getBM(
        std::string_view name, std::string_view pixelSnapping = "auto", bool smoothing = false);
    static Ref<tkit::display::BitMouseSprite> getBMS(
        std::string_view name, std::string_view pixelSnapping = "auto", bool smoothing = false);
    // A base sprite holding getBM of the name as its only child.
    static Ref<tkit::display::QoSprite> getS(
        std::string_view name, std::string_view pixelSnapping = "auto", bool smoothing = false);
    // A bitmap sprite of the first frame of the name's sequence, at that frame's offset so that its origin
    // is the symbol's; without mouseEnable it takes no pointer input.
    static Ref<tkit::display::BitSprite> getBS(std::string_view name, bool mouseEnable = true, bool smooth = true);

    static Ref<runtime::display::BitmapData> getBMD(std::string_view name);
    static Ref<tkit::display::structs::FrameCollector> getFC(std::string_view name);
    // Frame `flag`, from 0, of the name's sequence; an error without a sequence or outside it.
    static Ref<tkit::display::structs::IFrame> getF(std::string_view name, int flag = 0);
    static bool hasBitmapData(std::string_view name);

private:
    // The sequence of the name, or the bitmap cache's error for a name without one.
    static Ref<tkit::display::structs::FrameCollector> sequenceOf(std::string_view name);
    static void notFound(std::string_view name);
};

} // namespace common::view
