/*
 * Draws a glow from a picture's alpha and writes the result back into the same pixels. apply()
 * seeds a scratch buffer with that alpha, or its inverse for an inner glow, has BlurFilter spread
 * it, tints it and joins it with the picture in one of four ways chosen by inner and knockout.
 * margin() works out the room the spread needs from the same blur and quality values.
 */
#include "runtime/display/GlowFilter.h"

#include "runtime/display/BlurFilter.h"
#include "runtime/render/Pixels.h"

#include <vector>

namespace runtime::display {

namespace {
constexpr std::uint32_t kColourMask = 0xFFFFFF;
}

GlowFilter::GlowFilter(std::uint32_t color_, double alpha_, double blurX_, double blurY_, double strength_,
    int quality_, bool inner_, bool knockout_)
    : color(color_ & kColourMask)
    , alpha(alpha_)
    , blurX(blurX_)
    , blurY(blurY_)
    , strength(strength_)
    , quality(quality_)
    , inner(inner_)
    , knockout(knockout_)
{
}

BitmapFilter::Margin GlowFilter::margin() const
{
    // An inner glow is cut to the picture's own alpha below, so it needs no room outside.
    if (inner) {
        return {};
    }
    double x = BlurFilter::reach(blurX, quality);
    double y = BlurFilter::reach(blurY, quality);
    return {x, y, x, y};
}

void GlowFilter::apply(const render::PixelView& picture, double scale) const
{
    // The glow needs a buffer of its own because the picture's alpha is read again after the blur.
    std::vector<std::uint32_t> glow(static_cast<std::size_t>(picture.width) * picture.height);
    render::PixelView view{glow.data(), picture.width, picture.height, picture.width};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t a = picture.at(x, y) >> 24;
            // Only alpha is seeded; the colour comes with tintAlpha(). For an inner glow a pixel
            // of alpha 200 starts at 55, so the glow spreads inwards from the clear parts.
            view.at(x, y) = inner ? (255 - a) << 24 : a << 24;
        }
    }
    BlurFilter::blurPicture(view, blurX, blurY, quality, scale);
    render::pixels::tintAlpha(view, color, alpha, strength);
    if (inner) {
        // Inside the picture only: the glow's alpha times the picture's, over the picture.
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                std::uint32_t pa = picture.at(x, y) >> 24;
                std::uint32_t g = view.at(x, y);
                // A glow byte of 200 under a picture alpha of 128 becomes 200 * 128 / 255 = 100.
                auto scaleChannel = [&](int shift) { return (((g >> shift) & 0xFF) * pa / 255) << shift; };
                view.at(x, y) = scaleChannel(24) | scaleChannel(16) | scaleChannel(8) | scaleChannel(0);
            }
        }
        if (knockout) {
            for (int y = 0; y < picture.height; ++y) {
                std::copy_n(view.row(y), picture.width, picture.row(y));
            }
        } else {
            render::pixels::over(picture, view);
        }
        return;
    }
    if (!knockout) {
        // The result gathers in view here, so the copy at the end is needed in both outer cases.
        render::pixels::over(view, picture);
    } else {
        // Only the glow outside the picture stays.
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Where the picture is opaque keep is 0 and the glow goes; where it is clear keep
                // is 255 and the glow stays whole.
                std::uint32_t keep = 255 - (picture.at(x, y) >> 24);
                std::uint32_t g = view.at(x, y);
                auto scaleChannel = [&](int shift) { return (((g >> shift) & 0xFF) * keep / 255) << shift; };
                view.at(x, y) = scaleChannel(24) | scaleChannel(16) | scaleChannel(8) | scaleChannel(0);
            }
        }
    }
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(view.row(y), picture.width, picture.row(y));
    }
}

core::Ref<BitmapFilter> GlowFilter::clone() const
{
    return core::make<GlowFilter>(color, alpha, blurX, blurY, strength, quality, inner, knockout);
}

} // namespace runtime::display
