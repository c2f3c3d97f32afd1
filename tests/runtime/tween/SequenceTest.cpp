/*
 * Builds sequences from tweens and delayed calls that aren't playing yet, then plays, stalls,
 * kills or completes them on the virtual clock. Recorders write to the fixture's log, so the order
 * of completions can be compared as a list of words. The children come from Tween::create and
 * Tween::createCall, because an animation that already plays can't be appended.
 */
#include "TweenFixture.h"

#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tween.h"

#include <stdexcept>

using namespace runtime::tween;
using runtime::core::make;
using tweentest::Recorder;
using tweentest::Thing;
using tweentest::TweenTest;

TEST_F(TweenTest, SequencePlaysOneAfterAnotherAndAtOffsets)
{
    auto thing = make<Thing>();
    auto r = recorder("seq");
    auto linear = TweenOptions().ease(Ease::linear);
    auto sequence = Sequence::create(SequenceOptions().onComplete({r.get(), &Recorder::completed}));
    sequence->append(Tween::create(thing, 1, {{"x", 100}}, linear))
        .append(Tween::create(thing, 1, {{"x", 0}}, linear), 0.5)
        .insert(Tween::create(thing, 0.5, {{"alpha", 0}}, linear), 0.25);
    // In seconds, the first tween runs from 0 to 1, the second from 1.5 to 2.5 after its 0.5 gap,
    // and the inserted one from 0.25 to 0.75. The total is the latest end, 2.5.
    EXPECT_DOUBLE_EQ(sequence->totalDuration(), 2.5);
    sequence->play();

    stepTo(500);
    EXPECT_DOUBLE_EQ(thing->x, 50);
    // The inserted tween is 0.25 seconds into its 0.5, so alpha is halfway from 1 to 0.
    EXPECT_DOUBLE_EQ(thing->alpha, 0.5);
    stepTo(1250);
    EXPECT_EQ(thing->x, 100); // in the gap
    stepTo(2000);
    EXPECT_DOUBLE_EQ(thing->x, 50); // the second tween started from where the first left x
    EXPECT_TRUE(log.empty());
    stepTo(2500);
    EXPECT_EQ(thing->x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"seq:complete"}));
    EXPECT_FALSE(sequence->active());
}

TEST_F(TweenTest, SequenceThatFallsBehindRunsEveryStepInOrder)
{
    auto thing = make<Thing>();
    auto a = recorder("a");
    auto b = recorder("b");
    auto s = recorder("seq");
    auto sequence = Sequence::create(SequenceOptions().delay(1).onComplete({s.get(), &Recorder::completed}));
    sequence->append(Tween::create(thing, 1, {{"x", 10}}, TweenOptions().onComplete({a.get(), &Recorder::completed})))
        .append(Tween::createCall(0.5, {b.get(), &Recorder::completed}))
        .append(Tween::create(thing, 1, {{"x", 20}}));
    sequence->play();
    stepTo(900);
    EXPECT_EQ(thing->x, 0); // the sequence's own delay
    // One step jumps over the rest of the delay and all three children, yet each must finish in
    // turn: x ends at the last tween's 20, not at 10.
    stepTo(60'000);
    EXPECT_EQ(thing->x, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"a:complete", "b:complete", "seq:complete"}));
}

TEST_F(TweenTest, KillingOrCompletingASequenceReachesItsTweens)
{
    auto thing = make<Thing>();
    auto r = recorder("t");
    auto killed = Sequence::create();
    // The call has no delay of its own but waits for the tween before it, so a kill at 500 ms must
    // also stop it from ever running.
    killed->append(Tween::create(thing, 1, {{"x", 10}})).append(Tween::createCall(0, {r.get(), &Recorder::completed}));
    killed->play();
    stepTo(500);
    killed->kill();
    EXPECT_TRUE(Tween::tweensOf(thing.get()).empty());
    stepTo(5000);
    // The kill leaves x where it was instead of moving it to the end value.
    EXPECT_LT(thing->x, 10);
    EXPECT_TRUE(log.empty());

    // The sequence's completion is wired to started, so that its word in the log differs from the
    // one the inner call writes.
    auto completed = Sequence::create(SequenceOptions().onComplete({r.get(), &Recorder::started}));
    completed->append(Tween::create(thing, 1, {{"x", 30}}))
        .append(Tween::createCall(0, {r.get(), &Recorder::completed}));
    completed->play();
    // No step is needed: the end values are set and the callbacks run inside this call, the
    // children's before the sequence's own.
    completed->complete();
    EXPECT_EQ(thing->x, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"t:complete", "t:start"}));
}

TEST_F(TweenTest, AnAnimationPlaysInOnePlaceOnly)
{
    auto thing = make<Thing>();
    // Tween::to starts playing at once, so this tween already has its place and can neither be
    // appended nor played again.
    auto tween = Tween::to(thing, 1, {{"x", 1}});
    auto sequence = Sequence::create();
    EXPECT_THROW(sequence->append(tween), std::logic_error);
    EXPECT_THROW(tween->play(), std::logic_error);
    auto child = Tween::create(thing, 1, {{"x", 1}});
    // From here the sequence drives the child, and playing it on its own is refused.
    sequence->append(child);
    EXPECT_THROW(child->play(), std::logic_error);
}
