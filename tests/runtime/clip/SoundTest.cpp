/*
 * Checks when a clip's sounds start and stop, end to end: it writes a wave file to a temporary
 * folder, reads a small clip text that refers to it, and steps the stage frame by frame. Sounds
 * come up through background jobs and the main queue, so the mixer is asked only after these have
 * been run. The mixer and the content root are reached through shared state, set before the clip
 * is made.
 */
#include "runtime/audio/Mixer.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace runtime::clip {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;
constexpr int kSeconds = 2;

// A short silent WAVE sound; the decoder knows it by its bytes, whatever the file's name.
void writeWave(const fs::path& path)
{
    std::ofstream out(path, std::ios::binary);
    // Writes the low byte first, as RIFF wants: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
        }
    };
    // 22050 * 2 gives 44100 samples of two bytes each, so the data size is 88200 and the RIFF size
    // 36 more, 88236.
    std::uint32_t samples = kRate * kSeconds;
    out << "RIFF";
    put(36 + samples * 2, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        put(0, 2);
    }
}

bool playing(const std::string& name)
{
    auto names = audio::Mixer::instance().playingNames();
    return std::count(names.begin(), names.end(), name) > 0;
}

TEST(ClipSound, MusicPlaysFromItsFrameUntilTheClipLeavesTheStage)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("clip-sound-" + std::to_string(::getpid()));
    fs::create_directories(root);
    writeWave(root / "tone.mp3");
    io::Paths::setContentRoot(root);
    audio::Mixer::instance().useSilent();
    auto library = core::make<Library>();
    ClipReader::readText(*library,
        "sound t.Tone \"tone.mp3\" volume=0.5\n"
        "clip t.Noisy frames 4\n"
        "  music 2 t.Tone\n"
        "  sound 3 t.Tone\n",
        "noisy.clip", root);
    auto stage = core::make<display::Stage>(100, 100);
    auto clip = core::cast<MovieClip>(library->create("t.Noisy"));
    stage->addChild(clip);
    // The order matters: finished jobs may leave work on the main queue, and the mixer has to see
    // the result of that work.
    auto settle = [&] {
        core::MainQueue::instance().waitForJobs();
        core::MainQueue::instance().drain();
        audio::Mixer::instance().update();
    };
    // The first tick leaves the clip on frame 1, which has no sound.
    stage->hostEnterFrame();
    settle();
    EXPECT_FALSE(playing("t.Tone"));
    stage->hostEnterFrame(); // frame 2: the music
    settle();
    EXPECT_TRUE(playing("t.Tone"));
    stage->hostEnterFrame(); // frame 3: a cue over it
    settle();
    auto names = audio::Mixer::instance().playingNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "t.Tone"), 2);
    stage->removeChild(*clip);
    settle();
    names = audio::Mixer::instance().playingNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "t.Tone"), 1); // the cue sounds on; the music is gone
    fs::remove_all(root);
}

} // namespace
} // namespace runtime::clip
