#pragma once
// Colour transforms for tinting and darkening, the shared identity transform, and the copy of a text
// format's look.

#include "runtime/geom/ColorTransform.h"
#include "runtime/text/TextFormat.h"

#include <cstdint>

namespace tkit::utils {

class Colorator {
public:
    // Multipliers 1; colour offsets are the colour's channels times alpha, cut to whole numbers.
    static runtime::geom::ColorTransform createColorTrans(std::uint32_t color, double alpha);
    // Multipliers 1; colour offsets -alpha * 256 cut toward zero.
    static runtime::geom::ColorTransform createDarkTrans(double alpha);
    // The one identity transform handed to every caller.
    static const runtime::geom::ColorTransform& emptyColorTrans();
    // Size, colour, leading, letter spacing, font and alignment; the rest unset.
    static runtime::text::TextFormat cloneTextFormat(const runtime::text::TextFormat& target);

    static constexpr double kDarkScale = 256;
};

} // namespace tkit::utils
