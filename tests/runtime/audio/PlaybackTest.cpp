/*
 * Plays a quarter-second sound on a virtual clock and checks when its end is reported, where its
 * position stands and how many channels stay taken. Time moves only when a test advances the
 * clock, and the pump that follows lets the mixer notice ends and the main queue deliver them to
 * the listeners. An end therefore carries the time of the frame that found it. The mixer, clock
 * and queue are shared by the whole process, so the fixture sets the first two before each test.
 */
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

using namespace runtime::audio;
using namespace runtime::core;
using namespace audiotest;

namespace {

// 11025 / 44100 = 0.25 s, which is where the 250 ms ends expected below come from.
constexpr std::int64_t kQuarterSecond = 11025; // frames at 44.1 kHz

// A silent mixer on the virtual clock, and a quarter-second sound.
class AudioPlayback : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::useVirtual(0);
        Mixer::instance().useSilent();
        sound = make<Sound>();
        sound->loadBytes(level(0.5F, 0.5F, 1, kQuarterSecond));
        sound->setName("quarter");
        // Loading posts its own event to the queue; this delivers it before the test proper
        // begins.
        pump();
    }
    // Runs frames of `stepMs` until the clock reads `untilMs`.
    static void run(std::int64_t untilMs, std::int64_t stepMs = 10)
    {
        // Stops at the first step at or past the target, so a step that does not divide it
        // overshoots: 16 ms steps towards 1100 end at 1104.
        while (Clock::now() < untilMs) {
            Clock::advance(stepMs);
            pump();
        }
    }
    Ref<EventLog> listen(SoundChannel& channel)
    {
        auto listener = make<EventLog>();
        channel.addEventListener("soundComplete", {listener.get(), &EventLog::on});
        return listener;
    }
    Ref<Sound> sound;
};

} // namespace

TEST_F(AudioPlayback, CompletesByTheClockAfterAllPasses)
{
    struct Case {
        int loops;
        std::int64_t endMs;
    };
    // Loop counts 0 and 1 both mean one pass. The clock is not reset between cases, so ends are
    // counted from `start`: the cases start at 0, 350 and 700 and end at 250, 600 and 1450.
    for (const Case& c : {Case{0, 250}, Case{1, 250}, Case{3, 750}}) {
        SCOPED_TRACE(c.loops);
        std::int64_t start = Clock::now();
        auto channel = sound->play(0, c.loops);
        ASSERT_NE(channel, nullptr);
        auto listener = listen(*channel);
        run(start + c.endMs - 150);
        EXPECT_DOUBLE_EQ(channel->position(), 100.0); // 100 ms into the last pass
        EXPECT_TRUE(listener->times.empty());
        run(start + c.endMs + 100);
        EXPECT_EQ(listener->times, std::vector<std::int64_t>{start + c.endMs});
        EXPECT_FALSE(channel->isPlaying());
        // A finished channel keeps the position of its end instead of going back to zero.
        EXPECT_DOUBLE_EQ(channel->position(), 250.0);
        EXPECT_EQ(Mixer::instance().channelCount(), 0U);
    }
}

TEST_F(AudioPlayback, StartPositionAppliesToEveryPass)
{
    // Starting at 200 ms leaves 50 ms a pass. At 70 ms the second pass is 20 ms in, hence 220, and
    // both passes are over at 100.
    auto channel = sound->play(200, 2);
    auto listener = listen(*channel);
    run(30);
    EXPECT_DOUBLE_EQ(channel->position(), 230.0);
    run(70);
    EXPECT_DOUBLE_EQ(channel->position(), 220.0); // second pass
    run(200);
    EXPECT_EQ(listener->times, std::vector<std::int64_t>{100});
}

TEST_F(AudioPlayback, StopAndStopAllSendNoComplete)
{
    auto one = sound->play();
    auto two = sound->play();
    auto three = sound->play();
    auto heardOne = listen(*one);
    auto heardTwo = listen(*two);
    auto heardThree = listen(*three);
    run(100);
    one->stop();
    EXPECT_DOUBLE_EQ(one->position(), 100.0);
    EXPECT_EQ(Mixer::instance().channelCount(), 2U);
    Mixer::instance().stopAll();
    EXPECT_EQ(Mixer::instance().channelCount(), 0U);
    // Long past the natural end at 250 ms, so an end still pending for a stopped channel would
    // have been heard by now.
    run(1000);
    EXPECT_DOUBLE_EQ(one->position(), 100.0);
    EXPECT_TRUE(heardOne->times.empty());
    EXPECT_TRUE(heardTwo->times.empty());
    EXPECT_TRUE(heardThree->times.empty());
    one->stop(); // again: nothing
}

// The end is posted, then stopped before the queue delivers it: the stop wins.
TEST_F(AudioPlayback, StopBetweenTheEndAndItsDeliveryWins)
{
    auto channel = sound->play();
    auto listener = listen(*channel);
    Clock::advance(300);
    // Update and drain are called apart here, instead of through pump, to open the gap between
    // posting and delivery in which the stop falls.
    Mixer::instance().update();
    channel->stop();
    MainQueue::instance().drain();
    EXPECT_TRUE(listener->times.empty());
}

TEST_F(AudioPlayback, ChannelLimitRefusesThenFrees)
{
    std::vector<Ref<SoundChannel>> channels;
    // The clock stands still throughout, so no channel ends by itself and frees a place.
    for (std::size_t i = 0; i < Mixer::kMaxChannels; ++i) {
        channels.push_back(sound->play());
        ASSERT_NE(channels.back(), nullptr);
    }
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_EQ(Mixer::instance().playingNames(), std::vector<std::string>(Mixer::kMaxChannels, "quarter"));
    // One stop frees exactly one place, and at once, without a frame in between: the next play
    // gets it and the one after is refused.
    channels.front()->stop();
    EXPECT_NE(sound->play(), nullptr);
    EXPECT_EQ(sound->play(), nullptr);
}

// Frames of 16 ms do not divide the quarter second: each follower still starts where its leader ended,
// so the ends keep to the beat instead of drifting by a frame each pass.
TEST_F(AudioPlayback, FollowerStartsAtTheEndOfItsLeader)
{
    auto listener = make<EventLog>();
    int passes = 0;
    // Declared before it is assigned because the lambda captures it by reference to hand itself to
    // the next channel. It has to outlive the run that calls it.
    std::function<void(Event&)> restart;
    restart = [&](Event& event) {
        listener->on(event);
        if (++passes < 4) {
            sound->play()->addEventListener("soundComplete", {listener.get(), restart});
        }
    };
    sound->play()->addEventListener("soundComplete", {listener.get(), restart});
    // A follower started when its leader's end is heard, at 256, would end at 506, and the third
    // at 762, heard at 768. The 752 expected below shows that starts are taken from the exact end.
    run(1100, 16);
    // The first frame at or after 250, 500, 750 and 1000 ms.
    EXPECT_EQ(listener->times, (std::vector<std::int64_t>{256, 512, 752, 1008}));
}

TEST_F(AudioPlayback, UnkeptChannelStillReportsItsEnd)
{
    WeakRef<EventLog> watch;
    bool heard = false;
    {
        auto listener = make<EventLog>();
        sound->play()->addEventListener("soundComplete", {listener.get(), [&heard](Event&) { heard = true; }});
        // After this block only the channel's listener entry keeps the log alive, and nothing in
        // the test holds the channel.
        watch = listener;
    }
    run(300);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(watch.expired());
}

TEST_F(AudioPlayback, LostOutputGoesOnSilentlyWithEndsOnTime)
{
    OfflineBackend& output = useOffline();
    auto channel = sound->play();
    auto listener = listen(*channel);
    std::vector<float> rendered;
    // Pulling moves the sound on but not the clock, which still reads 0. That is why the remaining
    // 150 ms end at 150 and not at 250.
    output.pull(4410, rendered); // 100 ms heard
    output.loseOutput();
    pump();
    EXPECT_EQ(Mixer::instance().backendName(), "silent");
    EXPECT_TRUE(listener->times.empty());
    run(200);
    EXPECT_EQ(listener->times, std::vector<std::int64_t>{150}); // the 150 ms left, by the clock
}

TEST_F(AudioPlayback, GlobalTransformIsKept)
{
    Mixer::instance().setSoundTransform({0.25, -0.5});
    EXPECT_EQ(Mixer::instance().soundTransform(), (SoundTransform{0.25, -0.5}));
}
