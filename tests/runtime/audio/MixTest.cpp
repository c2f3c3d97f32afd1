#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace runtime::audio;
using namespace runtime::core;
using namespace audiotest;

namespace {

// As a device buffer would be; the game loop answers between blocks. It does not divide a second.
constexpr std::size_t kBlock = 1024;

Ref<Sound> soundOf(SoundData::Bytes bytes)
{
    auto sound = make<Sound>();
    sound->loadBytes(std::move(bytes));
    return sound;
}

// Renders `frames` in blocks, with a game-loop frame after each.
std::vector<float> render(OfflineBackend& output, std::size_t frames)
{
    std::vector<float> out;
    while (out.size() < frames * 2) {
        output.pull(std::min(kBlock, frames - out.size() / 2), out);
        pump();
    }
    return out;
}

float left(const std::vector<float>& mix, std::size_t frame) { return mix[2 * frame]; }
float right(const std::vector<float>& mix, std::size_t frame) { return mix[2 * frame + 1]; }

} // namespace

TEST(AudioMix, VolumePanGlobalVolumeAndClipping)
{
    struct Case {
        const char* name;
        float sourceLeft;
        float sourceRight;
        int channels;
        int plays;
        SoundTransform transform;
        SoundTransform global;
        float expectLeft;
        float expectRight;
    };
    const std::vector<Case> cases = {
        {"mono at centre", 0.5F, 0, 1, 1, {}, {}, 0.5F, 0.5F},
        {"half volume", 0.5F, 0, 1, 1, {0.5, 0}, {}, 0.25F, 0.25F},
        {"hard left", 0.5F, 0, 1, 1, {1, -1}, {}, 0.5F, 0.0F},
        {"half right", 0.5F, 0, 1, 1, {1, 0.5}, {}, 0.25F, 0.5F},
        {"stereo kept apart", 0.2F, 0.4F, 2, 1, {}, {}, 0.2F, 0.4F},
        {"global half", 0.5F, 0, 1, 1, {}, {0.5, 0}, 0.25F, 0.25F},
        {"global right", 0.5F, 0, 1, 1, {}, {1, 1}, 0.0F, 0.5F},
        {"global mute", 0.5F, 0, 1, 1, {}, {0, 0}, 0.0F, 0.0F},
        {"clipped", 0.8F, 0, 1, 2, {}, {}, 1.0F, 1.0F},
        {"out of range", 0.5F, 0, 1, 1, {2, -3}, {}, 0.5F, 0.0F},
    };
    OfflineBackend& output = useOffline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer::instance().setSoundTransform(c.global);
        auto sound = soundOf(level(c.sourceLeft, c.sourceRight, c.channels, 4410));
        for (int i = 0; i < c.plays; ++i) {
            ASSERT_NE(sound->play(0, 0, c.transform), nullptr);
        }
        std::vector<float> mix = render(output, 4410);
        EXPECT_FLOAT_EQ(left(mix, 2000), c.expectLeft); // the global change has glided in by then
        EXPECT_FLOAT_EQ(right(mix, 2000), c.expectRight);
        Mixer::instance().stopAll();
        render(output, 1000);
    }
}

// A change of volume, and a stop, glide over a few milliseconds instead of jumping: no click.
TEST(AudioMix, ChangesGlideWithoutAJump)
{
    OfflineBackend& output = useOffline();
    auto sound = soundOf(level(0.5F, 0.5F, 1, 44100));
    auto channel = sound->play();
    std::vector<float> mix = render(output, 1000);
    channel->setSoundTransform({0.0, 0});
    EXPECT_EQ(channel->soundTransform().volume, 0.0);
    std::vector<float> quiet = render(output, 1000);
    channel->setSoundTransform({1.0, 0});
    std::vector<float> loud = render(output, 1000);
    channel->stop();
    std::vector<float> stopped = render(output, 1000);

    const float steepest = 0.5F / static_cast<float>(Voice::kRampFrames) + 1e-6F;
    for (const auto* part : {&quiet, &loud, &stopped}) {
        std::vector<float> joined = mix;
        joined.insert(joined.end(), part->begin(), part->end());
        for (std::size_t frame = 1000; frame < joined.size() / 2; ++frame) {
            ASSERT_LE(std::fabs(left(joined, frame) - left(joined, frame - 1)), steepest) << frame;
        }
        mix = *part;
    }
    EXPECT_EQ(left(quiet, 500), 0.0F);
    EXPECT_FLOAT_EQ(left(loud, 500), 0.5F);
    EXPECT_EQ(left(stopped, 500), 0.0F);
}

// A 22.05 kHz sine comes out at the mix rate with the same pitch and twice the frames.
TEST(AudioMix, ResamplesToTheMixRate)
{
    constexpr int kSourceRate = 22050;
    constexpr double kHertz = 1000;
    std::vector<float> sine;
    for (int i = 0; i < kSourceRate / 2; ++i) {
        sine.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * kHertz * i / kSourceRate)));
    }
    OfflineBackend& output = useOffline();
    auto sound = soundOf(wav(sine, 1, kSourceRate));
    sound->play();
    std::vector<float> mix = render(output, 30000);
    double worst = 0;
    for (std::size_t frame = 10; frame < 22000; ++frame) {
        double expected = 0.5 * std::sin(2 * std::numbers::pi * kHertz * static_cast<double>(frame) / 44100);
        worst = std::max(worst, std::fabs(left(mix, frame) - expected));
    }
    EXPECT_LT(worst, 0.005);
    EXPECT_NE(left(mix, 22049), 0.0F);
    for (std::size_t frame = 22050; frame < 30000; ++frame) {
        ASSERT_EQ(left(mix, frame), 0.0F) << frame;
    }
}

// A pass restarted from its end event follows without a gap: the mix of two passes is exactly one pass
// twice. The end event comes ahead of the render by the back end's lookahead; without any, the game
// answers too late and a gap opens.
TEST(AudioMix, PassRestartedFromItsEndFollowsWithoutAGap)
{
    for (std::int64_t lookahead : {std::int64_t{4410}, std::int64_t{0}}) {
        SCOPED_TRACE(lookahead);
        OfflineBackend& output = useOffline(lookahead);
        useFixtureFolder();
        auto sound = make<Sound>("tone441.mp3");
        settleLoads();
        const auto frames = static_cast<std::size_t>(sound->data()->frames);

        sound->play();
        std::vector<float> once = render(output, frames + 2000);
        once.resize(frames * 2);

        auto listener = make<EventLog>();
        auto first = sound->play();
        first->addEventListener("soundComplete", {listener.get(), [&](Event&) { sound->play(); }});
        std::vector<float> twice = render(output, 2 * frames + 2000);
        twice.resize(4 * frames);

        std::vector<float> expected = once;
        expected.insert(expected.end(), once.begin(), once.end());
        if (lookahead > 0) {
            EXPECT_TRUE(twice == expected);
        } else {
            EXPECT_FALSE(twice == expected);
            EXPECT_EQ(left(twice, frames), 0.0F); // the gap
        }
        Mixer::instance().stopAll();
        render(output, 1000);
    }
}
