// A looping tune from the content build, decoded as the game decodes it: exactly its loop long, and its
// end runs into its start as smoothly as the music runs anywhere else. The score holds low strings across
// the seam, so a fold that leaves part of the tail out, or an encoding that rings at the file's two ends,
// shows there as a bend in the wave that the music has nowhere else. Every loop of the games themselves
// (each score or recipe with a "%%loop" line) is as long as its line says, bends at its seam no more
// sharply than it does around it, and falls silent on neither side of it.

#include "runtime/audio/Decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace runtime::audio;

namespace {

std::vector<float> decodeLeft(const std::filesystem::path& path, SoundData& data)
{
    std::ifstream in(path, std::ios::binary);
    data = Decoder::probe(
        std::make_shared<const SoundData::Bytes>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    auto decoder = Decoder::open(data);
    std::vector<float> block(1024 * static_cast<std::size_t>(data.channels));
    std::vector<float> left;
    while (std::size_t got = decoder->read(block.data(), 1024)) {
        for (std::size_t i = 0; i < got; ++i) {
            left.push_back(block[i * static_cast<std::size_t>(data.channels)]);
        }
    }
    return left;
}

// How sharply the wave bends at a sample: its second difference, the loop read round.
float bend(const std::vector<float>& wave, std::size_t at)
{
    std::size_t n = wave.size();
    return std::abs(wave[(at + n - 1) % n] - 2 * wave[at] + wave[(at + 1) % n]);
}

struct Bends {
    float usual = 0;  // all but the sharpest thousandth of the bends away from the seam are gentler
    float seam = 0;   // the sharpest within six samples of it
    float around = 0; // the sharpest in the tenth of a second either side, beyond those six
};

Bends bends(const std::vector<float>& wave, int rate)
{
    Bends result;
    std::vector<float> body;
    for (std::size_t at = 100; at + 100 < wave.size(); ++at) {
        body.push_back(bend(wave, at));
    }
    std::sort(body.begin(), body.end());
    result.usual = body[body.size() * 999 / 1000];
    for (std::size_t at = wave.size() - 6; at != 6; at = (at + 1) % wave.size()) {
        result.seam = std::max(result.seam, bend(wave, at));
    }
    for (auto away = std::size_t{7}; away <= static_cast<std::size_t>(rate / 10); ++away) {
        result.around = std::max({result.around, bend(wave, away), bend(wave, wave.size() - away)});
    }
    return result;
}

// The RMS of `count` samples from `from` on, the loop read round.
double rms(const std::vector<float>& wave, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double sample = wave[(from + i) % wave.size()];
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

struct GameLoop {
    std::filesystem::path built;
    double seconds = 0;
};

// Every score and effect recipe of the games' sources that loops, with its built sound.
std::vector<GameLoop> gameLoops()
{
    namespace fs = std::filesystem;
    std::vector<GameLoop> loops;
    for (const auto& entry : fs::recursive_directory_iterator(MQ_CONTENT_SOURCE)) {
        fs::path source = entry.path();
        if (source.extension() != ".abc" && source.extension() != ".sfx") {
            continue;
        }
        std::ifstream in(source);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("%%loop", 0) == 0) {
                GameLoop loop;
                std::istringstream(line.substr(6)) >> loop.seconds;
                loop.built = fs::path(MQ_CONTENT_OUTPUT) / fs::relative(source, MQ_CONTENT_SOURCE);
                loop.built.replace_extension(".mp3");
                loops.push_back(loop);
                break;
            }
        }
    }
    return loops;
}

} // namespace

TEST(ContentBuildLoop, DecodesToItsLoopAndJoinsWithoutATick)
{
    SoundData data;
    std::string path = MQ_SOUND_FIXTURES;
    path += "/drone.mp3";
    std::vector<float> wave = decodeLeft(path, data);
    ASSERT_EQ(data.rate, 44100);
    // the score's "%%loop 2": two seconds to the sample
    ASSERT_EQ(wave.size(), 88200u);

    Bends found = bends(wave, data.rate);
    EXPECT_GT(found.usual, 0.0005f) << "the strings should sound across the seam";
    EXPECT_LE(found.seam, 2 * found.usual)
        << "the seam bends the wave " << found.seam / found.usual << " times as sharply as the music";
}

TEST(GameLoops, EachDecodesToItsLoopAndSoundsOnAcrossItsSeamWithoutATick)
{
    std::vector<GameLoop> loops = gameLoops();
    ASSERT_FALSE(loops.empty());
    for (const GameLoop& loop : loops) {
        SCOPED_TRACE(loop.built.string());
        SoundData data;
        std::vector<float> wave = decodeLeft(loop.built, data);
        ASSERT_EQ(wave.size(), static_cast<std::size_t>(std::lround(loop.seconds * data.rate)));

        // (a loop of noise, or one with a beat on its downbeat, bends sharply all through: the seam is
        // measured against what sounds around it)
        Bends found = bends(wave, data.rate);
        EXPECT_LE(found.seam, 2 * found.around)
            << "the seam bends the wave " << found.seam / found.around << " times as sharply as the sound around it";
        auto tenth = static_cast<std::size_t>(data.rate / 10);
        double whole = rms(wave, 0, wave.size());
        double before = rms(wave, wave.size() - tenth, tenth);
        double after = rms(wave, 0, tenth);
        EXPECT_GE(std::min(before, after), whole / 10)
            << "the tenth of a second before the seam is " << 20 * std::log10(whole / before)
            << " dB under the whole loop, the tenth after it " << 20 * std::log10(whole / after) << " dB";
    }
}
