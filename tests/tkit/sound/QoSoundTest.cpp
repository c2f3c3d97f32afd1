/*
 * Plays a one-second tone through play, pause, continu and stop, and follows status, passes left,
 * kept place and mixer channel. A sound has a channel only while a pass runs, so volume, pan and
 * place have to outlive the channels. The complete event belongs to the end of the last pass
 * alone, never to a stop. The stream cases load real files in background jobs, which must be
 * waited for before the clock moves.
 */
#include "tkit/sound/QoSound.h"

#include "SoundTestSupport.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/MainQueue.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace soundtest;

namespace {

struct PassCase {
    // Passed to play as it stands; 0 and negative counts still give one pass.
    int loops;
    // Milliseconds into the first pass; a negative start means 0.
    int start;
    double totalMs; // the passes' whole time: the first from `start`, the rest from 0
    const char* label;
};

class QoSoundPasses : public SoundTest, public ::testing::WithParamInterface<PassCase> {};

} // namespace

TEST_P(QoSoundPasses, PlaysThePassesInAllAndCompletesOnce)
{
    const PassCase c = GetParam();
    auto sound = track("tone");
    auto counter = make<CompleteCounter>();
    counter->listenTo(*sound);

    sound->play(c.loops, c.start);
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);
    EXPECT_NEAR(sound->position(), c.start < 0 ? 0 : c.start, kSlackMs);
    // Stops 120 ms before the end, so 2500 becomes 2380: the last pass is running and nothing has
    // completed.
    advance(static_cast<std::int64_t>(c.totalMs - 2 * kSlackMs));
    EXPECT_EQ(counter->count, 0);
    // The count includes the running pass, so the last one reads 1, also when 0 or -5 was asked
    // for.
    EXPECT_EQ(sound->loops(), 1);
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);

    // Carries the clock from 120 ms before the end to 120 ms after it.
    advance(static_cast<std::int64_t>(4 * kSlackMs));
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
    EXPECT_LE(sound->loops(), 0);
    EXPECT_EQ(sound->channel(), nullptr);
    // Time for three more passes, none of which may start or complete.
    advance(3000);
    EXPECT_EQ(counter->count, 1);
}

// For 3 passes from 500 the total is 500 + 1000 + 1000 = 2500; for 1 pass from 250 it is 1000 -
// 250 = 750.
INSTANTIATE_TEST_SUITE_P(Counts, QoSoundPasses,
    ::testing::Values(PassCase{3, 500, 2500, "ThreeFromHalfway"}, PassCase{1, 250, 750, "OneFromAQuarter"},
        PassCase{0, -1, 1000, "NoneIsOne"}, PassCase{-5, -1, 1000, "BelowNoneIsOne"}),
    [](const ::testing::TestParamInfo<PassCase>& passCase) { return std::string(passCase.param.label); });

TEST_F(SoundTest, PauseKeepsThePlaceAndStopForgetsItWithoutCompleting)
{
    auto sound = track("tone");
    auto counter = make<CompleteCounter>();
    counter->listenTo(*sound);

    sound->play(2);
    advance(300);
    sound->pause();
    EXPECT_EQ(sound->status(), QoSound::STATUS_PAUSED);
    EXPECT_NEAR(sound->startPosition(), 300, kSlackMs);
    EXPECT_EQ(sound->position(), 0); // no channel plays while paused
    EXPECT_EQ(sound->loops(), 2);
    // A second pause must leave the kept place alone: position() now reads 0, and storing it again
    // would lose the 300.
    sound->pause();
    EXPECT_NEAR(sound->startPosition(), 300, kSlackMs);

    // Writing the position during the pause moves the resume.
    sound->setPosition(600);
    // Time that passes during a pause does not move the place.
    advance(1000);
    sound->continu();
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);
    EXPECT_NEAR(sound->position(), 600, kSlackMs);
    sound->continu(); // playing: no effect
    EXPECT_NEAR(sound->position(), 600, kSlackMs);

    // play without a position never resumes a pause: it starts at 0.
    sound->pause();
    sound->play();
    EXPECT_NEAR(sound->position(), 0, kSlackMs);
    EXPECT_EQ(sound->loops(), 1);

    advance(200);
    sound->stop();
    EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(sound->startPosition(), 0);
    EXPECT_EQ(sound->loops(), 0);
    advance(3000);
    // More than both passes would have taken, yet neither the pauses nor the stop count as
    // completing.
    EXPECT_EQ(counter->count, 0);
    // Each pause, restart and stop has to give its channel back to the mixer.
    EXPECT_EQ(runtime::audio::Mixer::instance().channelCount(), 0U);
}

TEST_F(SoundTest, VolumeAndPanHoldForEveryLaterPass)
{
    auto sound = track("tone");
    // No channel exists yet: the sound keeps both values and applies them to the channel that play
    // obtains.
    sound->setVolume(0.25);
    sound->setPan(-0.5);
    sound->play(2);
    ASSERT_NE(sound->channel(), nullptr);
    EXPECT_DOUBLE_EQ(sound->channel()->soundTransform().volume, 0.25);
    EXPECT_DOUBLE_EQ(sound->channel()->soundTransform().pan, -0.5);

    sound->setVol(0.5); // the second name of the same property
    EXPECT_DOUBLE_EQ(sound->volume(), 0.5);
    EXPECT_DOUBLE_EQ(sound->channel()->soundTransform().volume, 0.5);

    sound->pause();
    // Again without a channel; the resumed one must pick up the new value.
    sound->setVolume(0.75);
    sound->continu();
    EXPECT_DOUBLE_EQ(sound->channel()->soundTransform().volume, 0.75);

    // The second pass starts with the same setting.
    auto first = sound->channel();
    // The sound was resumed near 0, so one tone length takes it just into the second pass.
    advance(static_cast<std::int64_t>(kToneMs));
    ASSERT_NE(sound->channel(), nullptr);
    EXPECT_NE(sound->channel(), first);
    EXPECT_DOUBLE_EQ(sound->channel()->soundTransform().volume, 0.75);
    EXPECT_DOUBLE_EQ(sound->channel()->soundTransform().pan, -0.5);
}

TEST_F(SoundTest, AStartPositionLeavesAStillSoundPausedThere)
{
    auto sound = track("tone");
    EXPECT_NEAR(sound->length(), kToneMs, kSlackMs);
    // Takes a fraction of the length: 0.5 of about 1000 ms gives a place near 500. A sound that
    // never played becomes paused there.
    sound->setProcess(0.5);
    EXPECT_EQ(sound->status(), QoSound::STATUS_PAUSED);
    EXPECT_EQ(sound->startPosition(), static_cast<int>(sound->length() * 0.5));
    sound->continu();
    EXPECT_NEAR(sound->position(), 500, kSlackMs);

    // While playing it restarts there and keeps the passes left.
    sound->play(3);
    // Moving the place while playing restarts the pass on a channel, but it is not a finished
    // pass, so 3 are still left.
    sound->setstartPosition(800);
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);
    EXPECT_NEAR(sound->position(), 800, kSlackMs);
    EXPECT_EQ(sound->loops(), 3);
    sound->setPosition(100);
    EXPECT_NEAR(sound->position(), 100, kSlackMs);
    // A restart replaces the running channel and does not add a second one.
    EXPECT_EQ(runtime::audio::Mixer::instance().channelCount(), 1U);
}

TEST_F(SoundTest, ASoundGrantedNoChannelIsPlayingSilentlyUntilStopped)
{
    std::vector<Ref<QoSound>> taken;
    // Uses up every channel the mixer has, so the sound made next is refused one.
    for (std::size_t i = 0; i < runtime::audio::Mixer::kMaxChannels; ++i) {
        taken.push_back(track("busy"));
        taken.back()->play();
    }
    auto sound = track("late");
    auto counter = make<CompleteCounter>();
    counter->listenTo(*sound);
    sound->play(2);
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);
    EXPECT_EQ(sound->channel(), nullptr);
    EXPECT_EQ(sound->loops(), 2);

    // With no channel to act on, these calls must still change the sound's own state.
    sound->setVolume(0.5);
    sound->setPan(1);
    sound->pause();
    EXPECT_EQ(sound->status(), QoSound::STATUS_PAUSED);
    sound->continu();
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);
    // No channel means no pass ever ends, so the sound stays playing without completing until stop
    // is called.
    advance(3000);
    EXPECT_EQ(counter->count, 0);
    sound->stop();
    EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
}

TEST_F(SoundTest, ACompleteListenerMayStartTheSoundAgain)
{
    auto sound = track("tone");
    struct Again : runtime::core::Object {
        Ref<QoSound> sound;
        int heard = 0;
        void complete(runtime::core::Event&)
        {
            // Only the first event restarts the sound; otherwise it would repeat for ever.
            if (++heard == 1) {
                // Runs inside the sound's own complete event. The ending pass must not then
                // overwrite the new one with a stopped state.
                sound->play(1, 0);
            }
        }
    };
    auto again = make<Again>();
    again->sound = sound;
    sound->addEventListener(QoSound::SOUND_COMPLETE, {again.get(), &Again::complete});
    sound->play();
    advance(static_cast<std::int64_t>(kToneMs + kSlackMs));
    EXPECT_EQ(again->heard, 1);
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);
    EXPECT_NE(sound->channel(), nullptr);
    // The slack from the first wait still counts: 1060 + 1000 = 2060 ms, past the second end at
    // about 2000.
    advance(static_cast<std::int64_t>(kToneMs));
    EXPECT_EQ(again->heard, 2);
    EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
}

namespace {

struct StreamCase {
    const char* file;
    int completes;
    int errors;
};

class QoSoundStreams : public SoundTest, public ::testing::WithParamInterface<StreamCase> {
protected:
    QoSoundStreams()
    {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::filesystem::path(MQ_SOUND_FIXTURES) / "tone441.mp3", folder / "tone.mp3");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test loads the file.
        std::ofstream(folder / "garbled.mp3") << "not a sound at all";
        runtime::io::Paths::setContentRoot(folder);
    }
    ~QoSoundStreams() override
    {
        // A loading job may still be reading from the folder, so the jobs must end before it is
        // removed.
        runtime::core::MainQueue::instance().waitForJobs();
        std::filesystem::remove_all(folder);
    }
    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qosound-stream-" + std::to_string(getpid()));
};

struct ErrorCounter : runtime::core::Object {
    int count = 0;
    void heard(runtime::io::ErrorEvent&) { ++count; }
};

} // namespace

// Mended: a pass waiting for a stream that fails to load is not left marked playing on a dead channel.
TEST_P(QoSoundStreams, APassWaitingForItsFileEndsAsTheLoadDoes)
{
    const StreamCase c = GetParam();
    auto sound = make<QoSound>("stream", make<runtime::audio::Sound>(c.file));
    auto completes = make<CompleteCounter>();
    completes->listenTo(*sound);
    auto errors = make<ErrorCounter>();
    // Listened for on the QoSound, so the load error has to be passed on from the runtime sound
    // beneath it.
    sound->addEventListener(runtime::io::ErrorEvent::IO_ERROR, {errors.get(), &ErrorCounter::heard});

    sound->play();
    // The channel is granted before the file has loaded; this is the waiting pass whose end is
    // tested.
    ASSERT_NE(sound->channel(), nullptr);
    // The jobs do not run on the virtual clock, so advancing alone would not wait for them.
    runtime::core::MainQueue::instance().waitForJobs();
    advance(static_cast<std::int64_t>(kToneMs + kSlackMs));
    EXPECT_EQ(completes->count, c.completes);
    EXPECT_EQ(errors->count, c.errors);
    EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(sound->channel(), nullptr);
    EXPECT_LE(sound->loops(), 0);
}

// The garbled file exists but cannot be decoded, and the missing one is never created; both end in
// one error and no completion.
INSTANTIATE_TEST_SUITE_P(Loads, QoSoundStreams,
    ::testing::Values(StreamCase{"tone.mp3", 1, 0}, StreamCase{"garbled.mp3", 0, 1}, StreamCase{"missing.mp3", 0, 1}),
    [](const ::testing::TestParamInfo<StreamCase>& streamCase) {
        std::string name = streamCase.param.file;
        // Test names may not contain a dot, so "tone.mp3" becomes "tone".
        return name.substr(0, name.find('.'));
    });
