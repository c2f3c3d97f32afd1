/*
 * Writes, copies, draws and filters small bitmaps and reads single pixels back to check the
 * result. Colours go in and come out as straight ARGB, while the storage between them is
 * premultiplied, so some values pass through rounding. Later tests render display objects, filters
 * and vector art into the same kind of bitmap.
 */
#include "runtime/display/BitmapData.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BlurFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SvgArt.h"

#include <gtest/gtest.h>

using namespace runtime;
using namespace runtime::display;

TEST(BitmapData, PixelsReadBackStraightThroughPremultipliedStorage)
{
    auto data = make<BitmapData>(4, 4, true, 0);
    data->setPixel32(1, 1, 0x80FF0000);
    // Pixel (1, 1) lies at index 1 * 4 + 1 = 5 in a row of four. Its red is stored as 255 * 128 /
    // 255 = 128, or 0x80, and reading divides by the alpha again to give 255.
    EXPECT_EQ(data->pixels()[5], 0x80800000U); // stored premultiplied
    EXPECT_EQ(data->getPixel32(1, 1), 0x80FF0000U);
    EXPECT_EQ(data->getPixel(1, 1), 0xFF0000U);
    // Reading outside the bitmap gives 0 and does not throw.
    EXPECT_EQ(data->getPixel32(9, 9), 0U);
    auto opaque = make<BitmapData>(2, 2, false, 0x00123456);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456U); // no alpha of its own
    auto decoded = make<BitmapData>(2, 1, std::vector<std::uint32_t>{0xFF0000FF, 0x40202020});
    // The vector is taken as premultiplied already: 0x20 * 255 / 0x40 is 127.5, which reads back
    // as 0x80.
    EXPECT_EQ(decoded->getPixel32(1, 0), 0x40808080U);
    // The number of pixels must match the size: 2 by 2 needs four, and three are given.
    EXPECT_THROW(make<BitmapData>(2, 2, std::vector<std::uint32_t>{1, 2, 3}), std::invalid_argument);
}

TEST(BitmapData, FillCopyScrollAndCompare)
{
    auto data = make<BitmapData>(10, 10, true, 0);
    data->fillRect({2, 2, 3, 3}, 0xFF00FF00);
    EXPECT_EQ(data->getPixel32(4, 4), 0xFF00FF00U);
    EXPECT_EQ(data->getPixel32(5, 5), 0U);
    auto copy = make<BitmapData>(10, 10, true, 0);
    // The source columns 2, 3 and 4 land on -1, 0 and 1, so the first is dropped; the rows land on
    // 7, 8 and 9, the last of the bitmap.
    copy->copyPixels(*data, {2, 2, 3, 3}, {-1, 7}); // cut at both edges
    EXPECT_EQ(copy->getPixel32(0, 7), 0xFF00FF00U);
    EXPECT_EQ(copy->getPixel32(1, 9), 0xFF00FF00U);
    EXPECT_EQ(copy->getPixel32(2, 7), 0U);
    auto clone = data->clone();
    EXPECT_TRUE(clone->equals(*data));
    clone->scroll(-2, -2);
    // Scrolling by -2 brings the filled corner from (2, 2) to (0, 0).
    EXPECT_EQ(clone->getPixel32(0, 0), 0xFF00FF00U);
    EXPECT_FALSE(clone->equals(*data));
    // Source and target are the same bitmap here. Green, at 255, is copied into red while the
    // other channels stay, which turns green into yellow.
    data->copyChannel(*data, data->rect(), {0, 0}, BitmapData::Channel::Green, BitmapData::Channel::Red);
    EXPECT_EQ(data->getPixel32(3, 3), 0xFFFFFF00U);
}

TEST(BitmapData, ColourBoundsAndHitTests)
{
    auto data = make<BitmapData>(20, 10, true, 0);
    data->fillRect({5, 2, 4, 3}, 0x80FFFFFF);
    data->setPixel32(15, 8, 0x01000000);
    // With false the search is for pixels whose alpha is not 0. They reach from (5, 2) to the
    // faint dot at (15, 8), so the size is 11 by 7.
    geom::Rectangle visible = data->getColorBoundsRect(0xFF000000, 0, false);
    EXPECT_EQ(visible, (geom::Rectangle{5, 2, 11, 7}));
    // With true only an alpha of exactly 0x80 matches, which leaves out the dot.
    EXPECT_EQ(data->getColorBoundsRect(0xFF000000, 0x80000000, true), (geom::Rectangle{5, 2, 4, 3}));
    EXPECT_TRUE(data->getColorBoundsRect(0xFF000000, 0x20000000).isEmpty());
    // The first point is where the bitmap's corner lies, so (106, 103) means pixel (6, 3). Its
    // alpha of 0x80 reaches the threshold of 1 but not the 0x81 of the next check.
    EXPECT_TRUE(data->hitTest({100, 100}, 1, geom::Point{106, 103}));
    EXPECT_FALSE(data->hitTest({100, 100}, 0x81, geom::Point{106, 103}));
    EXPECT_FALSE(data->hitTest({0, 0}, 1, geom::Point{-1, 3}));
    // The rectangle covers pixels 14 to 16 by 7 to 9 and so takes in the dot, whose alpha of 1
    // just meets the threshold.
    EXPECT_TRUE(data->hitTest({0, 0}, 1, geom::Rectangle{14, 7, 3, 3}));
}

TEST(BitmapData, DrawsADisplayObjectWithoutItsOwnTransform)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 10, 10);
    shape->setPosition(50, 50);
    shape->setAlpha(0.2);
    auto data = make<BitmapData>(20, 20, true, 0);
    data->draw(*shape, geom::Matrix::translation(5, 5));
    EXPECT_EQ(data->getPixel32(4, 4), 0U);
    // The colour is opaque and starts at 5, so only the matrix passed in counts; the shape's own
    // position of 50 and alpha of 0.2 play no part.
    EXPECT_EQ(data->getPixel32(5, 5), 0xFFFF0000U);
    EXPECT_EQ(data->getPixel32(14, 14), 0xFFFF0000U);
    EXPECT_EQ(data->getPixel32(15, 15), 0U);

    geom::ColorTransform half;
    half.alphaMultiplier = 0.5;
    data->draw(*shape, {}, half, BlendMode::Normal, geom::Rectangle{0, 0, 3, 3});
    // Half of 255 is 127.5, so either way of rounding is accepted.
    EXPECT_NEAR(static_cast<int>(data->getPixel32(1, 1) >> 24), 128, 1);
    EXPECT_EQ(data->getPixel32(4, 1), 0U); // outside the clip
}

TEST(BitmapData, DrawsFiltersOfTheObjectAndOfItsChildren)
{
    auto holder = make<Sprite>();
    auto shape = holder->addChild(make<Shape>());
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(10, 10, 10, 10);
    shape->setFilters({make<GlowFilter>(0xFF0000, 1, 8, 8, 2, 1)});
    auto data = make<BitmapData>(30, 30, true, 0);
    data->draw(*holder);
    // The glow reaches past the square's left edge at 10, so the pixel three to its left has some
    // colour, while the square itself stays white on top of it.
    EXPECT_GT(data->getPixel32(7, 15) >> 24, 0U);
    EXPECT_EQ(data->getPixel32(15, 15), 0xFFFFFFFFU);
    EXPECT_EQ(data->getPixel32(1, 1), 0U);
}

TEST(BitmapData, ApplyFilterAndDispose)
{
    auto source = make<BitmapData>(10, 10, true, 0);
    source->fillRect({4, 4, 2, 2}, 0xFF000000);
    auto target = make<BitmapData>(10, 10, true, 0);
    target->applyFilter(*source, source->rect(), {0, 0}, BlurFilter(4, 4, 1));
    // Blurring moves alpha outwards: the empty pixel beside the square gains some and the square's
    // own corner loses some.
    EXPECT_GT(target->getPixel32(3, 4) >> 24, 0U);
    EXPECT_LT(target->getPixel32(4, 4) >> 24, 255U);

    auto bitmap = make<Bitmap>(target);
    target->dispose();
    EXPECT_TRUE(target->disposed());
    EXPECT_EQ(target->width(), 0);
    EXPECT_EQ(target->getPixel32(4, 4), 0U);
    // The Bitmap shows the shared data rather than a copy, so disposing the data empties it too.
    EXPECT_EQ(bitmap->width(), 0);
}

TEST(BitmapData, VectorArtRasterisesAtAScale)
{
    auto art = SvgArt::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5">
        <rect x="5" width="5" height="5" fill="#ff0000"/></svg>)");
    auto picture = art->rasterize(2);
    EXPECT_EQ(picture->width(), 20);
    EXPECT_EQ(picture->height(), 10);
    // At a scale of 2 the rectangle from x 5 to 10 covers 10 to 20, so (15, 5) is red and (5, 5)
    // stays clear.
    EXPECT_EQ(picture->getPixel32(15, 5), 0xFFFF0000U);
    EXPECT_EQ(picture->getPixel32(5, 5), 0U);
    EXPECT_THROW(SvgArt::parse("not svg"), std::invalid_argument);
}
