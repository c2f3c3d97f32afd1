/*
 * Drives the music player over silent mixer channels on a virtual clock and checks that its status
 * agrees with that of the tracks. A test starts a track, moves time with advance, and reads
 * status, volume and position before and after a fade ends. Requests made during a fade are the
 * main subject: which of them survives, which is dropped, and when stop callbacks run and are let
 * go. Time moves only through advance, so two calls with no advance between them happen at the
 * same moment.
 */
#include "tkit/sound/BgmPlayer.h"

#include "SoundTestSupport.h"
#include "runtime/core/Registry.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

using namespace soundtest;
using tkit::sound::BgmPlayer;

namespace {

// Waits are written in the player's own default delay and follow it if it changes. Tests that make
// requests 100 and 200 ms into a fade need it to be longer than that.
constexpr std::int64_t kFadeMs = BgmPlayer::DEFAULT_DELAY;
// The fades move on the frame pulse: a level may lag a frame behind the clock.
constexpr double kLevelSlack = 0.1;

class Music : public SoundTest {
protected:
    // Members are set after the base constructor has run, so the virtual clock and the silent
    // mixer are in place before the player is fetched.
    Ref<BgmPlayer> player = BgmPlayer::getInstance();

    // Plays the track and lets its fade-in end.
    void playFull(const Ref<QoSound>& sound)
    {
        // Meant for a player with nothing playing: from a playing track, the old one would first
        // take a fade time to go out and the wait below would be too short.
        player->play(sound);
        advance(kFadeMs + kSlackMs);
    }
    bool logged(std::string_view line) const
    {
        // Compares whole lines, and finds nothing unless catchLines ran before the logging call.
        return std::any_of(lines.begin(), lines.end(), [line](const std::string& caught) { return caught == line; });
    }
};

// A runtime object because the player is given its target as a plain pointer and takes a hold on
// it while a stop runs.
struct StopCounter : runtime::core::Object {
    int count = 0;
    void stopped() { ++count; }
};

} // namespace

TEST_F(Music, PlayFadesTheTrackInFromTheStartToThePlayerVolume)
{
    catchLines();
    auto a = track("a");
    // The track's own 0.8 must not survive: the fade starts at 0 and ends at the player's volume,
    // 1.
    a->setVolume(0.8);
    player->play(a);
    EXPECT_TRUE(logged("播放了BGM0"));
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(player->mysound(), a);
    EXPECT_DOUBLE_EQ(a->volume(), 0);
    EXPECT_EQ(a->loops(), BgmPlayer::FOREVER);
    // The default easing: half-way the level has risen part of the way.
    advance(kFadeMs / 2);
    EXPECT_GT(a->volume(), kLevelSlack);
    EXPECT_LT(a->volume(), 1);
    advance(kFadeMs / 2 + kSlackMs);
    EXPECT_DOUBLE_EQ(a->volume(), 1);

    // A null track is logged and otherwise ignored, so the running one goes on.
    player->play(nullptr);
    EXPECT_TRUE(logged("[BgmPlayer]播放了为空的BGM!"));
    EXPECT_EQ(player->mysound(), a);
    EXPECT_TRUE(player->playing());
}

TEST_F(Music, ASwitchFadesTheOldTrackOutThenTheNewOneInFromItsStart)
{
    catchLines();
    auto a = track("a");
    auto b = track("b");
    playFull(a);
    player->play(b);
    // During the fade-out the player still reports the old track as its own, and the new one has
    // not begun.
    advance(kFadeMs / 2);
    EXPECT_GT(a->volume(), 0);
    EXPECT_LT(a->volume(), 1 - kLevelSlack);
    EXPECT_EQ(b->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(player->mysound(), a);
    EXPECT_TRUE(player->playing());

    advance(kFadeMs / 2 + kSlackMs);
    EXPECT_TRUE(logged("停止了第一个BGM，开始播放下一个BGM"));
    EXPECT_EQ(a->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(player->mysound(), b);
    EXPECT_EQ(b->status(), QoSound::STATUS_PLAYING);
    // Under 120 ms shows that b began when the fade-out ended, not when it was requested half a
    // fade time earlier.
    EXPECT_LT(b->position(), 2 * kSlackMs);
    EXPECT_LT(b->volume(), 2 * kLevelSlack);
    advance(kFadeMs);
    EXPECT_DOUBLE_EQ(b->volume(), 1);
}

TEST_F(Music, OnlyTheLastOfSeveralRequestsFollowsTheFadeOut)
{
    auto a = track("a");
    auto b = track("b");
    auto c = track("c");
    auto d = track("d");
    playFull(a);
    player->play(b);
    advance(100);
    // Each new request replaces the waiting one: c takes the place of b, then d that of c.
    player->play(c);
    advance(100);
    player->play(d);
    // The level keeps falling at one rate: the whole fade-out still takes one fade time.
    advance(kFadeMs - 200 + kSlackMs);
    EXPECT_EQ(a->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(player->mysound(), d);
    // Long enough for b or c to show up had they been queued instead of replaced.
    advance(2 * kFadeMs);
    EXPECT_EQ(b->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(c->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(d->status(), QoSound::STATUS_PLAYING);
    EXPECT_DOUBLE_EQ(d->volume(), 1);
}

TEST_F(Music, APauseDuringASwitchPausesTheOldTrackAndDropsTheNext)
{
    auto a = track("a");
    auto b = track("b");
    playFull(a);
    player->play(b);
    advance(100);
    // The pause takes over the fade already running. It only counts as paused once the level has
    // reached silence.
    player->pause();
    EXPECT_TRUE(player->playing()); // still fading out
    advance(kFadeMs);
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_PAUSED);
    EXPECT_EQ(a->status(), QoSound::STATUS_PAUSED);
    EXPECT_EQ(player->mysound(), a);
    // Two more fade times would reveal a next track that was merely late.
    advance(2 * kFadeMs);
    EXPECT_EQ(b->status(), QoSound::STATUS_STOPPED);

    // Resuming fades the paused track in from the silence it was paused at.
    player->continu();
    EXPECT_EQ(a->status(), QoSound::STATUS_PLAYING);
    EXPECT_LT(a->volume(), kLevelSlack);
    advance(kFadeMs + kSlackMs);
    EXPECT_DOUBLE_EQ(a->volume(), 1);
}

// Mended: resuming while the pause is still fading out fades the track back in.
TEST_F(Music, ContinuDuringThePauseFadeFadesBackIn)
{
    auto a = track("a");
    playFull(a);
    player->pause();
    // The level is part of the way down and the pause has not taken effect yet.
    advance(kFadeMs / 2);
    player->continu();
    EXPECT_TRUE(player->playing());
    advance(kFadeMs + kSlackMs);
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(a->status(), QoSound::STATUS_PLAYING);
    EXPECT_DOUBLE_EQ(a->volume(), 1);
    // A pause left over from the abandoned fade would strike within this wait.
    advance(3 * kFadeMs);
    EXPECT_TRUE(player->playing());
}

// Mended: music switched back on while paused plays the new track and stays playing.
TEST_F(Music, PlayWhilePausedPlaysTheNewTrackAndStaysPlaying)
{
    auto a = track("a");
    auto b = track("b");
    playFull(a);
    player->pause();
    advance(kFadeMs + kSlackMs);
    ASSERT_EQ(player->status(), BgmPlayer::STATUS_PAUSED);

    // A paused track is already silent, so there is no fade-out to wait for: a stops and b starts
    // inside this call.
    player->play(b);
    EXPECT_EQ(a->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(player->mysound(), b);
    EXPECT_EQ(b->status(), QoSound::STATUS_PLAYING);
    EXPECT_LT(b->position(), kSlackMs);
    advance(kFadeMs + kSlackMs);
    EXPECT_DOUBLE_EQ(b->volume(), 1);
    advance(3 * kFadeMs);
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_PLAYING);
    EXPECT_EQ(b->status(), QoSound::STATUS_PLAYING);
}

TEST_F(Music, StopCallsOnlyItsOwnCallbackOnceTheTrackHasFadedOut)
{
    catchLines();
    auto given = make<StopCounter>();
    auto dropped = make<StopCounter>();
    auto a = track("a");
    // This callback is handed to play, and the later stop with its own callback must not call it.
    player->play(a, {dropped.get(), &StopCounter::stopped});
    advance(kFadeMs + kSlackMs);
    player->stop({given.get(), &StopCounter::stopped});
    EXPECT_TRUE(logged("开始了停止BGM1"));
    // Stopping is not immediate: the track plays on until its fade-out ends, and only then does
    // the callback run.
    EXPECT_TRUE(player->playing());
    advance(kFadeMs + kSlackMs);
    EXPECT_TRUE(logged("停止了一个BGM"));
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_STOPPED);
    EXPECT_EQ(player->mysound(), nullptr);
    EXPECT_EQ(a->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(given->count, 1);
    EXPECT_EQ(dropped->count, 0);
    // The callback is taken off the list once called, so a later stop cannot call it again.
    EXPECT_TRUE(player->onStop().empty());

    // Nothing plays: nothing happens and the callback is never called.
    player->stop({given.get(), &StopCounter::stopped});
    advance(2 * kFadeMs);
    EXPECT_EQ(given->count, 1);
}

TEST_F(Music, StopWhilePausedEndsAtOnce)
{
    auto stopped = make<StopCounter>();
    auto a = track("a");
    playFull(a);
    player->pause();
    advance(kFadeMs + kSlackMs);
    player->stop({stopped.get(), &StopCounter::stopped});
    // No advance comes between: with nothing left to fade, stop calls back before it returns.
    EXPECT_EQ(stopped->count, 1);
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_STOPPED);
    EXPECT_EQ(a->status(), QoSound::STATUS_STOPPED);
}

TEST_F(Music, VolumeSetsTheTrackAtOnceAndASilentPlayerStillEndsItsFades)
{
    auto a = track("a");
    playFull(a);
    player->setVolume(0.4);
    // A volume change outside a fade reaches the track with no advance.
    EXPECT_DOUBLE_EQ(a->volume(), 0.4);

    player->setDelay(200);
    player->setVolume(0);
    player->pause();
    // The wait is 120 ms, less than the 200 ms delay: with the level already at 0 the pause does
    // not need the whole delay.
    advance(2 * kSlackMs);
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_PAUSED);
    // Set during the pause, 0.5 becomes the level that the next fade-in ends at.
    player->setVolume(0.5);
    player->continu();
    advance(200 + kSlackMs);
    EXPECT_DOUBLE_EQ(a->volume(), 0.5);
}

TEST(BgmPlayerName, MadeByItsNameOnceOnly)
{
    // The class must be registered before the registry can make it by name.
    tkit::utils::core::registerFrameworkClasses();
    auto player = runtime::core::Registry::create("net.tesmo.tkit.sound.BgmPlayer");
    // Creation by name hands out the shared instance; making one directly throws, as the last line
    // checks.
    EXPECT_EQ(player, BgmPlayer::getInstance());
    EXPECT_EQ(BgmPlayer::getInstance()->delay(), BgmPlayer::DEFAULT_DELAY);
    EXPECT_DOUBLE_EQ(BgmPlayer::getInstance()->volume(), 1);
    EXPECT_THROW(make<BgmPlayer>(), tkit::utils::core::IllegalOperationError);
}

TEST_F(Music, AStopUnderWayTellsACallerThatNobodyElseKeeps)
{
    auto a = track("a");
    playFull(a);
    // Kept outside the object so that the count can still be read after the caller is gone.
    int told = 0;
    struct Caller : runtime::core::Object {
        int* told = nullptr;
        void stopped() { ++*told; }
    };
    auto caller = make<Caller>();
    caller->told = &told;
    player->stop({caller.get(), &Caller::stopped});
    // Drops the test's only reference. The callback can arrive only if the player itself holds the
    // caller until the fade ends.
    caller.reset();
    advance(kFadeMs + kSlackMs);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(player->onStop().empty());
}

// A stop callback keeps its caller alive only while its stop is under way: not when nothing plays, and not
// once a pause has taken the stop's place.
TEST_F(Music, AStopCallbackIsKeptOnlyWhileItsStopIsUnderWay)
{
    auto idle = make<StopCounter>();
    // A weak pointer watches the object's life without prolonging it.
    std::weak_ptr<StopCounter> idleLife = idle;
    player->stop({idle.get(), &StopCounter::stopped});
    idle.reset();
    EXPECT_TRUE(idleLife.expired());

    auto a = track("a");
    playFull(a);
    auto cancelled = make<StopCounter>();
    std::weak_ptr<StopCounter> cancelledLife = cancelled;
    player->stop({cancelled.get(), &StopCounter::stopped});
    advance(100);
    // The check below comes before any advance, so the callback must be let go by the pause
    // itself, not at the end of the fade.
    player->pause();
    cancelled.reset();
    EXPECT_TRUE(cancelledLife.expired());
    advance(kFadeMs + kSlackMs);
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_PAUSED);
}

namespace {

// What runs under way when continu comes.
enum class UnderWay { FadeIn, Switch, Stop };

class MusicContinu : public Music, public ::testing::WithParamInterface<UnderWay> {};

} // namespace

// continu has nothing to resume unless a pause is done or fading out: what runs goes on to its end.
TEST_P(MusicContinu, LeavesAFadeOtherThanAPauseToRunItsCourse)
{
    auto a = track("a");
    auto b = track("b");
    auto stopped = make<StopCounter>();
    // Brings the player into the chosen fade; for a switch or a stop the first track must be at
    // full level beforehand.
    switch (GetParam()) {
    case UnderWay::FadeIn:
        player->play(a);
        break;
    case UnderWay::Switch:
        playFull(a);
        player->play(b);
        break;
    case UnderWay::Stop:
        playFull(a);
        player->stop({stopped.get(), &StopCounter::stopped});
        break;
    }
    advance(100);
    player->continu();
    // Sized for the longest case: a switch needs the rest of its fade-out and then a whole
    // fade-in.
    advance(2 * kFadeMs + kSlackMs);

    switch (GetParam()) {
    case UnderWay::FadeIn:
        EXPECT_EQ(player->mysound(), a);
        EXPECT_DOUBLE_EQ(a->volume(), 1);
        break;
    case UnderWay::Switch:
        EXPECT_EQ(a->status(), QoSound::STATUS_STOPPED);
        EXPECT_EQ(player->mysound(), b);
        EXPECT_DOUBLE_EQ(b->volume(), 1);
        break;
    case UnderWay::Stop:
        EXPECT_EQ(player->status(), BgmPlayer::STATUS_STOPPED);
        EXPECT_EQ(a->status(), QoSound::STATUS_STOPPED);
        EXPECT_EQ(stopped->count, 1);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Fades, MusicContinu, ::testing::Values(UnderWay::FadeIn, UnderWay::Switch, UnderWay::Stop),
    [](const ::testing::TestParamInfo<UnderWay>& underWay) {
        switch (underWay.param) {
        case UnderWay::FadeIn:
            return std::string("FadeIn");
        case UnderWay::Switch:
            return std::string("Switch");
        case UnderWay::Stop:
            // Leaves the switch for the return below it, which gives the lambda a value on every
            // path.
            break;
        }
        return std::string("Stop");
    });
