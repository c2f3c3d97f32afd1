/*
 * Checks the life of single tweens: easing, delays, overwriting, killing, completing, ownership,
 * callback errors and refused arguments. Thing offers the two plain properties x and alpha, and
 * Recorder logs callbacks, so both values and call order can be read after a step. Tween::to
 * registers a tween at once, but time moves only through stepTo. Times given to the tweens are in
 * seconds, those given to stepTo in milliseconds.
 */
#include "TweenFixture.h"

#include "runtime/tween/Tween.h"

#include <stdexcept>

using namespace runtime::tween;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::WeakRef;
using tweentest::Thing;
using tweentest::TweenTest;

TEST_F(TweenTest, MovesOverItsTimeWithTheEasingAndCallsBackInOrder)
{
    auto thing = make<Thing>();
    auto r = recorder("t");
    Tween::to(thing, 1, {{"x", 100}, {"alpha", 0}},
        TweenOptions()
            .ease(Ease::linear)
            .onStart({r.get(), &tweentest::Recorder::started})
            .onComplete({r.get(), &tweentest::Recorder::completed}));
    stepTo(0);
    EXPECT_EQ(thing->x, 0);
    stepTo(250);
    EXPECT_DOUBLE_EQ(thing->x, 25);
    EXPECT_DOUBLE_EQ(thing->alpha, 0.75);
    // One millisecond before the end the start callback has run and the completion has not.
    stepTo(999);
    EXPECT_TRUE(log == std::vector<std::string>{"t:start"});
    stepTo(1000);
    EXPECT_EQ(thing->x, 100);
    EXPECT_EQ(thing->alpha, 0);
    stepTo(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:complete"}));
    EXPECT_EQ(TweenEngine::instance().playingCount(), 0U);

    // Without an easing of its own a tween eases out quadratically, and a stall lands exactly on the end.
    Tween::to(thing, 1, {{"x", 0}});
    stepTo(2500);
    // Halfway through, easing out quadratically has covered 1 - 0.5 * 0.5 = 0.75 of the way from
    // 100 to 0, which leaves 25.
    EXPECT_DOUBLE_EQ(thing->x, 25);
    stepTo(60'000);
    EXPECT_EQ(thing->x, 0);
}

TEST_F(TweenTest, TakesItsStartValuesWhenItsDelayIsOver)
{
    auto thing = make<Thing>();
    auto tween = Tween::to(thing, 1, {{"x", 100}}, TweenOptions().delay(0.5).ease(Ease::linear));
    stepTo(400);
    thing->x = 50; // moved while the tween waits: it starts from here
    stepTo(500);
    EXPECT_EQ(thing->x, 50);
    // The move itself began at 500 ms from x = 50, so at 1000 ms it is halfway to 100.
    stepTo(1000);
    EXPECT_DOUBLE_EQ(thing->x, 75);
    // The total counts the delay of 0.5 as well as the duration of 1.
    EXPECT_DOUBLE_EQ(tween->totalDuration(), 1.5);
}

TEST_F(TweenTest, FromSetsTheValuesAtOnceAndReturnsToWhereTheTargetWas)
{
    auto thing = make<Thing>();
    thing->x = 10;
    // The given value is the start and the current one the end: x jumps to 90 before any step and
    // runs back to 10, passing 50 halfway.
    Tween::from(thing, 1, {{"x", 90}}, TweenOptions().ease(Ease::linear));
    EXPECT_EQ(thing->x, 90);
    stepTo(500);
    EXPECT_DOUBLE_EQ(thing->x, 50);
    stepTo(1000);
    EXPECT_EQ(thing->x, 10);
}

TEST_F(TweenTest, LaterTweenTakesOverSharedPropertiesOnly)
{
    auto thing = make<Thing>();
    auto a = recorder("a");
    auto first = Tween::to(thing, 1, {{"x", 100}, {"alpha", 0}},
        TweenOptions().ease(Ease::linear).onComplete({a.get(), &tweentest::Recorder::completed}));
    stepTo(500);
    // x stands at 50 here. The new tween runs from 50 to -100 and is halfway, at -25, when the
    // first one ends.
    Tween::to(thing, 1, {{"x", -100}}, TweenOptions().ease(Ease::linear));
    stepTo(1000);
    EXPECT_DOUBLE_EQ(thing->x, 50 + (-100 - 50) * 0.5); // only the later tween moves x
    EXPECT_EQ(thing->alpha, 0);                         // the earlier one still finished alpha
    EXPECT_EQ(log, (std::vector<std::string>{"a:complete"}));

    // A tween whose every property is taken over is killed: its completion never runs.
    auto b = recorder("b");
    auto fadeIn =
        Tween::to(thing, 1, {{"alpha", 1}}, TweenOptions().onComplete({b.get(), &tweentest::Recorder::completed}));
    stepTo(1100);
    Tween::to(thing, 0.3, {{"alpha", 0}});
    // Stepping to the same time again gives the new tween a step without letting time pass. By
    // then fadeIn has lost alpha, its only property.
    stepTo(1100);
    EXPECT_FALSE(fadeIn->active());
    stepTo(5000);
    EXPECT_EQ(thing->alpha, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:complete"}));

    // ... unless the later tween asks not to.
    auto c = Tween::to(thing, 1, {{"x", 1}});
    stepTo(5100);
    Tween::to(thing, 1, {{"x", 2}}, TweenOptions().overwrite(false));
    stepTo(5200);
    // Both tweens now move x, and the earlier one stays active because it was not overwritten.
    EXPECT_TRUE(c->active());
}

TEST_F(TweenTest, KillStopsWithoutCompletionCompleteJumpsToTheEnd)
{
    auto thing = make<Thing>();
    auto r = recorder("t");
    auto killed = Tween::to(thing, 1, {{"x", 100}},
        TweenOptions().ease(Ease::linear).onComplete({r.get(), &tweentest::Recorder::completed}));
    stepTo(300);
    // Killed 300 ms into a linear run from 0 to 100, x stays at 30.
    killed->kill();
    stepTo(2000);
    EXPECT_DOUBLE_EQ(thing->x, 30);
    EXPECT_TRUE(log.empty());

    auto jumped =
        Tween::to(thing, 1, {{"x", 0}}, TweenOptions().onComplete({r.get(), &tweentest::Recorder::completed}));
    jumped->complete();
    EXPECT_EQ(thing->x, 0);
    // Completing a finished tween again does nothing, so the log holds a single completion.
    jumped->complete();
    stepTo(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"t:complete"}));
}

TEST_F(TweenTest, KillTweensOfEndsPlayingAndWaitingTweensOfThatTargetOnly)
{
    auto thing = make<Thing>();
    auto other = make<Thing>();
    auto r = recorder("t");
    Tween::to(thing, 1, {{"x", 100}}, TweenOptions().onComplete({r.get(), &tweentest::Recorder::completed}));
    Tween::to(thing, 1, {{"alpha", 0}}, TweenOptions().delay(5));
    auto untouched = Tween::to(other, 1, {{"x", 100}});
    stepTo(100);
    // The tween that still waits for its delay counts as well as the one that moves.
    EXPECT_EQ(Tween::tweensOf(thing.get()).size(), 2U);

    Tween::killTweensOf(thing.get());
    EXPECT_TRUE(Tween::tweensOf(thing.get()).empty());
    EXPECT_TRUE(untouched->active());
    stepTo(10'000);
    EXPECT_LT(thing->x, 100);
    // The waiting tween was killed before its delay ended, so alpha was never touched.
    EXPECT_EQ(thing->alpha, 1);
    EXPECT_TRUE(log.empty());

    Tween::to(thing, 1, {{"x", 7}}, TweenOptions().onComplete({r.get(), &tweentest::Recorder::completed}));
    Tween::to(thing, 1, {{"alpha", 0.5}}, TweenOptions().delay(3));
    // With true, the tweens are completed instead of dropped: end values are written and callbacks
    // run, even for the one with three seconds of delay left.
    Tween::killTweensOf(thing.get(), true);
    EXPECT_EQ(thing->x, 7);
    EXPECT_EQ(thing->alpha, 0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"t:complete"}));
}

TEST_F(TweenTest, DelayedCallRunsOnceOnTimeAndCanBeCalledOff)
{
    auto r = recorder("call");
    Tween::delayedCall(0.5, {r.get(), &tweentest::Recorder::completed});
    // The call is due at exactly 500 ms, so 499 must still leave the log empty. The step to 2000
    // shows that it doesn't repeat.
    stepTo(499);
    EXPECT_TRUE(log.empty());
    stepTo(500);
    stepTo(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"call:complete"}));

    Tween::delayedCall(1, {r.get(), &tweentest::Recorder::started});
    // A pending call is found by its object and method; this callback is built anew and still
    // matches the one above.
    Tween::killDelayedCallsTo({r.get(), &tweentest::Recorder::started});
    stepTo(5000);
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(TweenTest, PlayingTweenOwnsItsTargetAndCallbacksUntilItEnds)
{
    // Weak references watch the objects without holding them. Once the block below ends, only the
    // tween keeps the target and the recorder alive.
    WeakRef<Thing> weakThing;
    WeakRef<tweentest::Recorder> weakRecorder;
    {
        auto thing = make<Thing>();
        auto r = recorder("t");
        Tween::to(thing, 1, {{"x", 100}}, TweenOptions().onComplete({r.get(), &tweentest::Recorder::completed}));
        weakThing = thing;
        weakRecorder = r;
    }
    stepTo(500);
    ASSERT_FALSE(weakThing.expired());
    EXPECT_FALSE(weakRecorder.expired());
    stepTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"t:complete"}));
    EXPECT_TRUE(weakThing.expired());
    EXPECT_TRUE(weakRecorder.expired());

    // A killed tween lets go at once.
    auto thing = make<Thing>();
    WeakRef<Thing> weakOther;
    Ref<Tween> tween;
    {
        auto held = make<Thing>();
        tween = Tween::to(held, 1, {{"x", 1}});
        weakOther = held;
    }
    // The test still holds the tween itself, so the target can only expire if kill drops the
    // tween's reference to it.
    tween->kill();
    EXPECT_TRUE(weakOther.expired());
}

TEST_F(TweenTest, ErrorsInCallbacksAreReportedAndOtherTweensGoOn)
{
    int errors = 0;
    TweenEngine::instance().setErrorHandler([&](std::exception_ptr) { ++errors; });
    auto thing = make<Thing>();
    auto other = make<Thing>();
    // The callback throws on both steps below, which gives two reported errors. The tween that
    // throws isn't stopped and still reaches 100.
    Tween::to(thing, 1, {{"x", 100}}, TweenOptions().onUpdate([] { throw std::runtime_error("bad update"); }));
    Tween::to(other, 1, {{"x", 100}});
    stepTo(500);
    stepTo(1000);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(other->x, 100);
    EXPECT_EQ(thing->x, 100);
}

TEST_F(TweenTest, BadArgumentsThrowWhenTheTweenIsMade)
{
    auto thing = make<Thing>();
    // Thing::tweenProperty returns nullopt for this name.
    EXPECT_THROW(Tween::to(thing, 1, {{"width", 3}}), std::invalid_argument);
    EXPECT_THROW(Tween::to(thing, -1, {{"x", 3}}), std::invalid_argument);
    EXPECT_THROW(Tween::to(thing, 1, {{"x", 3}}, TweenOptions().delay(-2)), std::invalid_argument);
    EXPECT_THROW(Tween::to(nullptr, 1, {{"x", 3}}), std::invalid_argument);
    // None of the refused tweens got as far as the engine.
    EXPECT_EQ(TweenEngine::instance().playingCount(), 0U);
}
