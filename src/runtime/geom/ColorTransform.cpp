/*
 * Sets, reads and combines per-channel colour changes of the form value * multiplier + offset.
 */
#include "runtime/geom/ColorTransform.h"

#include <cmath>

namespace runtime::geom {

namespace {
constexpr unsigned kChannel = 0xFF;
// Clamps to 0..255 before rounding, so 300 gives 255 and 12.5 gives 13.
unsigned channel(double value) { return static_cast<unsigned>(std::lround(value < 0 ? 0 : value > 255 ? 255 : value)); }
} // namespace

void ColorTransform::setColor(std::uint32_t rgb)
{
    // Zero multipliers drop the old colour, leaving the offsets: 0x336699 gives 51, 102 and 153.
    // Alpha is untouched.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & kChannel;
    greenOffset = (rgb >> 8) & kChannel;
    blueOffset = rgb & kChannel;
}

std::uint32_t ColorTransform::color() const
{
    return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

// The result applies inner first, then this one. With 0.5 and +10 here and an inner 1 and +100, it
// is 0.5 and 10 + 0.5 * 100 = 60.
ColorTransform ColorTransform::concat(const ColorTransform& inner) const
{
    ColorTransform r;
    r.redMultiplier = redMultiplier * inner.redMultiplier;
    r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    r.redOffset = redOffset + redMultiplier * inner.redOffset;
    r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
    r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
    r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
    return r;
}

} // namespace runtime::geom
