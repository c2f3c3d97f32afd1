/*
 * Runs the alpha fade and the colour flash on one target while the test moves the host's clock by
 * hand, then reads back alpha, visibility and colour transform. An effect is made, started on the
 * target, often with counter() as its callback, and the clock is taken part way or past the
 * duration. The completion count tells the two effects apart when they are stopped: a stopped fade
 * stays where it is and does not call back, while a stopped flash drops its tint and does.
 */
#include "common/effect/effects/AlphaEffect.h"
#include "common/effect/effects/FlashEffect.h"

#include "../EffectTestSupport.h"

namespace {

using common::effect::effects::AlphaEffect;
using common::effect::effects::FlashEffect;
using effecttest::EffectTest;
using runtime::core::make;

using FadeEffectsTest = EffectTest;

TEST_F(FadeEffectsTest, AlphaFadeIsLinearAndEndsExactlyOnItsValue)
{
    target->setAlpha(1);
    auto fade = make<AlphaEffect>(1000, 0.2);
    fade->startEffect(target, counter());
    // Half way from 1 to 0.2 is 1 - 0.8 * 0.5 = 0.6. The tolerance of 0.05 is worth 62.5 ms of
    // this fade.
    host->advance(500);
    EXPECT_NEAR(target->alpha(), 0.6, 0.05); // within a frame of linear
    // 1100 ms in all, past the 1000 ms duration, so the end does not depend on a frame landing
    // exactly on it.
    host->advance(600);
    EXPECT_DOUBLE_EQ(target->alpha(), 0.2);
    EXPECT_TRUE(target->visible());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fade->effecting());
}

TEST_F(FadeEffectsTest, AutoVisibleHidesAtTheEndOfAFadeOutAndShowsAtTheStartOfAFadeIn)
{
    struct Case {
        double alpha;
        bool autoVisible;
        bool visibleBefore;
        bool visibleAtStart;
        bool visibleAtEnd;
    };
    const Case cases[] = {
        {0, true, true, true, false},
        {0, false, true, true, true},
        {1, true, false, true, true},
        {1, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Starts at the opposite end, so that the alpha really has a way to go in each row.
        target->setAlpha(c.alpha == 0 ? 1 : 0);
        target->setVisible(c.visibleBefore);
        auto fade = make<AlphaEffect>(300, c.alpha, c.autoVisible);
        fade->startEffect(target);
        // Read before the clock moves: showing a hidden target for a fade in has to happen inside
        // startEffect.
        EXPECT_EQ(target->visible(), c.visibleAtStart) << c.alpha << c.autoVisible;
        host->advance(400);
        EXPECT_EQ(target->visible(), c.visibleAtEnd) << c.alpha << c.autoVisible;
        EXPECT_DOUBLE_EQ(target->alpha(), c.alpha);
        EXPECT_FALSE(fade->effecting());
    }
}

TEST_F(FadeEffectsTest, StoppedAlphaFadeStaysWhereItIs)
{
    auto fade = make<AlphaEffect>(1000, 0);
    fade->stopEffect(); // never started: nothing
    fade->startEffect(target, counter());
    host->advance(500);
    fade->stopEffect();
    const double stopped = target->alpha();
    EXPECT_GT(stopped, 0.3);
    EXPECT_LT(stopped, 0.7);
    host->advance(1000);
    EXPECT_DOUBLE_EQ(target->alpha(), stopped);
    // A fade to 0 hides its target by default, as the next test shows, so a visible target means
    // the ending never ran.
    EXPECT_TRUE(target->visible());
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fade->effecting());
}

TEST_F(FadeEffectsTest, FadeThatNobodyKeepsStillCompletes)
{
    // The reference from make is gone after this statement, so something other than the caller
    // must hold the effect until it completes.
    make<AlphaEffect>(200, 0)->startEffect(target, counter());
    host->advance(300);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(target->visible());
}

TEST_F(FadeEffectsTest, FlashTintsAtOnceAndFadesAway)
{
    auto flash = make<FlashEffect>(900, 0xFF0000, 0.5);
    flash->startEffect(target, counter());
    auto tint = target->colorTransform();
    // A strength of 0.5 leaves half of the target's own colour and adds half of the tint: 255 *
    // 0.5 = 127.5 for red, nothing for green.
    EXPECT_DOUBLE_EQ(tint.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(tint.redOffset, 127.5);
    EXPECT_DOUBLE_EQ(tint.greenOffset, 0);
    host->advance(450);
    EXPECT_GT(target->colorTransform().redOffset, 0);
    EXPECT_LT(target->colorTransform().redOffset, 127.5);
    host->advance(500);
    tint = target->colorTransform();
    EXPECT_DOUBLE_EQ(tint.redMultiplier, 1);
    EXPECT_DOUBLE_EQ(tint.redOffset, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(flash->effecting());
}

TEST_F(FadeEffectsTest, FlashStartedAgainMidwayLeavesNoTintBehind)
{
    auto flash = make<FlashEffect>(600, 0x00FF00);
    flash->startEffect(target);
    host->advance(300);
    // The first start had no callback, so the single completion below belongs to this second run.
    flash->startEffect(target, counter());
    // The full 255 right after the restart shows that the tint begins anew and does not go on from
    // its half faded value.
    EXPECT_DOUBLE_EQ(target->colorTransform().greenOffset, 255);
    host->advance(700);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(target->colorTransform().greenMultiplier, 1);
    EXPECT_DOUBLE_EQ(target->colorTransform().greenOffset, 0);
}

TEST_F(FadeEffectsTest, StoppedFlashLosesItsTintAndCompletesAtOnce)
{
    auto flash = make<FlashEffect>();
    flash->stopEffect(); // never started: nothing
    EXPECT_EQ(completions, 0);
    flash->startEffect(target, counter());
    host->advance(200);
    flash->stopEffect();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(flash->effecting());
    EXPECT_DOUBLE_EQ(target->colorTransform().greenMultiplier, 1);
    EXPECT_DOUBLE_EQ(target->colorTransform().blueOffset, 0);
    // Stopping an ended flash must not call back a second time, nor may a later frame.
    flash->stopEffect();
    host->advance(1000);
    EXPECT_EQ(completions, 1);
}

} // namespace
