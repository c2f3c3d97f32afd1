/*
 * Resizes display objects in place and turns drawable things into new bitmap data. The scaling
 * helpers change the object they are given, while the drawing helpers allocate a target and draw
 * into it with an offset. Cropping may hand back its source instead of a copy. The two pixel array
 * helpers are a pair: one writes four bytes per pixel in the order in which the other reads them.
 */
#include "tkit/utils/Drawer.h"

#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>
#include <cmath>

namespace tkit::utils {

using runtime::core::make;
using runtime::display::Bitmap;
using runtime::geom::Matrix;
using runtime::geom::Point;

namespace {
constexpr std::uint32_t kAlphaMask = 0xFF000000;
constexpr std::size_t kPixelBytes = 4;
} // namespace

// Every caller gets the same Bitmap, so a change made through one reference shows for all.
const Ref<Bitmap>& Drawer::getBlackRect()
{
    static const Ref<Bitmap> black = make<Bitmap>(make<BitmapData>(kBlackSize, kBlackSize, false, kOpaqueBlack));
    return black;
}

void Drawer::scaleInBox(DisplayObject& target, double width, double height)
{
    if (target.width() > width) {
        const double k = width / target.width();
        const double h = target.height() * k;
        target.setWidth(width);
        target.setHeight(h);
    }
    // Tests the height left by the first step, so both limits hold at the end. For 200 by 100 in a
    // box of 100 by 40, the first step gives 100 by 50 and this one 80 by 40.
    if (target.height() > height) {
        const double k = height / target.height();
        const double w = target.width() * k;
        target.setHeight(height);
        target.setWidth(w);
    }
}

void Drawer::scaleOutBox(DisplayObject& target, double width, double height)
{
    debug::CT::trace("in", target.width(), target.height());
    // Takes the larger of the two ratios, so the other side may overhang. A target of 100 by 50
    // covering 200 by 200 gets k = 4 and becomes 400 by 200. Neither side of the target may be 0,
    // as both serve as divisors.
    const double k =
        target.width() / target.height() <= width / height ? width / target.width() : height / target.height();
    target.setScaleX(target.scaleX() * k);
    target.setScaleY(target.scaleY() * k);
    debug::CT::trace("out", target.width(), target.height(), k);
}

Ref<BitmapData> Drawer::createTinyImg(const BitmapData& target, int w, int h)
{
    auto tiny = make<BitmapData>(w, h, false, kOpaqueWhite);
    const double sw = target.width();
    const double sh = target.height();
    double k = 1;
    if (sw > w && sh > h) {
        k = sh / sw > static_cast<double>(w) / h ? w / sw : h / sh;
    }
    // Half of the spare room goes on each side. At k = 1 a source 20 wide in a box of 50 starts at
    // 15; one 80 wide starts at -15 and loses 15 on both sides.
    const Matrix place{k, 0, 0, k, (w - sw * k) / 2, (h - sh * k) / 2};
    tiny->draw(target, place, std::nullopt, runtime::display::BlendMode::Normal, std::nullopt, true);
    return tiny;
}

Ref<Bitmap> Drawer::drawTextField(const runtime::text::TextField& textField)
{
    int mx = 0;
    int my = 0;
    for (const auto& filter : textField.filters()) {
        if (auto glow = std::dynamic_pointer_cast<runtime::display::GlowFilter>(filter)) {
            if (glow->blurX > mx) {
                mx = static_cast<int>(glow->blurX - 1);
            }
            if (glow->blurY > my) {
                my = static_cast<int>(glow->blurY - 1);
            }
        } else if (auto shadow = std::dynamic_pointer_cast<runtime::display::DropShadowFilter>(filter)) {
            // The diagonal reach of the distance is added to the blur whatever the shadow's angle.
            // Blur 4 and distance 4 give about 9.66, cut to a margin of 9.
            const double reachX = shadow->blurX + shadow->distance * kShadowSpread;
            const double reachY = shadow->blurY + shadow->distance * kShadowSpread;
            if (reachX > mx) {
                mx = static_cast<int>(reachX);
            }
            if (reachY > my) {
                my = static_cast<int>(reachY);
            }
        }
    }
    auto data = make<BitmapData>(static_cast<int>(textField.width() + 2 * mx),
        static_cast<int>(textField.height() + 2 * my), true, kTransparent);
    // The text begins at (mx, my) inside the bitmap. That margin is not returned, so placing the
    // bitmap where the field was shifts the text by it.
    data->draw(textField, Matrix::translation(mx, my));
    return make<Bitmap>(data);
}

Drawer::CutResult Drawer::cutAlpha(BitmapData& bmd)
{
    const auto rect = bmd.getColorBoundsRect(kAlphaMask, 0, false);
    if (rect.width <= 0 || rect.height <= 0) {
        return {make<BitmapData>(1, 1, true, kTransparent), {0, 0}};
    }
    if (rect == bmd.rect()) {
        // Nothing to crop, so the result is the source itself and later changes to either show in
        // both.
        return {bmd.self<BitmapData>(), {0, 0}};
    }
    // Brings the visible part to the origin, so the plain draw below fills the smaller bitmap.
    // Visible pixels from (3, 2) mean a scroll by (-3, -2) and a fix of (3, 2).
    bmd.scroll(static_cast<int>(-rect.x), static_cast<int>(-rect.y));
    auto cut = make<BitmapData>(static_cast<int>(rect.width), static_cast<int>(rect.height), true, kTransparent);
    cut->draw(bmd);
    return {cut, {rect.x, rect.y}};
}

Drawer::PixelArray Drawer::bit2arr(const BitmapData& bm)
{
    auto bytes = make<runtime::io::ByteArray>();
    for (std::uint32_t argb : bm.getPixels(bm.rect())) {
        bytes->writeUnsignedInt(argb);
    }
    // Rewound, so that a reader starts at the first pixel.
    bytes->setPosition(0);
    return {bm.width(), bm.height(), bytes};
}

Ref<BitmapData> Drawer::arr2bit(const PixelArray& arr)
{
    if (arr.width == 0 && arr.height == 0) {
        return make<BitmapData>(1, 1, true, kOpaqueWhite);
    }
    auto data = make<BitmapData>(arr.width, arr.height, true, kTransparent);
    // The size the bitmap data took (a negative one is none), and only the bytes there are.
    const std::size_t count = static_cast<std::size_t>(data->width()) * static_cast<std::size_t>(data->height());
    std::vector<std::uint32_t> argb;
    argb.reserve(count);
    if (arr.pixels) {
        // Reading moves the position of the caller's byte array, which is shared and not copied.
        arr.pixels->setPosition(0);
        for (std::size_t i = 0; i < count && arr.pixels->length() - arr.pixels->position() >= kPixelBytes; ++i) {
            argb.push_back(arr.pixels->readUnsignedInt());
        }
    }
    // Fills up what the bytes did not supply: a 2 by 2 size with 12 bytes reads three pixels and
    // gets a transparent fourth.
    argb.resize(count, kTransparent);
    data->setPixels(data->rect(), argb);
    return data;
}

} // namespace tkit::utils
