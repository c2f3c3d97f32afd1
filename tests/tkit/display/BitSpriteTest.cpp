/*
 * Checks two bitmap sprites: one shows a rotation by swapping prebuilt frames, the other switches
 * its mouse flags by the alpha under the pointer. The frames live in BitFactory under the given
 * name plus "_rtc", so sprites opened under one name depend on each other, and the rotation tests
 * use different names to stay apart. The mouse tests feed moves to the stage and read the flags
 * after each one. They share the static TkitSetting::bitMouseAccuracy, which the last test
 * overwrites and, through its final case, leaves at the 3 that the test before it requires.
 */
#include "tkit/display/BitSprite.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "tkit/TkitSetting.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/BitMouseSprite.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Bitmap;
using runtime::display::BitmapData;
using tkit::display::BitFactory;
using tkit::display::BitMouseSprite;
using tkit::display::BitSprite;

namespace {

Ref<BitSprite> redBar() { return make<BitSprite>(make<Bitmap>(make<BitmapData>(20, 4, true, 0xFFFF0000))); }

} // namespace

TEST(BitSprite, TheRotationCachePicksTheStepBelowTheAngleAndReadsBackTheAskedAngle)
{
    auto sprite = redBar();
    sprite->openRotationCacheMode("bar");
    ASSERT_TRUE(sprite->rotationCacheMode);
    auto sequence = BitFactory::createBitFrameCollector("bar_rtc");
    // 18 frames over a full turn make steps of 20 degrees, on which the expected indices rest.
    ASSERT_EQ(sequence->length(), 18);
    const struct {
        double asked;
        int index;
        // The frame comes from the angle brought into one turn and divided by 20, rounded down:
        // -30 becomes 330, and 330 / 20 = 16.5 gives 16. The angle read back is not rounded to a
        // step, but 400 comes back as 40.
        double read;
    } cases[] = {{-30, 16, -30}, {359, 17, 359}, {400, 2, 40}, {39.99, 1, 39.99}};
    for (const auto& c : cases) {
        sprite->setRotation(c.asked);
        EXPECT_EQ(sprite->bitmap->bitmapData(), sequence->get(c.index)->bitmapData()) << c.asked;
        EXPECT_DOUBLE_EQ(sprite->rotation(), c.read) << c.asked;
        // The qualified call reads the rotation held by the base class, not the one BitSprite
        // reports.
        EXPECT_EQ(sprite->QoSprite::rotation(), 0) << "the sprite itself never turns";
    }
    // An angle that is no number keeps the frame shown.
    const auto shown = sprite->bitmap->bitmapData();
    // The frame shown is number 1, left by 39.99, so a fallback to frame 0 would be noticed here.
    for (double asked : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_NO_THROW(sprite->setRotation(asked));
        EXPECT_EQ(sprite->bitmap->bitmapData(), shown);
    }
}

TEST(BitSprite, SpritesOpenedUnderOneNameShareTheSequenceAndClosingOneFreesItForBoth)
{
    auto first = redBar();
    auto second = redBar();
    first->openRotationCacheMode("shared", 18);
    // The sequence already exists with 18 frames, so the count of 4 asked for here has no effect.
    second->openRotationCacheMode("shared", 4);
    second->setRotation(100);
    EXPECT_EQ(BitFactory::createBitFrameCollector("shared_rtc")->length(), 18);
    first->closeRotationCacheMode();
    EXPECT_FALSE(first->rotationCacheMode);
    EXPECT_FALSE(BitFactory::hasBitFrameCollector("shared_rtc"));
    // With 18 frames these angles fall on frames 0, 5 and 12. Either no data or disposed data is
    // accepted, but setting the angle must not fail or bring live pixels back.
    for (double angle : {0.0, 100.0, 250.0}) {
        second->setRotation(angle);
        const auto& data = second->bitmap->bitmapData();
        EXPECT_TRUE(!data || data->disposed()) << angle;
    }
}

TEST(BitMouseSprite, TheAlphaTestRunsOnEveryFewMovesAndCountsOnlyAlphaAboveTheMinimum)
{
    auto stage = make<runtime::display::Stage>(100, 100);
    auto data = make<BitmapData>(10, 10, true, 0);
    // Alpha 1 is the smallest value that passes a minimum of 0; the pixel at (2, 2) has alpha 128.
    data->setPixel32(1, 1, 0x01FFFFFF);
    data->setPixel32(2, 2, 0x80FFFFFF);
    auto sprite = stage->addChild(make<BitMouseSprite>(make<Bitmap>(data)));
    // The fill is fully transparent and covers the whole picture. The shape test at (5, 5) still
    // misses, so the fill does not count as a hit there.
    sprite->graphics().beginFill(0, 0);
    sprite->graphics().drawRect(0, 0, 10, 10);
    sprite->graphics().endFill();

    EXPECT_TRUE(sprite->hitTestPoint(1.5, 1.5, true));
    EXPECT_FALSE(sprite->hitTestPoint(5, 5, true));
    EXPECT_TRUE(sprite->hitTestPoint(5, 5, false));
    // The comparison is strict: alpha 128 does not pass a minimum of 128.
    sprite->minAlphaValue = 128;
    EXPECT_FALSE(sprite->hitTestPoint(2.5, 2.5, true));
    // The moves below need the minimum back at 0, or the pixel with alpha 1 would never count as a
    // hit.
    sprite->minAlphaValue = 0;

    ASSERT_EQ(tkit::TkitSetting::bitMouseAccuracy, 3);
    // Moves 1, 5 and 9 are tested: a hit on 1, a miss on 5, a hit again on 9.
    const std::pair<double, bool> moves[] = {{1.5, true}, {5, true}, {5, true}, {5, true}, {5, false}, {1.5, false},
        {1.5, false}, {1.5, false}, {1.5, true}};
    // Between tests the flags keep the last answer: moves 2 to 4 leave the solid pixel yet stay
    // enabled, and moves 6 to 8 are back on it yet stay disabled.
    for (auto [at, enabled] : moves) {
        runtime::display::MouseEvent move(
            std::string(runtime::display::MouseEvent::MOUSE_MOVE), true, false, {at, at}, {at, at});
        // The move goes to the stage, so the sprite can be enabled again although its own mouse
        // flags are off.
        stage->dispatchEvent(move);
        EXPECT_EQ(sprite->mouseEnabled(), enabled) << at;
        EXPECT_EQ(sprite->mouseChildren(), enabled) << at;
    }
}

// A setting below 1 passes over no move, and a count set beyond the setting starts again: pointer input
// never freezes on the answer of one move.
TEST(BitMouseSprite, EveryMoveIsTestedBelowAnAccuracyOfOneAndACountBeyondItStartsAgain)
{
    auto stage = make<runtime::display::Stage>(100, 100);
    auto data = make<BitmapData>(10, 10, true, 0);
    data->setPixel32(1, 1, 0xFFFFFFFF);
    auto sprite = stage->addChild(make<BitMouseSprite>(make<Bitmap>(data)));
    sprite->graphics().beginFill(0, 0);
    sprite->graphics().drawRect(0, 0, 10, 10);
    sprite->graphics().endFill();
    auto moveTo = [&stage](double at) {
        runtime::display::MouseEvent move(
            std::string(runtime::display::MouseEvent::MOUSE_MOVE), true, false, {at, at}, {at, at});
        stage->dispatchEvent(move);
    };

    const struct {
        int accuracy;
        // The count of moves the sprite starts the case with.
        int moveBuff;
        std::vector<std::pair<double, bool>> moves;
    } cases[] = {
        {0, 0, {{1.5, true}, {5, false}, {1.5, true}, {5, false}}},
        {-2, 0, {{5, false}, {1.5, true}, {5, false}}},
        // The count starts again on the first move, so that moves 2 and 6 are tested.
        {3, 7, {{5, true}, {5, false}, {1.5, false}, {1.5, false}, {1.5, false}, {1.5, true}}},
    };
    for (const auto& c : cases) {
        tkit::TkitSetting::bitMouseAccuracy = c.accuracy;
        sprite->moveBuff = c.moveBuff;
        // The case before ends with the mouse disabled, while the third case expects its first,
        // untested move to leave it enabled.
        sprite->setMouseEnabled(true);
        for (auto [at, enabled] : c.moves) {
            moveTo(at);
            EXPECT_EQ(sprite->mouseEnabled(), enabled) << c.accuracy << " at " << at;
        }
    }
}
