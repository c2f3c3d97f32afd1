/*
 * Checks that probing and decoding agree: probe() reads format, rate, channels and length from the
 * bytes, open() turns that result into a decoder, and read() and seek() must then match the stated
 * figures. Good input comes from fixture files and from small WAVE files made in memory; damaged
 * or foreign bytes must already fail in probe().
 */
#include "runtime/audio/Decoder.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace runtime::audio;
using audiotest::fixture;

namespace {

// A file that cannot be opened gives an empty buffer, not an error here; probe() then refuses it.
std::shared_ptr<const SoundData::Bytes> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<const SoundData::Bytes>(
        std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// read() counts in frames, not in samples, hence the factor channels for the block and for what is
// kept of it. A result of 0 marks the end.
std::vector<float> readAll(Decoder& decoder, int channels)
{
    std::vector<float> all;
    std::vector<float> block(1000 * static_cast<std::size_t>(channels));
    while (std::size_t got = decoder.read(block.data(), 1000)) {
        all.insert(all.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got * channels));
    }
    return all;
}

SoundData::Bytes pcm(int encoding, int bits, int channels, const SoundData::Bytes& data)
{
    return audiotest::riff(encoding, bits, channels, 8000, data);
}

} // namespace

// Gapless loops and exact starts rest on this: the stated length is what decoding gives, and a seek
// lands on the very sample that reading through reaches.
TEST(AudioDecoder, Mp3LengthIsExactAndSeeksLandOnTheSample)
{
    struct Case {
        const char* file;
        int rate;
        std::int64_t frames;
    };
    for (const Case& c : {Case{"tone441.mp3", 44100, 44100}, Case{"tone22k.mp3", 22050, 11025}}) {
        SCOPED_TRACE(c.file);
        SoundData data = Decoder::probe(readFile(fixture(c.file)));
        EXPECT_EQ(data.format, SoundData::Format::Mp3);
        EXPECT_EQ(data.rate, c.rate);
        EXPECT_EQ(data.channels, 1);
        EXPECT_EQ(data.frames, c.frames);

        auto decoder = Decoder::open(data);
        std::vector<float> all = readAll(*decoder, 1);
        ASSERT_EQ(static_cast<std::int64_t>(all.size()), c.frames);
        // The decoder stands at the end after readAll(), so the first seek goes back and the
        // others go forward, each from just behind the sample read before.
        for (std::int64_t at : {std::int64_t{1}, std::int64_t{577}, std::int64_t{5000}, c.frames - 3}) {
            ASSERT_TRUE(decoder->seek(at));
            float sample = 0;
            ASSERT_EQ(decoder->read(&sample, 1), 1U);
            // Within decoder rounding; a neighbouring sample of these tones differs by 0.04 or more.
            EXPECT_NEAR(sample, all[static_cast<std::size_t>(at)], 1e-4) << "at " << at;
        }
    }
}

TEST(AudioDecoder, WavEncodingsDecodeToTheirLevels)
{
    struct Case {
        const char* name;
        int encoding;
        int bits;
        std::vector<std::uint8_t> bytes; // one mono frame
        float expected;
    };
    // Samples are little-endian. 8-bit ones are unsigned around 128: (192 - 128) / 128 = 0.5. The
    // wider integers are signed: 0xC000 is -16384, and -16384 / 32768 = -0.5.
    const std::vector<Case> cases = {
        {"8-bit", 1, 8, {0xC0}, 0.5F},
        {"16-bit", 1, 16, {0x00, 0xC0}, -0.5F},
        {"24-bit", 1, 24, {0x00, 0x00, 0x40}, 0.5F},
        {"32-bit", 1, 32, {0x00, 0x00, 0x00, 0xC0}, -0.5F},
        {"float", 3, 32, {0x00, 0x00, 0x00, 0x3F}, 0.5F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundData data = Decoder::probe(std::make_shared<const SoundData::Bytes>(pcm(c.encoding, c.bits, 1, c.bytes)));
        EXPECT_EQ(data.format, SoundData::Format::Wav);
        EXPECT_EQ(data.frames, 1);
        auto decoder = Decoder::open(data);
        float sample = 0;
        // More frames are asked for than the file holds, so the result must be the number
        // delivered.
        ASSERT_EQ(decoder->read(&sample, 4), 1U);
        EXPECT_FLOAT_EQ(sample, c.expected);
    }
}

TEST(AudioDecoder, RefusesWhatIsNoSound)
{
    auto mp3 = readFile(fixture("tone441.mp3"));
    // The beginning is intact and still looks like an MP3; only the missing rest gives it away.
    SoundData::Bytes cutMp3(mp3->begin(), mp3->begin() + static_cast<std::ptrdiff_t>(mp3->size() * 2 / 5));
    SoundData::Bytes cutWav = pcm(1, 16, 1, {1, 2, 3, 4});
    // The header goes on stating four data bytes while two are left. These still make a whole
    // 16-bit frame, so the refusal must come from comparing the lengths.
    cutWav.resize(cutWav.size() - 2);
    SoundData::Bytes text(300, 'a');
    SoundData::Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    SoundData::Bytes riffOnly = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};

    struct Case {
        const char* name;
        SoundData::Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"cut MP3", cutMp3},
        {"cut WAVE", cutWav},
        {"12-bit WAVE", pcm(1, 12, 1, {0, 0})},
        {"WAVE without data", riffOnly},
        {"text", text},
        {"PNG", png},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Decoder::probe(std::make_shared<const SoundData::Bytes>(c.bytes)), DecodeError);
    }
}
