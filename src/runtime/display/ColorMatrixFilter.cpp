/*
 * Hands its matrix to the shared pixel code and ignores the scale, since recolouring does not
 * depend on the size of a pixel.
 */
#include "runtime/display/ColorMatrixFilter.h"

#include "runtime/render/Pixels.h"

namespace runtime::display {

ColorMatrixFilter::ColorMatrixFilter(const Matrix& matrix_)
    : matrix(matrix_)
{
}

void ColorMatrixFilter::apply(const render::PixelView& picture, double /*scale*/) const
{
    render::pixels::applyColorMatrix(picture, matrix);
}

core::Ref<BitmapFilter> ColorMatrixFilter::clone() const { return core::make<ColorMatrixFilter>(matrix); }

} // namespace runtime::display
