#pragma once
// Recolours a display object's picture by a 4 by 5 matrix on plain colours: rows red, green, blue and
// alpha; columns red, green, blue, alpha and an offset in 0..255 units.

#include "runtime/display/BitmapFilter.h"

#include <array>

namespace runtime::display {

class ColorMatrixFilter : public BitmapFilter {
public:
    using Matrix = std::array<double, 20>;
    static constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Matrix& matrix = kIdentity);

    Matrix matrix;

    Margin margin() const override { return {}; }
    void apply(const render::PixelView& picture, double scale) const override;
    core::Ref<BitmapFilter> clone() const override;
};

} // namespace runtime::display
