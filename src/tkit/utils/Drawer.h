#pragma once
// Drawing helpers: fit and cover scaling, thumbnails, a text field drawn into a bitmap, cropping to the
// visible pixels, and pixel arrays.

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Point.h"
#include "runtime/io/ByteArray.h"
#include "runtime/text/TextField.h"

namespace tkit::utils {

using runtime::core::Ref;
using runtime::display::BitmapData;
using runtime::display::DisplayObject;

class Drawer {
public:
    // The pixels as 32-bit ARGB values, row by row from the top, each row from the left.
    struct PixelArray {
        int width = 0;
        int height = 0;
        Ref<runtime::io::ByteArray> pixels;
    };
    // The kept part of a crop and where it lay in the source.
    struct CutResult {
        Ref<BitmapData> bmd;
        runtime::geom::Point fix;
    };

    // One shared bitmap over a 16 by 16 opaque black square.
    static const Ref<runtime::display::Bitmap>& getBlackRect();
    // Shrinks the target to fit the box keeping its proportions; never enlarges.
    static void scaleInBox(DisplayObject& target, double width, double height);
    // Scales the target up or down keeping its proportions so that it covers the box.
    static void scaleOutBox(DisplayObject& target, double width, double height);
    // Opaque white w by h with the source centred on it, scaled down when larger both ways.
    static Ref<BitmapData> createTinyImg(const BitmapData& target, int w, int h);
    // With room for the field's glow and drop-shadow filters.
    static Ref<runtime::display::Bitmap> drawTextField(const runtime::text::TextField& textField);
    // Crops to the pixels whose alpha is not 0; scrolls the source when it crops. A source without a
    // visible pixel gives 1 by 1 transparent bitmap data at (0, 0).
    static CutResult cutAlpha(BitmapData& bmd);
    static PixelArray bit2arr(const BitmapData& bm);
    // A width and height of 0 give one opaque white pixel; pixels the bytes lack are transparent, and a
    // negative size gives no pixels.
    static Ref<BitmapData> arr2bit(const PixelArray& arr);

    static constexpr int kBlackSize = 16;
    static constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
    static constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
    static constexpr std::uint32_t kTransparent = 0;
    static constexpr double kShadowSpread = 1.4142135623731;
};

} // namespace tkit::utils
