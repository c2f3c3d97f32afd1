/*
 * Draws a bitmap stretched to any size while its borders keep their thickness, by cutting it along
 * rect_ into a grid of three by three parts. The size setters lead to resizeGraphic, which clears
 * the drawing and fills each part with its own scale. After dispose the bitmap and rectangle are
 * gone, and a resize only clears.
 */
#include "tkit/display/Scale9Grid.h"

#include <algorithm>
#include <array>

namespace tkit::display {

using runtime::geom::Matrix;

// Draws nothing yet; the first change of size does.
Scale9Grid::Scale9Grid(Ref<runtime::display::BitmapData> bitmap, const runtime::geom::Rectangle& rect, bool smooth)
    : bitmap_(std::move(bitmap))
    , rect_(rect)
    , smooth_(smooth)
{
}

void Scale9Grid::setSize(double w, double h)
{
    if (width() == w && height() == h) {
        return;
    }
    resizeGraphic(w, h);
}

void Scale9Grid::setWidth(double value)
{
    if (value != width()) {
        setSize(value, height());
    }
}

void Scale9Grid::setHeight(double value)
{
    if (value != height()) {
        setSize(width(), value);
    }
}

void Scale9Grid::dispose()
{
    bitmap_ = nullptr;
    rect_.reset();
    graphics().clear();
}

void Scale9Grid::resizeGraphic(double w, double h)
{
    auto& drawing = graphics();
    drawing.clear();
    if (!bitmap_ || !rect_) {
        return;
    }
    const double sw = bitmap_->width();
    const double sh = bitmap_->height();
    const std::array<double, 4> sourceCols{0, rect_->left(), rect_->right(), sw};
    const std::array<double, 4> sourceRows{0, rect_->top(), rect_->bottom(), sh};
    // The far borders keep their size; where the size is too small for both, they are cut where they meet.
    const double farLeft = std::max(rect_->left(), w - (sw - rect_->right()));
    const double farTop = std::max(rect_->top(), h - (sh - rect_->bottom()));
    // A bitmap 30 wide with the rectangle from 10 to 20, drawn 100 wide, gives columns at 0, 10,
    // 90 and 100, the middle one scaled by 8. Drawn 15 wide it gives 0, 10, 10 and 15: the middle
    // vanishes and the right border is squeezed to half.
    const std::array<double, 4> targetCols{0, std::min(rect_->left(), w), std::min(farLeft, w), w};
    const std::array<double, 4> targetRows{0, std::min(rect_->top(), h), std::min(farTop, h), h};
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t r = 0; r < 3; ++r) {
            const double sourceW = sourceCols[c + 1] - sourceCols[c];
            const double sourceH = sourceRows[r + 1] - sourceRows[r];
            const double targetW = targetCols[c + 1] - targetCols[c];
            const double targetH = targetRows[r + 1] - targetRows[r];
            // Empty parts are skipped, which also keeps the divisions below from a zero source
            // size, as when the rectangle touches the bitmap's edge.
            if (sourceW <= 0 || sourceH <= 0 || targetW <= 0 || targetH <= 0) {
                continue;
            }
            const double scaleX = targetW / sourceW;
            const double scaleY = targetH / sourceH;
            // The offset makes the part's source corner land on its target corner: for a middle
            // column at 10 scaled by 8 it is 10 - 80 = -70, and -70 + 10 * 8 is 10 again.
            const Matrix transform{
                scaleX, 0, 0, scaleY, targetCols[c] - sourceCols[c] * scaleX, targetRows[r] - sourceRows[r] * scaleY};
            drawing.beginBitmapFill(bitmap_, transform, false, smooth_);
            drawing.drawRect(targetCols[c], targetRows[r], targetW, targetH);
            drawing.endFill();
        }
    }
}

} // namespace tkit::display
