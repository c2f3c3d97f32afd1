/*
 * Checks a picture cut into nine cells that is redrawn for each new size instead of being scaled.
 * The source has a different colour in each cell, so a single pixel of the output tells which cell
 * was drawn there. A subclass counts the redraws, and dispose() leaves a grid that no longer takes
 * a size.
 */
#include "tkit/display/Scale9Grid.h"

#include "runtime/display/BitmapData.h"

#include <gtest/gtest.h>

#include <cstdint>

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::BitmapData;
using tkit::display::Scale9Grid;

namespace {

// A 30 by 30 source of nine 10 by 10 cells, each of its own colour.
std::uint32_t cellColour(int column, int row)
{
    // The factor runs from 1 to 9, so the colours reach from 0x101010 to 0x909090 and no channel
    // overflows into the next.
    return 0xFF000000U | static_cast<std::uint32_t>(0x101010 * (column * 3 + row + 1));
}

Ref<BitmapData> ninePatch()
{
    auto data = make<BitmapData>(30, 30, false, 0xFF000000);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            data->fillRect({c * 10.0, r * 10.0, 10, 10}, cellColour(c, r));
        }
    }
    return data;
}

class CountingGrid : public Scale9Grid {
public:
    using Scale9Grid::Scale9Grid;
    int redraws = 0;

protected:
    // Counts first and then passes the call on, so the grid still draws as usual.
    void resizeGraphic(double w, double h) override
    {
        ++redraws;
        Scale9Grid::resizeGraphic(w, h);
    }
};

} // namespace

TEST(Scale9Grid, CornersKeepTheirSizeEdgesAndCentreStretch)
{
    // The rectangle is the centre cell as x, y, width and height; it leaves borders of 10 on all
    // sides.
    auto grid = make<Scale9Grid>(ninePatch(), runtime::geom::Rectangle{10, 10, 10, 10});
    grid->setSize(100, 50);
    EXPECT_EQ(grid->width(), 100);
    EXPECT_EQ(grid->height(), 50);
    // The size comes from redrawing, so the scale stays 1.
    EXPECT_EQ(grid->scaleX(), 1);
    BitmapData out(100, 50, true, 0);
    out.draw(*grid);
    // Target columns 0-10, 10-90, 90-100; rows 0-10, 10-40, 40-50.
    const int columns[3][2] = {{0, 9}, {10, 89}, {90, 99}};
    // The first and last pixel of each row band, where a cut in the wrong place shows first. The
    // middle takes what the corners leave: 50 - 20 = 30, so 10 to 39.
    const int rows[3][2] = {{0, 9}, {10, 39}, {40, 49}};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            for (int px : columns[c]) {
                for (int py : rows[r]) {
                    EXPECT_EQ(out.getPixel32(px, py), cellColour(c, r)) << px << "," << py;
                }
            }
        }
    }
}

TEST(Scale9Grid, SizingRedrawsOnlyForANewSize)
{
    auto grid = make<CountingGrid>(ninePatch(), runtime::geom::Rectangle{10, 10, 10, 10});
    grid->setSize(60, 40);
    grid->setSize(60, 40);
    // The width is already 60, so this must not redraw.
    grid->setWidth(60);
    EXPECT_EQ(grid->redraws, 1);
    grid->setWidth(80);
    EXPECT_EQ(grid->redraws, 2);
    EXPECT_EQ(grid->width(), 80);
    EXPECT_EQ(grid->height(), 40);
    grid->setHeight(90);
    EXPECT_EQ(grid->height(), 90);
    EXPECT_EQ(grid->width(), 80);
    EXPECT_EQ(grid->redraws, 3);
}

TEST(Scale9Grid, TooSmallDrawsTheCornersCutAndDisposeEmptiesIt)
{
    auto grid = make<Scale9Grid>(ninePatch(), runtime::geom::Rectangle{10, 10, 10, 10});
    // The two corners need 20 across and only 12 are there. Pixel 9 still belongs to the left
    // corner and pixel 11 to the right one.
    grid->setSize(12, 30);
    EXPECT_EQ(grid->width(), 12);
    BitmapData out(12, 30, true, 0);
    out.draw(*grid);
    EXPECT_EQ(out.getPixel32(9, 0), cellColour(0, 0));
    EXPECT_EQ(out.getPixel32(11, 0), cellColour(2, 0));
    grid->dispose();
    EXPECT_EQ(grid->width(), 0);
    // After dispose() a new size is ignored and the width stays 0.
    grid->setSize(50, 50);
    EXPECT_EQ(grid->width(), 0);
}
