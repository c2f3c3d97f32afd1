/*
 * Builds the shadow in a separate buffer from the picture's alpha, then combines the two and
 * writes the result back over the picture. The order is shift, blur, tint, then knockout or
 * overlay, and the source picture stays unchanged until the final copy because the combining step
 * still reads it. margin() uses the same offset to reserve room on the sides the shadow reaches.
 */
#include "runtime/display/DropShadowFilter.h"

#include "runtime/display/BlurFilter.h"
#include "runtime/render/Pixels.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace runtime::display {

namespace {
constexpr double kHalfTurn = 180;

// With y pointing down, distance 4 at 90 degrees gives about (0, 4), straight below.
geom::Point offsetOf(double distance, double angle)
{
    double radians = angle * std::numbers::pi / kHalfTurn;
    return {distance * std::cos(radians), distance * std::sin(radians)};
}
} // namespace

DropShadowFilter::DropShadowFilter(double distance_, double angle_, std::uint32_t color_, double alpha_, double blurX_,
    double blurY_, double strength_, int quality_, bool knockout_, bool hideObject_)
    : distance(distance_)
    , angle(angle_)
    , color(color_ & 0xFFFFFF)
    , alpha(alpha_)
    , blurX(blurX_)
    , blurY(blurY_)
    , strength(strength_)
    , quality(quality_)
    , knockout(knockout_)
    , hideObject(hideObject_)
{
}

BitmapFilter::Margin DropShadowFilter::margin() const
{
    geom::Point o = offsetOf(distance, angle);
    double x = BlurFilter::reach(blurX, quality);
    double y = BlurFilter::reach(blurY, quality);
    return {x + std::max(0.0, -o.x), y + std::max(0.0, -o.y), x + std::max(0.0, o.x), y + std::max(0.0, o.y)};
}

void DropShadowFilter::apply(const render::PixelView& picture, double scale) const
{
    geom::Point o = offsetOf(distance * scale, angle);
    std::vector<std::uint32_t> alphaOnly(static_cast<std::size_t>(picture.width) * picture.height);
    std::vector<std::uint32_t> shadow(alphaOnly.size());
    render::PixelView source{alphaOnly.data(), picture.width, picture.height, picture.width};
    render::PixelView view{shadow.data(), picture.width, picture.height, picture.width};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            source.at(x, y) = picture.at(x, y) & 0xFF000000;
        }
    }
    // Whole pixels only: an offset of 2.83 moves the shadow by 3. The offset was scaled above,
    // while the blur takes the scale as an argument.
    render::pixels::shiftedCopy(view, source, static_cast<int>(std::lround(o.x)), static_cast<int>(std::lround(o.y)));
    BlurFilter::blurPicture(view, blurX, blurY, quality, scale);
    render::pixels::tintAlpha(view, color, alpha, strength);
    if (knockout) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The more opaque the picture, the less shadow stays: at alpha 128 keep is 127,
                // and a channel of 200 becomes 99. Knockout takes precedence over hideObject.
                std::uint32_t keep = 255 - (picture.at(x, y) >> 24);
                std::uint32_t s = view.at(x, y);
                auto part = [&](int shift) { return (((s >> shift) & 0xFF) * keep / 255) << shift; };
                view.at(x, y) = part(24) | part(16) | part(8) | part(0);
            }
        }
    } else if (!hideObject) {
        render::pixels::over(view, picture);
    }
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(view.row(y), picture.width, picture.row(y));
    }
}

core::Ref<BitmapFilter> DropShadowFilter::clone() const
{
    // The arguments follow the constructor's order; a new setting must be added here too, or
    // copies lose it.
    return core::make<DropShadowFilter>(
        distance, angle, color, alpha, blurX, blurY, strength, quality, knockout, hideObject);
}

} // namespace runtime::display
