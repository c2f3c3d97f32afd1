/*
 * Builds colour transforms that leave the multipliers at their defaults and shift the colour by
 * offsets, and copies chosen fields of a text format into a fresh one.
 */
#include "tkit/utils/Colorator.h"

#include <cmath>

namespace tkit::utils {

using runtime::geom::ColorTransform;

namespace {
constexpr std::uint32_t kChannel = 0xFF;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;

// Moves the wanted byte to the bottom, masks it and scales it. For 0xFF8000 at alpha 0.5, red
// gives 127.5, cut to 127, green gives 64 and blue 0.
double channel(std::uint32_t color, int shift, double alpha)
{
    return std::trunc(static_cast<double>((color >> shift) & kChannel) * alpha);
}
} // namespace

ColorTransform Colorator::createColorTrans(std::uint32_t color, double alpha)
{
    ColorTransform transform;
    transform.redOffset = channel(color, kRedShift, alpha);
    transform.greenOffset = channel(color, kGreenShift, alpha);
    transform.blueOffset = channel(color, 0, alpha);
    return transform;
}

ColorTransform Colorator::createDarkTrans(double alpha)
{
    ColorTransform transform;
    // Truncation goes toward zero, so alpha 0.3 gives -76.8 and then -76, not -77.
    const double offset = std::trunc(-alpha * kDarkScale);
    transform.redOffset = offset;
    transform.greenOffset = offset;
    transform.blueOffset = offset;
    return transform;
}

const ColorTransform& Colorator::emptyColorTrans()
{
    static const ColorTransform identity;
    return identity;
}

runtime::text::TextFormat Colorator::cloneTextFormat(const runtime::text::TextFormat& target)
{
    runtime::text::TextFormat copy;
    copy.size = target.size;
    copy.color = target.color;
    copy.leading = target.leading;
    copy.letterSpacing = target.letterSpacing;
    copy.font = target.font;
    copy.align = target.align;
    return copy;
}

} // namespace tkit::utils
