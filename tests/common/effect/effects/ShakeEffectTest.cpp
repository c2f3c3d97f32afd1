/*
 * Shakes a target in steps of kStepMs and follows its position tick by tick. An offset flips its
 * sign and shrinks by the damping on each step until the shake ends and the target is back. The
 * tests also move the target, restart or stop the shake while it runs, which shows that it takes
 * away its own offset and does not restore a remembered position.
 */
#include "common/effect/effects/ShakeEffect.h"

#include "../EffectTestSupport.h"

namespace {

using common::effect::effects::ShakeEffect;
using effecttest::EffectTest;
using runtime::core::make;

class ShakeEffectTest : public EffectTest {
protected:
    // The product is cut to whole milliseconds after the multiplication, so no fraction is lost
    // per step.
    void ticks(int count) { host->advance(static_cast<std::int64_t>(count * ShakeEffect::kStepMs)); }
};

TEST_F(ShakeEffectTest, DefaultShakeSwingsSmallerEachStepAndEndsWhereItBegan)
{
    target->setX(100);
    auto shake = make<ShakeEffect>();
    shake->startEffect(target, counter());
    // The offsets are 8, -6.4, 5.12 and -4.096, each the one before times -0.8, around the start
    // at 100.
    const double expected[] = {108, 93.6, 105.12, 95.904};
    for (double x : expected) {
        ticks(1);
        EXPECT_NEAR(target->x(), x, 1e-9);
    }
    // This makes 14 ticks. The next one, the 15th, ends the shake and puts the target back.
    ticks(10);
    EXPECT_TRUE(shake->effecting());
    EXPECT_GT(std::abs(target->x() - 100), 0.4); // the 14th offset, about 0.44
    ticks(1);
    EXPECT_FALSE(shake->effecting());
    EXPECT_NEAR(target->x(), 100, 1e-9);
    EXPECT_EQ(completions, 1);
    ticks(5);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(target->x(), 100, 1e-9);
}

TEST_F(ShakeEffectTest, StillShakeCompletesOnItsSecondTick)
{
    struct Case {
        double xd, yd, damping;
    };
    // In the second row a damping of 1.2 would make 0.3 grow to 0.36, yet such a small offset
    // already ends the shake.
    for (Case c : {Case{0, 0, 0.8}, Case{0.3, 0.3, 1.2}}) {
        target->setX(10);
        target->setY(20);
        completions = 0;
        auto shake = make<ShakeEffect>(c.xd, c.yd, c.damping);
        shake->startEffect(target, counter());
        ticks(1);
        EXPECT_EQ(completions, 0);
        ticks(1);
        EXPECT_EQ(completions, 1) << c.xd;
        EXPECT_NEAR(target->x(), 10, 1e-9);
        EXPECT_NEAR(target->y(), 20, 1e-9);
    }
}

TEST_F(ShakeEffectTest, MoveBySomeoneElseDuringTheShakeStays)
{
    auto shake = make<ShakeEffect>(4, 2);
    shake->startEffect(target);
    ticks(1);
    // The target goes from 4 to 54. At the end the shake has removed its own 4, and the foreign 50
    // remains.
    target->setX(target->x() + 50);
    ticks(40);
    EXPECT_FALSE(shake->effecting());
    EXPECT_NEAR(target->x(), 50, 1e-9);
    EXPECT_NEAR(target->y(), 0, 1e-9);
}

TEST_F(ShakeEffectTest, RestartKeepsTheOffsetOfThatMoment)
{
    auto shake = make<ShakeEffect>();
    shake->startEffect(target);
    ticks(1);
    ASSERT_NEAR(target->x(), 8, 1e-9);
    shake->startEffect(target, counter());
    ticks(1);
    // The restart takes the 8 of that moment as its new base, so the first step gives 8 + 8 = 16
    // and the end is 8, not 0.
    EXPECT_NEAR(target->x(), 16, 1e-9);
    ticks(20);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(target->x(), 8, 1e-9);
}

TEST_F(ShakeEffectTest, StopPutsTheTargetBackWithoutCallingBack)
{
    // With a damping of 1 the shake never dies down by itself.
    auto shake = make<ShakeEffect>(5, 3, 1);
    shake->startEffect(target, counter());
    // Without damping the offset keeps its size, so the target is surely displaced when the stop
    // comes.
    ticks(7);
    EXPECT_TRUE(shake->effecting());
    shake->stopEffect();
    EXPECT_FALSE(shake->effecting());
    EXPECT_DOUBLE_EQ(target->x(), 0);
    EXPECT_DOUBLE_EQ(target->y(), 0);
    ticks(3);
    EXPECT_DOUBLE_EQ(target->x(), 0);
    EXPECT_EQ(completions, 0);
    shake->stopEffect(); // a second stop does nothing
    EXPECT_DOUBLE_EQ(target->x(), 0);
}

TEST_F(ShakeEffectTest, ShakeThatNobodyKeepsStillEnds)
{
    make<ShakeEffect>()->startEffect(target, counter());
    ticks(20);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(target->x(), 0, 1e-9);
}

} // namespace
