/*
 * Exercises Drawer on small shapes and bitmaps whose results can be worked out by hand. The
 * scaling tests resize a drawn box in place and read its size back, while the others inspect
 * single pixels of the bitmaps that come back. Pixels next to an edge are chosen on purpose, since
 * a shift by one column or row would change their colour. Pixel arrays are taken in both
 * directions, including arrays whose size and bytes disagree.
 */
#include "tkit/utils/Drawer.h"
#include "../display/DrawnBox.h"

#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

using runtime::core::make;
using runtime::display::BitmapData;
using tkit::utils::Drawer;

TEST(Drawer, ScaleInBoxShrinksKeepingProportionsNeverEnlarges)
{
    struct Case {
        double w, h, boxW, boxH, wantW, wantH;
    };
    // The smaller of the two ratios wins and is capped at 1. For 400x300 in 100x50 they are 1/4
    // and 1/6, so the result is 66.67x50; 50x50 already fits and stays.
    for (const Case& c : std::vector<Case>{{200, 100, 100, 100, 100, 50}, {100, 400, 100, 100, 25, 100},
             {50, 50, 100, 100, 50, 50}, {400, 300, 100, 50, 200.0 / 3, 50}}) {
        auto target = drawnBox(c.w, c.h);
        Drawer::scaleInBox(*target, c.boxW, c.boxH);
        EXPECT_DOUBLE_EQ(target->width(), c.wantW) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(target->height(), c.wantH) << c.w << "x" << c.h;
    }
}

TEST(Drawer, ScaleOutBoxCoversTheBox)
{
    struct Case {
        double w, h, boxW, boxH, wantW, wantH;
    };
    // Here the larger ratio wins: 50x100 has ratios 2 and 1 and doubles to 100x200. In the first
    // case they are 0.5 and 1, so the box keeps its size and overhangs in width.
    for (const Case& c : std::vector<Case>{
             {200, 100, 100, 100, 200, 100}, {50, 100, 100, 100, 100, 200}, {400, 100, 100, 100, 400, 100}}) {
        auto target = drawnBox(c.w, c.h);
        Drawer::scaleOutBox(*target, c.boxW, c.boxH);
        EXPECT_DOUBLE_EQ(target->width(), c.wantW) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(target->height(), c.wantH) << c.w << "x" << c.h;
    }
}

TEST(Drawer, BlackSquareIsSharedAndOpaque)
{
    const auto& black = Drawer::getBlackRect();
    // Both calls hand out the same object, so a change made through one reference shows for every
    // other user.
    EXPECT_EQ(black, Drawer::getBlackRect());
    EXPECT_EQ(black->bitmapData()->width(), 16);
    EXPECT_EQ(black->bitmapData()->getPixel32(15, 15), 0xFF000000U);
}

TEST(Drawer, ThumbnailCoversASquareAndCentresASmallSource)
{
    // A tall source, left half red and right half blue, covers a square thumbnail by its width.
    BitmapData tall(40, 80, false, 0xFFFF0000);
    tall.fillRect({20, 0, 20, 80}, 0xFF0000FF);
    auto tiny = Drawer::createTinyImg(tall, 20, 20);
    EXPECT_EQ(tiny->width(), 20);
    EXPECT_EQ(tiny->getPixel32(2, 10), 0xFFFF0000U);
    EXPECT_EQ(tiny->getPixel32(17, 10), 0xFF0000FFU);

    // A source smaller than the thumbnail is not enlarged. It starts at (10 - 4) / 2 = 3 and
    // covers 3 to 6, so (7, 7) is the first white pixel past its corner.
    BitmapData small(4, 4, false, 0xFF00FF00);
    auto framed = Drawer::createTinyImg(small, 10, 10);
    EXPECT_EQ(framed->getPixel32(0, 0), 0xFFFFFFFFU);
    EXPECT_EQ(framed->getPixel32(4, 4), 0xFF00FF00U);
    EXPECT_EQ(framed->getPixel32(7, 7), 0xFFFFFFFFU);
}

TEST(Drawer, TextFieldBitmapHasRoomForItsFilters)
{
    auto field = make<runtime::text::TextField>();
    field->setWidth(100);
    field->setHeight(20);
    // The margin on each axis is the largest one a single filter asks for, not the sum, and it is
    // added on both sides.
    field->setFilters({make<runtime::display::GlowFilter>(0xFF0000, 1, 6.5, 3),
        make<runtime::display::DropShadowFilter>(2, 45, 0, 1, 1, 1)});
    auto bitmap = Drawer::drawTextField(*field);
    // Glow: 6.5 - 1 cut to 5, 3 - 1 = 2; the shadow's 1 + 2 * 1.414 = 3.83 then beats 2 vertically.
    EXPECT_EQ(bitmap->bitmapData()->width(), 100 + 2 * 5);
    EXPECT_EQ(bitmap->bitmapData()->height(), 20 + 2 * 3);
}

TEST(Drawer, CutAlphaCropsToTheVisiblePixels)
{
    auto source = make<BitmapData>(20, 10, true, 0);
    source->fillRect({5, 2, 4, 3}, 0xFF123456);
    auto cut = Drawer::cutAlpha(*source);
    EXPECT_EQ(cut.bmd->width(), 4);
    EXPECT_EQ(cut.bmd->height(), 3);
    // fix is where the crop began in the source, needed to put the smaller bitmap back in the same
    // place.
    EXPECT_EQ(cut.fix, (runtime::geom::Point{5, 2}));
    EXPECT_EQ(cut.bmd->getPixel32(0, 0), 0xFF123456U);
    EXPECT_EQ(cut.bmd->getPixel32(3, 2), 0xFF123456U);

    auto full = make<BitmapData>(3, 3, false, 0xFF00FF00);
    auto same = Drawer::cutAlpha(*full);
    // With nothing to crop the source itself comes back, not a copy, so drawing on the result
    // would also change the source.
    EXPECT_EQ(same.bmd, full);
    EXPECT_EQ(same.fix, (runtime::geom::Point{0, 0}));

    auto empty = make<BitmapData>(3, 3, true, 0);
    // With no visible pixel at all the result is still a bitmap, one pixel wide.
    EXPECT_EQ(Drawer::cutAlpha(*empty).bmd->width(), 1);
}

TEST(Drawer, PixelArraysRoundTripAndAnEmptyOneGivesOneWhitePixel)
{
    auto source = make<BitmapData>(3, 2, true, 0);
    source->setPixel32(0, 0, 0xFF102030);
    source->setPixel32(2, 1, 0xFF405060);
    auto arr = Drawer::bit2arr(*source);
    EXPECT_EQ(arr.width, 3);
    EXPECT_EQ(arr.height, 2);
    ASSERT_EQ(arr.pixels->length(), 3U * 2U * 4U);
    // This read moves the position on by four bytes; the round trip below still matches, so
    // arr2bit does not depend on where the position stands.
    EXPECT_EQ(arr.pixels->readUnsignedInt(), 0xFF102030U);
    auto back = Drawer::arr2bit(arr);
    EXPECT_TRUE(back->equals(*source));

    auto blank = Drawer::arr2bit({0, 0, make<runtime::io::ByteArray>()});
    EXPECT_EQ(blank->width(), 1);
    EXPECT_EQ(blank->height(), 1);
    EXPECT_EQ(blank->getPixel32(0, 0), 0xFFFFFFFFU);

    // Arrays that do not hold what their size says: no bytes, too few, or a negative size.
    auto onePixel = make<runtime::io::ByteArray>();
    onePixel->writeUnsignedInt(0xFF102030U);
    // The size decides the bitmap and the bytes fill what they can: one pixel in a 2x1 array
    // leaves the last pixel 0. A negative width counts as 0.
    const struct {
        Drawer::PixelArray arr;
        int width;
        int height;
        std::uint32_t last;
    } cases[] = {{{2, 2, nullptr}, 2, 2, 0}, {{2, 1, onePixel}, 2, 1, 0}, {{-1, 5, onePixel}, 0, 5, 0}};
    for (const auto& c : cases) {
        auto data = Drawer::arr2bit(c.arr);
        EXPECT_EQ(data->width(), c.width);
        EXPECT_EQ(data->height(), c.height);
        // A bitmap of zero width has no last pixel to read.
        if (c.width > 0) {
            EXPECT_EQ(data->getPixel32(c.width - 1, c.height - 1), c.last);
        }
    }
}
