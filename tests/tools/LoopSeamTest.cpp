// A looping tune from the content build, decoded as the game decodes it: exactly its loop long, and its
// end runs into its start as smoothly as the music runs anywhere else. The score holds low strings across
// the seam, so a fold that leaves part of the tail out, or an encoding that rings at the file's two ends,
// shows there as a bend in the wave that the music has nowhere else.

#include "runtime/audio/Decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace runtime::audio;

namespace {

std::vector<float> decodeLeft(const std::string& path, SoundData& data)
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

    std::vector<float> body;
    for (std::size_t at = 100; at + 100 < wave.size(); ++at) {
        body.push_back(bend(wave, at));
    }
    std::sort(body.begin(), body.end());
    float usual = body[body.size() * 999 / 1000];
    float seam = 0;
    for (std::size_t at = wave.size() - 6; at != 6; at = (at + 1) % wave.size()) {
        seam = std::max(seam, bend(wave, at));
    }
    EXPECT_GT(usual, 0.0005f) << "the strings should sound across the seam";
    EXPECT_LE(seam, 2 * usual) << "the seam bends the wave " << seam / usual << " times as sharply as the music";
}
