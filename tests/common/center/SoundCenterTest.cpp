/*
 * Plays short effects and background music through the shared SoundCenter and checks what it
 * counts, refuses, logs and hands on to BgmPlayer. Time passes only as the tests call advance() or
 * host->frames(), so a sound ends at a known step. The effect tests fill a name up to its limit,
 * end or refuse one sound, and then read soundCount() and try another play, since a wrong count
 * shows up as a wrong refusal. The music tests let a fade pass after a command and then look at
 * the player itself. Streamed files also need waitForJobs() followed by frames before their
 * outcome can be seen.
 */
#include "common/center/SoundCenter.h"

#include "../../tkit/sound/SoundTestSupport.h"
#include "common/SysSetting.h"
#include "common/manager/RM.h"
#include "common/net/resource/ResourceVo.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/MainQueue.h"
#include "runtime/core/Random.h"
#include "runtime/core/Registry.h"
#include "runtime/io/Paths.h"
#include "tkit/sound/BgmPlayer.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

using namespace soundtest;
using common::center::SoundCenter;
using tkit::sound::BgmPlayer;

namespace {

// Passes enough for a sound to outlast every step of a test.
constexpr int kLong = 20;
// The counted sounds of one name that may be under way at once: the limit is a count above the setting.
const int kUnderWayAtMost = common::SysSetting::maxSoundChannel + 1;

// The constructor puts five short tones into the sound store, so plays of these names need no
// file. The names a, b and c serve the list and music tests, while click and hover serve the
// effects.
class Sounds : public SoundTest {
public:
    using SoundTest::advance;

protected:
    Sounds()
    {
        for (const char* name : {"click", "hover", "a", "b", "c"}) {
            store(name);
        }
    }

    Ref<SoundCenter> centre = SoundCenter::getInstance();

    // Plays `n` counted sounds of the name that go on for the whole test.
    std::vector<Ref<QoSound>> fill(const std::string& name, int n)
    {
        // The sounds are returned so that the caller decides how long they are held. A refusal is
        // reported with EXPECT, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        std::vector<Ref<QoSound>> kept;
        for (int i = 0; i < n; ++i) {
            kept.push_back(centre->play(name, 1, 0, SoundCenter::NO_CHANNEL, true, kLong));
            EXPECT_NE(kept.back(), nullptr) << i;
        }
        return kept;
    }
    // Takes every free channel of the mixer, so that the next play is granted none.
    static std::vector<Ref<runtime::audio::SoundChannel>> takeEveryChannel()
    {
        std::vector<Ref<runtime::audio::SoundChannel>> taken;
        auto sound = tone();
        // The loop ends at the first play that yields no channel, so it needs no knowledge of how
        // many the mixer has. The long play keeps the channels from coming free while the test
        // runs.
        while (auto channel = sound->play(0, kLong)) {
            taken.push_back(channel);
        }
        return taken;
    }
    // Looks for the whole line, not a part of it. The tests that use it call catchLines() before
    // the action that logs.
    bool logged(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    // A loaded sound record in the sound store, as the resource loader leaves one.
    static void store(const std::string& id)
    {
        auto record = make<common::net::resource::ResourceVo>();
        record->id = id;
        record->type = "mp3";
        record->setData(tone());
        common::manager::RM::getInstance()->add(record);
    }
};

// One way a counted sound ends, given the sound as it was played; `channel` plays it on channel 3.
struct Ending {
    // The label doubles as the test's name suffix, so it must be unique and hold only letters,
    // digits or underscores.
    const char* label;
    bool channel;
    // Receives the Ref itself by reference, not a copy, so that an ending can reset the test's own
    // handle and leave nobody holding the sound.
    std::function<void(Sounds&, Ref<QoSound>&)> end;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Ending.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.label; }

// Adds the parameter to the fixture in a separate class, because Sounds itself also serves plain
// TEST_F cases.
class EachEnding : public Sounds, public ::testing::WithParamInterface<Ending> {};

} // namespace

// Fills all places but one, lets the sound under test take the last, and ends it in the way the
// parameter says. Exactly one place must come back: none would refuse the next play, and two would
// let a further one through.
TEST_P(EachEnding, GivesTheCountBack)
{
    const Ending& ending = GetParam();
    auto others = fill("click", kUnderWayAtMost - 1);
    // One pass only, so that this sound can run out by itself while the others, with 20 passes
    // each, are still playing.
    Ref<QoSound> sound = centre->play("click", 1, 0, ending.channel ? 3 : SoundCenter::NO_CHANNEL, true, 1);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(centre->soundCount("click"), kUnderWayAtMost);
    EXPECT_EQ(centre->play("click"), nullptr);

    ending.end(*this, sound);
    EXPECT_EQ(centre->soundCount("click"), kUnderWayAtMost - 1);
    // Once more, so that a count given back twice would show.
    auto next = centre->play("click", 1, 0, SoundCenter::NO_CHANNEL, true, kLong);
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(centre->soundCount("click"), kUnderWayAtMost);
    EXPECT_EQ(centre->play("click"), nullptr);
}

// The trailing lambda names each case by its label, so a failure reads as the way of ending and
// not as an index.
INSTANTIATE_TEST_SUITE_P(Ways, EachEnding,
    ::testing::Values(
        Ending{"ByItself", false,
            [](Sounds& test, Ref<QoSound>&) { test.advance(static_cast<std::int64_t>(kToneMs + kSlackMs)); }},
        Ending{"StoppedByItsHolder", false, [](Sounds&, Ref<QoSound>& sound) { sound->stop(); }},
        Ending{"StoppedOnItsChannel", true, [](Sounds&, Ref<QoSound>&) { SoundCenter::getInstance()->stopSound(3); }},
        Ending{"StoppedByTheNextOnItsChannel", true,
            [](Sounds&, Ref<QoSound>& sound) {
                // The newcomer has another name, so its own place is counted under "hover" and the
                // count of "click" can only fall.
                EXPECT_NE(SoundCenter::getInstance()->play("hover", 1, 0, 3), nullptr);
                EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
            }},
        Ending{"DroppedWhilePaused", false,
            [](Sounds&, Ref<QoSound>& sound) {
                // Paused, the sound may go on and keeps its place; once nobody holds it, it has ended.
                sound->pause();
                // This check must come before the reset: it separates the pause, which keeps the
                // place, from the drop, which gives it back.
                EXPECT_EQ(SoundCenter::getInstance()->soundCount("click"), kUnderWayAtMost);
                sound.reset();
            }}),
    [](const ::testing::TestParamInfo<Ending>& ending) { return std::string(ending.param.label); });

TEST_F(Sounds, ASoundGrantedNoChannelTakesNoPlace)
{
    // One place is left free on purpose. If a silent sound took it, the second round of the loop
    // would be refused and return null.
    auto others = fill("click", kUnderWayAtMost - 1);
    auto taken = takeEveryChannel();
    for (int i = 0; i < 3; ++i) {
        // A play without a channel still returns a sound object; null is the answer to a refused
        // play. Callers therefore have to check channel() separately.
        auto silent = centre->play("click");
        ASSERT_NE(silent, nullptr);
        EXPECT_EQ(silent->channel(), nullptr);
        EXPECT_EQ(centre->soundCount("click"), kUnderWayAtMost - 1);
    }
    taken.clear();
    // This also ends the filled sounds, although `others` still holds them, so the count drops to
    // zero and the last fill can take all places again.
    runtime::audio::Mixer::instance().stopAll();
    EXPECT_EQ(centre->soundCount("click"), 0);
    fill("click", kUnderWayAtMost);
}

TEST_F(Sounds, ASoundThatFailsGivesItsCountBack)
{
    // An unknown name fails in the call, before anything is counted.
    for (int i = 0; i < kUnderWayAtMost + 1; ++i) {
        // One round more than the limit: had the failing calls been counted, the last one would be
        // refused with null and not throw.
        EXPECT_ANY_THROW(centre->play("nothing by this name"));
    }
    EXPECT_EQ(centre->soundCount("nothing by this name"), 0);

    // A streamed file that is not there fails after its play has started.
    const std::string missing = "sound/missing.mp3";
    std::vector<Ref<QoSound>> kept;
    for (int i = 0; i < kUnderWayAtMost; ++i) {
        // The call returns a sound although the file is missing, and the place is taken at once.
        // That is why the limit is reached here before any load has been seen to fail.
        kept.push_back(centre->play(missing));
        ASSERT_NE(kept.back(), nullptr);
    }
    EXPECT_EQ(centre->soundCount(missing), kUnderWayAtMost);
    EXPECT_EQ(centre->play(missing), nullptr);
    // The order matters: the loading jobs finish first, and the frames after them let the failure
    // reach the sounds. Checked earlier, the count would still be at the limit.
    runtime::core::MainQueue::instance().waitForJobs();
    host->frames(2);
    // Kept by their holder, yet stopped with the load that failed.
    EXPECT_EQ(kept.front()->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(centre->soundCount(missing), 0);
    EXPECT_NE(centre->play(missing), nullptr);
    // Brings the last failing load to its end inside this test as well.
    runtime::core::MainQueue::instance().waitForJobs();
    host->frames(2);
}

TEST_F(Sounds, AStreamedSoundCountsWhileItLoadsAndPlays)
{
    // The process id in the folder name keeps test processes running at the same time from
    // sharing, and removing, each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("sound-centre-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "sound");
    std::filesystem::copy_file(std::string(MQ_SOUND_FIXTURES) + "/tone441.mp3", folder / "sound/cash.mp3");
    // Set before the play, because "sound/cash.mp3" is a relative name that has to be found under
    // this folder.
    runtime::io::Paths::setContentRoot(folder);

    auto sound = centre->play("sound/cash.mp3");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(centre->soundCount("sound/cash.mp3"), 1);
    runtime::core::MainQueue::instance().waitForJobs();
    host->frames(1);
    // Still one after loading: the place taken at the call carries over into the playing phase and
    // is not taken a second time.
    EXPECT_EQ(centre->soundCount("sound/cash.mp3"), 1);
    EXPECT_NE(sound->channel(), nullptr);
    advance(static_cast<std::int64_t>(kToneMs + kSlackMs));
    EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(centre->soundCount("sound/cash.mp3"), 0);
    std::filesystem::remove_all(folder);
}

TEST_F(Sounds, AnUncountedSoundIsHeldToTheLimitButTakesNothingOff)
{
    auto others = fill("click", kUnderWayAtMost - 1);
    // With one place left the uncounted sound is let through, and the count stays where it was, so
    // the counted play after it still fits.
    auto free = centre->play("click", 1, 0, SoundCenter::NO_CHANNEL, false, 1);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(centre->soundCount("click"), kUnderWayAtMost - 1);
    auto last = centre->play("click", 1, 0, SoundCenter::NO_CHANNEL, true, 1);
    ASSERT_NE(last, nullptr);
    // At the limit an uncounted play is refused too.
    EXPECT_EQ(centre->play("click", 1, 0, SoundCenter::NO_CHANNEL, false), nullptr);

    // Were stopping an uncounted sound to lower the count, a place would open here and the next
    // play would wrongly succeed.
    free->stop();
    EXPECT_EQ(centre->soundCount("click"), kUnderWayAtMost);
    EXPECT_EQ(centre->play("click"), nullptr);
    // The uncounted one ending by itself takes nothing off either; the counted one gives its place back.
    auto again = centre->play("hover", 1, 0, SoundCenter::NO_CHANNEL, false, 1);
    // Both one-pass sounds end in this step: the counted click lowers its count by one, and the
    // uncounted hover leaves its own at zero, not below.
    advance(static_cast<std::int64_t>(kToneMs + kSlackMs));
    EXPECT_EQ(centre->soundCount("click"), kUnderWayAtMost - 1);
    EXPECT_EQ(centre->soundCount("hover"), 0);
    // The name has an entry although its count is zero. hasCount() tells that a play of the name
    // got through, not that a sound is under way.
    EXPECT_TRUE(centre->hasCount("hover"));
}

TEST_F(Sounds, WithTheEffectSwitchOffNothingPlaysAndNothingIsCounted)
{
    auto playing = centre->play("click", 1, 0, SoundCenter::NO_CHANNEL, true, kLong);
    centre->setEffectEnable(false);
    EXPECT_EQ(centre->play("click"), nullptr);
    EXPECT_EQ(centre->play("hover"), nullptr);
    // The refusal comes before the name gets an entry, unlike an uncounted play, which leaves one
    // with a count of zero.
    EXPECT_FALSE(centre->hasCount("hover"));
    EXPECT_EQ(centre->soundCount("click"), 1);
    // The switch holds back new plays only; a sound already under way goes on and keeps its place.
    EXPECT_EQ(playing->status(), QoSound::STATUS_PLAYING);
    centre->setEffectEnable(true);
    EXPECT_EQ(centre->play(""), nullptr);
    EXPECT_FALSE(centre->hasCount(""));
    EXPECT_NE(centre->play("hover"), nullptr);
    EXPECT_TRUE(centre->hasCount("hover"));
}

TEST_F(Sounds, ANameListPlaysEachEntryAsOften)
{
    // A fixed seed makes the picks the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    runtime::core::Random::global().seed(7);
    std::map<std::string, int> picked;
    constexpr int kPlays = 600;
    for (int i = 0; i < kPlays; ++i) {
        auto sound = centre->play("a,b,c");
        ASSERT_NE(sound, nullptr);
        ++picked[sound->name()];
        // The picked name is the one counted.
        EXPECT_EQ(centre->soundCount(sound->name()), 1);
        EXPECT_FALSE(centre->hasCount("a,b,c"));
        // Gives the place back before the next round; otherwise a name picked again would count 2
        // and the check for 1 would fail.
        sound->stop();
    }
    ASSERT_EQ(picked.size(), 3U);
    for (const auto& [name, times] : picked) {
        // With 600 plays and three names each is expected 200 times, give or take 60, so 140 to
        // 260 passes.
        EXPECT_NEAR(times, kPlays / 3, kPlays / 10) << name;
    }
}

// Starting a sound on a channel number stops the one held there and takes its place in the table.
// The two sounds have different names, so it is the shared number that links them.
TEST_F(Sounds, AChannelHoldsTheLastSoundStartedOnIt)
{
    auto first = centre->play("click", 1, 0, 2, true, kLong);
    auto second = centre->play("hover", 1, 0, 2, true, kLong);
    EXPECT_EQ(first->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(second->status(), QoSound::STATUS_PLAYING);
    EXPECT_EQ(centre->channelSound(2), second);
    centre->stopSound(2);
    EXPECT_EQ(second->status(), QoSound::STATUS_STOPPED);
    // Stopping does not empty the entry: the table goes on holding the stopped sound, so a
    // non-null channelSound() does not mean that something is playing.
    EXPECT_EQ(centre->channelSound(2), second);
    centre->stopSound(5); // nothing held there
    EXPECT_EQ(centre->channelSound(5), nullptr);
    // Plays without a channel leave the table alone.
    centre->play("click");
    EXPECT_EQ(centre->channelSound(2), second);
}

TEST_F(Sounds, AnEffectStartsAtItsVolumeTimesTheEffectVolume)
{
    struct Case {
        double volume;
        double effectVolume;
        double expected;
    };
    // The start volume is the product of both: 0.5 times 0.5 gives 0.25. A negative volume such as
    // -2 ends up as 0, and an effect volume of 0 still yields a sound with a channel, only a
    // silent one.
    for (const Case& c : {Case{1, 1, 1}, Case{0.5, 0.5, 0.25}, Case{-2, 0.5, 0}, Case{0.8, 0, 0}}) {
        SCOPED_TRACE(c.volume);
        centre->setEffectVolume(c.effectVolume);
        auto sound = centre->play("click", c.volume, -0.5, SoundCenter::NO_CHANNEL, false);
        ASSERT_NE(sound, nullptr);
        EXPECT_DOUBLE_EQ(sound->volume(), c.expected);
        EXPECT_DOUBLE_EQ(sound->pan(), -0.5);
        ASSERT_NE(sound->channel(), nullptr);
        EXPECT_DOUBLE_EQ(sound->channel()->soundTransform().volume, c.expected);
        // The effect volume is applied once, at the start. Changing it to 0.1 leaves the running
        // sound as it was.
        centre->setEffectVolume(0.1);
        EXPECT_DOUBLE_EQ(sound->volume(), c.expected);
        sound->stop();
    }
}

TEST_F(Sounds, AnEffectPlaysItsPassesFromTheBeginning)
{
    // Two passes last twice kToneMs. The first advance ends kSlackMs into the second pass, where
    // the sound still counts; the next one goes the same distance past the end.
    auto sound = centre->play("click", 1, 0, SoundCenter::NO_CHANNEL, true, 2);
    EXPECT_EQ(sound->loops(), 2);
    EXPECT_NEAR(sound->position(), 0, kSlackMs);
    advance(static_cast<std::int64_t>(kToneMs + kSlackMs));
    EXPECT_EQ(sound->status(), QoSound::STATUS_PLAYING);
    EXPECT_EQ(centre->soundCount("click"), 1);
    advance(static_cast<std::int64_t>(kToneMs));
    EXPECT_EQ(sound->status(), QoSound::STATUS_STOPPED);
    EXPECT_EQ(centre->soundCount("click"), 0);
}

TEST_F(Sounds, EverySoundObjectIsNewAndAnUnknownNameFails)
{
    auto one = centre->getQoSound("click");
    auto two = centre->getQoSound("click");
    EXPECT_NE(one, two);
    EXPECT_EQ(one->name(), "click");
    // The two objects share the underlying sound data; only the playing state around it is
    // separate.
    EXPECT_EQ(one->sound(), two->sound());
    EXPECT_EQ(one->status(), QoSound::STATUS_STOPPED);
    try {
        centre->getQoSound("nothing by this name");
        // Without this a call that throws nothing would skip the catch block and the test would
        // pass. The catch is written out because the exact message is checked.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "没有名称为 nothing by this name 的声音文件!");
    }
}

TEST_F(Sounds, TheEffectSwitchSilencesTheCuesOfClipsButNotTheirMusic)
{
    const auto folder = std::filesystem::temp_directory_path() / ("sound-cues-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* file : {"cue.mp3", "tune.mp3"}) {
        std::filesystem::copy_file(std::string(MQ_SOUND_FIXTURES) + "/tone441.mp3", folder / file);
    }
    runtime::io::Paths::setContentRoot(folder);
    auto library = make<runtime::clip::Library>();
    // The music starts on frame 1 and the cue on frame 2 of three, so playing on past frame 2 is
    // enough to try both.
    runtime::clip::ClipReader::readText(*library,
        "sound t.Cue \"cue.mp3\"\n"
        "sound t.Tune \"tune.mp3\"\n"
        "clip t.Scene frames 3\n"
        "  music 1 t.Tune\n"
        "  sound 2 t.Cue\n",
        "scene.clip", folder);
    // Asks the mixer and not the centre, since these sounds are started by the clip's timeline and
    // not by a play() call.
    auto playing = [](const std::string& name) {
        const auto names = runtime::audio::Mixer::instance().playingNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Runs one frame more than asked, after the loading jobs are done. So frames(3) advances four
    // frames, more than one round of the three-frame clip, and frame 2 comes up again with the
    // switch on.
    auto frames = [this](int count) {
        host->frames(count);
        runtime::core::MainQueue::instance().waitForJobs();
        host->frames(1);
    };

    centre->setEffectEnable(false);
    host->stage()->addChild(library->create("t.Scene"));
    frames(2);
    EXPECT_FALSE(playing("t.Cue"));
    EXPECT_TRUE(playing("t.Tune"));
    EXPECT_TRUE(centre->bgmEnable());

    centre->setEffectEnable(true);
    frames(3);
    EXPECT_TRUE(playing("t.Cue"));
    EXPECT_TRUE(playing("t.Tune"));
    host->stage()->removeChildren();
    std::filesystem::remove_all(folder);
}

namespace {

// Holds the same BgmPlayer instance that the centre drives, so the tests can compare what the
// centre reports with what the player does.
class CentreMusic : public Sounds {
protected:
    Ref<BgmPlayer> player = BgmPlayer::getInstance();
    // The slack carries the clock past the end of the fade, so that checks do not fall exactly on
    // its last moment.
    void fadeOver() { advance(SoundCenter::BGM_DELAY + kSlackMs); }
};

} // namespace

TEST_F(CentreMusic, TheSameMusicTwiceChangesNothingUnlessRestarted)
{
    catchLines();
    centre->bgmPlay("a");
    fadeOver();
    const Ref<QoSound> first = player->mysound();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "a");
    EXPECT_TRUE(centre->bgmIsPlaying());
    EXPECT_EQ(centre->bgmName(), "a");

    centre->bgmPlay("a");
    EXPECT_EQ(player->mysound(), first);
    // Full volume right after the second call shows that no new fade has begun.
    EXPECT_DOUBLE_EQ(first->volume(), 1);
    // The line is logged even when the music stays as it is, so the log counts requests, not
    // starts.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "play bgm a"), 2);

    centre->bgmPlay("a", nullptr, true);
    fadeOver();
    // A restart takes two fades, the old sound going out and then the new one coming in. If the
    // new one starts as the first fade ends, it has played for BGM_DELAY plus twice the slack by
    // now, one slack off the expected position and within the tolerance of two.
    fadeOver();
    ASSERT_NE(player->mysound(), first);
    EXPECT_EQ(player->mysound()->name(), "a");
    EXPECT_EQ(first->status(), QoSound::STATUS_STOPPED);
    EXPECT_NEAR(player->mysound()->position(), SoundCenter::BGM_DELAY + kSlackMs, 2 * kSlackMs);
}

TEST_F(CentreMusic, TheMusicSwitchGuardsPlayAndContinueButNotPause)
{
    catchLines();
    centre->bgmPlay("a");
    fadeOver();
    centre->setBgmEnable(false);
    centre->bgmPlay("b");
    fadeOver();
    EXPECT_EQ(player->mysound()->name(), "a");
    // A guarded play returns before it changes the name or logs, so the state still describes the
    // music that is playing.
    EXPECT_EQ(centre->bgmName(), "a");
    EXPECT_FALSE(logged("play bgm b"));

    // Pausing works with the switch off, whereas the continue below is ignored until the switch is
    // on again.
    centre->bgmPause();
    fadeOver();
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_PAUSED);
    EXPECT_FALSE(centre->bgmIsPlaying());
    centre->bgmContinue();
    fadeOver();
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_PAUSED);

    centre->setBgmEnable(true);
    centre->bgmContinue();
    fadeOver();
    EXPECT_TRUE(centre->bgmIsPlaying());
}

TEST_F(CentreMusic, StopForgetsTheMusicSoThatItPlaysAgain)
{
    // Derives from Object so that it can be made with make() and serve as the target of the stop
    // callback.
    struct StopCounter : runtime::core::Object {
        int count = 0;
        void stopped() { ++count; }
    };
    auto counter = make<StopCounter>();
    centre->bgmPlay("a");
    fadeOver();
    centre->bgmStop({counter.get(), &StopCounter::stopped});
    // The name is cleared at once, while the callback comes only after the fade. Were the name
    // kept, playing "a" again would count as the same music and change nothing.
    EXPECT_EQ(centre->bgmName(), std::nullopt);
    fadeOver();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(player->status(), BgmPlayer::STATUS_STOPPED);

    centre->bgmPlay("a");
    fadeOver();
    EXPECT_TRUE(centre->bgmIsPlaying());
    EXPECT_EQ(player->mysound()->name(), "a");
}

TEST_F(CentreMusic, AListIsLoggedAsGivenAndOneEntryPlays)
{
    catchLines();
    runtime::core::Random::global().seed(3);
    // The log keeps the list as given, while bgmName() and the player hold the one entry picked
    // from it. No fade has to pass, because nothing was playing before.
    centre->bgmPlay("a,b");
    EXPECT_TRUE(logged("play bgm a,b"));
    ASSERT_TRUE(centre->bgmName().has_value());
    EXPECT_TRUE(centre->bgmName() == "a" || centre->bgmName() == "b");
    EXPECT_EQ(player->mysound()->name(), *centre->bgmName());
}

TEST_F(CentreMusic, AnUnknownMusicFailsAfterTheNameHasChanged)
{
    centre->bgmPlay("a");
    // The new name is stored before the lookup throws, so afterwards bgmName() and the player
    // disagree: the old music plays on under the name that failed.
    EXPECT_ANY_THROW(centre->bgmPlay("nothing by this name"));
    EXPECT_EQ(centre->bgmName(), "nothing by this name");
    EXPECT_EQ(player->mysound()->name(), "a");
}

TEST_F(CentreMusic, TheMusicVolumeReachesThePlayer)
{
    centre->bgmPlay("a");
    fadeOver();
    centre->setBgmVolume(0.4);
    EXPECT_DOUBLE_EQ(centre->bgmVolume(), 0.4);
    EXPECT_DOUBLE_EQ(player->volume(), 0.4);
    // The change also reaches the sound already playing, unlike the effect volume, which counts
    // only at the start.
    EXPECT_DOUBLE_EQ(player->mysound()->volume(), 0.4);
}

TEST(SoundCenterName, MadeByItsNameWithTheMusicFadeItSets)
{
    // Sets a fade of its own first, so that the later comparison with BGM_DELAY checks that making
    // the centre sets the value. No fixture is used, because the creation itself is what is
    // tested.
    BgmPlayer::getInstance()->setDelay(100);
    tkit::utils::core::registerFrameworkClasses();
    auto centre = runtime::core::Registry::create("net.tesmo.common.center.SoundCenter");
    EXPECT_EQ(centre, SoundCenter::getInstance());
    EXPECT_EQ(BgmPlayer::getInstance()->delay(), SoundCenter::BGM_DELAY);
    EXPECT_TRUE(SoundCenter::getInstance()->bgmEnable());
    EXPECT_TRUE(SoundCenter::getInstance()->effectEnable());
    EXPECT_DOUBLE_EQ(SoundCenter::getInstance()->bgmVolume(), 1);
    EXPECT_DOUBLE_EQ(SoundCenter::getInstance()->effectVolume(), 1);
    EXPECT_EQ(SoundCenter::getInstance()->bgmName(), std::nullopt);
}
