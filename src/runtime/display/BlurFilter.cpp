/*
 * Turns blur sizes in stage units into radii in device pixels for the shared box blur, and reports
 * the margin it needs.
 */
#include "runtime/display/BlurFilter.h"

#include "runtime/render/Pixels.h"

#include <algorithm>
#include <cmath>

namespace runtime::display {

BlurFilter::BlurFilter(double blurX_, double blurY_, int quality_)
    : blurX(blurX_)
    , blurY(blurY_)
    , quality(quality_)
{
}

// A blur of 5 in three passes reaches 7.5, rounded up to 8.
double BlurFilter::reach(double blur, int quality)
{
    // Each pass of a box of width `blur` spreads the picture by half of it on each side.
    return blur <= 1 ? 0 : std::ceil(blur / 2 * std::max(quality, 1));
}

void BlurFilter::blurPicture(const render::PixelView& picture, double blurX, double blurY, int quality, double scale)
{
    // A box 2r + 1 pixels wide is centred on its pixel, so blur 4 at scale 2 gives r 3.5. Sizes up
    // to 1 blur nothing, as in reach().
    double rx = blurX <= 1 ? 0 : (blurX * scale - 1) / 2;
    double ry = blurY <= 1 ? 0 : (blurY * scale - 1) / 2;
    if (rx > 0 || ry > 0) {
        render::pixels::blur(picture, rx, ry, std::max(quality, 1));
    }
}

BitmapFilter::Margin BlurFilter::margin() const
{
    double x = reach(blurX, quality);
    double y = reach(blurY, quality);
    return {x, y, x, y};
}

void BlurFilter::apply(const render::PixelView& picture, double scale) const
{
    blurPicture(picture, blurX, blurY, quality, scale);
}

core::Ref<BitmapFilter> BlurFilter::clone() const { return core::make<BlurFilter>(blurX, blurY, quality); }

} // namespace runtime::display
