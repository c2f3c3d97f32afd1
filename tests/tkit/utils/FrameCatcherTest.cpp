/*
 * Checks how FrameCatcher turns a display object into a bitmap plus the offset at which to show
 * it. A frame is trimmed to its visible pixels, so tests about the canvas itself use an invisible
 * shape, which leaves nothing to trim. The remaining tests look at what catching does to the
 * object: its place in the parent, its position and its rotation. Sizes of turned shapes are
 * compared with a tolerance of one pixel.
 */
#include "tkit/utils/FrameCatcher.h"

#include "../display/DrawnBox.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GlowFilter.h"

#include <gtest/gtest.h>

using runtime::core::make;
using runtime::display::Sprite;
using tkit::utils::FrameCatcher;

namespace {

// A rectangle with nothing visible in it: its frame keeps the whole canvas.
runtime::core::Ref<Sprite> clearBox(double w, double h, double left = 0, double top = 0)
{
    auto sprite = make<Sprite>();
    // Zero alpha gives the shape bounds without giving it visible pixels.
    sprite->graphics().beginFill(0, 0);
    sprite->graphics().drawRect(left, top, w, h);
    sprite->graphics().endFill();
    return sprite;
}

} // namespace

TEST(FrameCatcher, AFractionalLeftEdgeWidensTheCanvasAndTheOffsetIsCutTowardZero)
{
    auto frame = FrameCatcher::catchFrame(clearBox(20, 5, -10.5, 0));
    EXPECT_EQ(frame->bitmapData()->width(), 21);
    // Cutting toward zero turns -10.5 into -10, where rounding down would give -11.
    EXPECT_EQ(frame->floatX(), -10);
    EXPECT_EQ(frame->floatY(), 0);

    // Drawn shifted by 10.5 the visible box fills 20 whole columns from its canvas's left edge.
    auto drawn = FrameCatcher::catchFrame(drawnBox(20, 5, -10.5, 0));
    EXPECT_EQ(drawn->bitmapData()->width(), 20);
    EXPECT_EQ(drawn->floatX(), -10);
}

TEST(FrameCatcher, ATrimmedFrameHoldsOnlyItsVisiblePixels)
{
    auto frame = FrameCatcher::catchFrame(drawnBox(8, 4, 3, 2));
    EXPECT_EQ(frame->bitmapData()->width(), 8);
    EXPECT_EQ(frame->bitmapData()->height(), 4);
    // The offset includes the trimmed margin, so the bitmap shown at (3, 2) covers the place where
    // the box was drawn.
    EXPECT_EQ(frame->floatX(), 3);
    EXPECT_EQ(frame->floatY(), 2);
}

TEST(FrameCatcher, NothingVisibleKeepsTheUntrimmedCanvas)
{
    auto empty = FrameCatcher::catchFrame(make<Sprite>());
    EXPECT_EQ(empty->bitmapData()->width(), 2);
    EXPECT_EQ(empty->bitmapData()->height(), 2);

    // An invisible box with a glow of its own: the canvas is widened by the blur on every side.
    auto clear = clearBox(10, 10);
    // An alpha of 0 keeps the glow itself invisible, so its blur widens the canvas without
    // stopping the frame from counting as empty. The width is 10 + 2 * 8 + 1 = 27, and the offset
    // moves left by one blur of 8.
    clear->setFilters({make<runtime::display::GlowFilter>(0xFF0000, 0.0, 8, 4)});
    auto frame = FrameCatcher::catchFrame(clear);
    EXPECT_EQ(frame->bitmapData()->width(), 10 + 16 + 1);
    EXPECT_EQ(frame->bitmapData()->height(), 10 + 8 + 1);
    EXPECT_EQ(frame->floatX(), -8);
    EXPECT_EQ(frame->floatY(), -4);
}

TEST(FrameCatcher, ATurnedObjectIsDrawnTurnedAndGoesBackOnTopOfItsParent)
{
    auto parent = make<Sprite>();
    auto box = parent->addChild(drawnBox(20, 10));
    parent->addChild(make<Sprite>());
    box->setPosition(5, 7);
    box->setRotation(90);
    auto frame = FrameCatcher::catchFrame(box);
    EXPECT_NEAR(frame->bitmapData()->width(), 10, 1);
    EXPECT_NEAR(frame->bitmapData()->height(), 20, 1);
    // The box began at index 0 under a sibling and ends above it. Callers that depend on child
    // order have to restore it themselves.
    EXPECT_EQ(parent->getChildIndex(*box), 1);
    EXPECT_EQ(box->x(), 5);
    EXPECT_EQ(box->y(), 7);

    auto alone = drawnBox(4, 4);
    alone->setRotation(45);
    FrameCatcher::catchFrame(alone);
    // An object that had no parent is not left attached to one.
    EXPECT_EQ(alone->parent(), nullptr);
}

TEST(FrameCatcher, ARotationCacheTurnsInEqualStepsAndRestoresTheRotation)
{
    auto box = drawnBox(20, 10);
    box->setRotation(33);
    auto cache = FrameCatcher::catchRotationCache(box, 4);
    ASSERT_EQ(cache->length(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& bitmap = cache->get(i)->bitmapData();
        // Four frames are 360 / 4 = 90 degrees apart, starting from 0 and not from the box's own
        // 33. Even frames are therefore 20x10 and odd ones 10x20.
        const bool upright = i % 2 == 0;
        EXPECT_NEAR(bitmap->width(), upright ? 20 : 10, 1) << i;
        EXPECT_NEAR(bitmap->height(), upright ? 10 : 20, 1) << i;
    }
    EXPECT_EQ(box->rotation(), 33);
    EXPECT_THROW(FrameCatcher::catchRotationCache(box, 0), std::invalid_argument);
    EXPECT_THROW(FrameCatcher::catchRotationCache(nullptr, 3), std::invalid_argument);
}

TEST(FrameCatcher, NoClipGivesNoSequence) { EXPECT_FALSE(FrameCatcher::catchFrameCollector(nullptr)); }
