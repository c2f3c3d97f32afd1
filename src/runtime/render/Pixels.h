#pragma once
// Operations on premultiplied ARGB32 pixels: colour changes, box blurs, the alpha's bounds. Filters
// and bitmap data are built of them.

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/PixelView.h"

#include <array>
#include <cstdint>

namespace runtime::render::pixels {

std::uint32_t premultiply(std::uint32_t argb);
std::uint32_t unpremultiply(std::uint32_t premultiplied);

void applyColorTransform(const PixelView& view, const geom::ColorTransform& transform);
// A 4 by 5 matrix on straight colours: rows red, green, blue, alpha; columns red, green, blue, alpha and
// an offset in 0..255 units.
void applyColorMatrix(const PixelView& view, const std::array<double, 20>& matrix);
// Box blurs of the given radii (in pixels, fractions allowed), `passes` times: three passes look gaussian.
void blur(const PixelView& view, double radiusX, double radiusY, int passes);
// Every pixel's colour becomes `rgb`, its alpha min(1, old alpha * strength) * alpha: a glow or a
// shadow from the picture's blurred alpha.
void tintAlpha(const PixelView& view, std::uint32_t rgb, double alpha, double strength);
// Puts `above` (the same size) over `below`, in `below`.
void over(const PixelView& below, const PixelView& above);
// Copies the pixels of src into dst moved by (dx, dy); what is uncovered becomes transparent.
void shiftedCopy(const PixelView& dst, const PixelView& src, int dx, int dy);
// The rectangle of the pixels for which keep(x, y) is true.
template <class Keep>
geom::Rectangle boundsWhere(int width, int height, Keep&& keep)
{
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (keep(x, y)) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y;
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
        static_cast<double>(bottom - top + 1)};
}
// The rectangle of the pixels whose alpha is above zero.
geom::Rectangle alphaBounds(const PixelView& view);

} // namespace runtime::render::pixels
