#pragma once
// A colour transform: each channel multiplied, then offset (offsets in 0..255 units), as tints, fades and
// greying are written.

#include <cstdint>

namespace runtime::geom {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    // Sets every channel to one colour (multipliers 0, offsets the colour's channels).
    void setColor(std::uint32_t rgb);
    std::uint32_t color() const;

    // This transform applied after `inner`.
    ColorTransform concat(const ColorTransform& inner) const;
    bool isIdentity() const
    {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
            redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // True when only alpha is scaled: the cheap case, drawn as plain opacity.
    bool isAlphaOnly() const
    {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
            greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    bool operator==(const ColorTransform&) const = default;
};

} // namespace runtime::geom
