/*
 * Walks the chunks of a WAVE file to find its format and samples, then turns the samples into
 * floats on demand. Both probe() and the constructor go through parse(), so a decoder relies on
 * the same checks that let the sound in. After that, read() and seek() share just a frame
 * position, and the bytes are never copied or changed.
 */
#include "runtime/audio/WavDecoder.h"

#include <cstring>
#include <string_view>

namespace runtime::audio {

namespace {

constexpr int kIntegerPcm = 1;
constexpr int kFloatPcm = 3;
constexpr int kExtensible = 0xFFFE;
constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatMinimum = 16;
constexpr std::size_t kExtensibleFormatOffset = 24;
constexpr int kMaxRate = 384000;

// Lowest byte first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. It checks no bounds, so
// callers must know that the bytes exist; count may be at most 4.
std::uint32_t little(const SoundData::Bytes& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8U) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool tagAt(const SoundData::Bytes& bytes, std::size_t at, std::string_view tag)
{
    // The length is tested first, so a file shorter than the tag gives false rather than a read
    // past its end.
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

} // namespace

bool WavDecoder::recognises(const SoundData::Bytes& bytes)
{
    return tagAt(bytes, 0, "RIFF") && tagAt(bytes, 8, "WAVE");
}

WavDecoder::Layout WavDecoder::parse(const SoundData::Bytes& bytes)
{
    Layout layout;
    bool haveFormat = false;
    std::size_t at = kRiffHeader;
    while (at + kChunkHeader <= bytes.size()) {
        std::size_t size = little(bytes, at + 4, 4);
        std::size_t body = at + kChunkHeader;
        if (tagAt(bytes, at, "fmt ")) {
            if (size < kFormatMinimum || body + size > bytes.size()) {
                throw DecodeError("the WAVE format chunk is damaged");
            }
            layout.encoding = static_cast<int>(little(bytes, body, 2));
            layout.channels = static_cast<int>(little(bytes, body + 2, 2));
            // A stored rate too large for an int turns negative here and is refused with the other
            // bad rates below.
            layout.rate = static_cast<int>(little(bytes, body + 4, 4));
            layout.bits = static_cast<int>(little(bytes, body + 14, 2));
            // An extensible header keeps its real encoding further in, in the first two bytes of a
            // later field. If the chunk is too short to hold it, the encoding stays as it is and
            // is refused at the data chunk.
            if (layout.encoding == kExtensible && size >= kExtensibleFormatOffset + 2) {
                layout.encoding = static_cast<int>(little(bytes, body + kExtensibleFormatOffset, 2));
            }
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            // The frame size comes from the format, so without it the data could not be measured.
            if (!haveFormat) {
                throw DecodeError("the WAVE data comes before its format");
            }
            if (body + size > bytes.size()) {
                throw DecodeError("the WAVE data is cut short");
            }
            bool integer = layout.encoding == kIntegerPcm &&
                (layout.bits == 8 || layout.bits == 16 || layout.bits == 24 || layout.bits == 32);
            bool floating = layout.encoding == kFloatPcm && layout.bits == 32;
            // This has to come before the division below: with at least one channel and 8 bits,
            // the frame size cannot be 0.
            if ((!integer && !floating) || layout.channels < 1 || layout.channels > 2 || layout.rate <= 0 ||
                layout.rate > kMaxRate) {
                throw DecodeError("the WAVE encoding is not one we play");
            }
            layout.dataOffset = body;
            // 176400 bytes of 16-bit stereo make 44100 frames of 4 bytes. An incomplete frame at
            // the end is dropped.
            layout.frames =
                static_cast<std::int64_t>(size / static_cast<std::size_t>(layout.channels * layout.bits / 8));
            return layout;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: a chunk at
        // 12 with 5 bytes has its body at 20 and the next chunk at 26.
        at = body + size + (size & 1U);
    }
    throw DecodeError("the WAVE file holds no sound");
}

SoundData WavDecoder::probe(std::shared_ptr<const SoundData::Bytes> bytes)
{
    Layout layout = parse(*bytes);
    // A data chunk smaller than one frame passes parse() with 0 frames, so it is turned away here.
    if (layout.frames <= 0) {
        throw DecodeError("the WAVE file holds no sound");
    }
    SoundData data;
    data.bytes = std::move(bytes);
    data.format = SoundData::Format::Wav;
    data.rate = layout.rate;
    data.channels = layout.channels;
    data.frames = layout.frames;
    return data;
}

// bytes_ must stay declared before layout_, because members are initialised in that order and
// parse() reads through bytes_.
WavDecoder::WavDecoder(const SoundData& data)
    : bytes_(data.bytes)
    , layout_(parse(*bytes_))
{
}

float WavDecoder::sample(std::size_t offset) const
{
    const SoundData::Bytes& b = *bytes_;
    switch (layout_.bits) {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // about 0.992.
        return (static_cast<float>(b[offset]) - 128.0F) / 128.0F;
    case 16:
        // The cast to 16 signed bits restores the sign: 0x8000 becomes -32768, hence -1.
        return static_cast<float>(static_cast<std::int16_t>(little(b, offset, 2))) / 32768.0F;
    case 24: {
        // Shifted to the top of 32 bits, so the sign comes along.
        auto value = static_cast<std::int32_t>(little(b, offset, 3) << 8U);
        return static_cast<float>(value) / 2147483648.0F;
    }
    default:
        if (layout_.encoding == kFloatPcm) {
            float value = 0;
            std::uint32_t raw = little(b, offset, 4);
            // The bits are copied as they stand, so a float sample keeps its stored value, even
            // outside -1 to 1.
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        return static_cast<float>(static_cast<std::int32_t>(little(b, offset, 4))) / 2147483648.0F;
    }
}

std::size_t WavDecoder::read(float* out, std::size_t frames)
{
    // Asking for more than is left gives a shorter count, and 0 at the end; out needs room for
    // frames times channels floats.
    auto left = static_cast<std::size_t>(std::max<std::int64_t>(0, layout_.frames - position_));
    frames = std::min(frames, left);
    auto sampleBytes = static_cast<std::size_t>(layout_.bits / 8);
    auto channels = static_cast<std::size_t>(layout_.channels);
    std::size_t offset = layout_.dataOffset + static_cast<std::size_t>(position_) * channels * sampleBytes;
    for (std::size_t i = 0; i < frames * channels; ++i) {
        out[i] = sample(offset);
        offset += sampleBytes;
    }
    position_ += static_cast<std::int64_t>(frames);
    return frames;
}

bool WavDecoder::seek(std::int64_t frame)
{
    // The end itself is a valid target, from which read() returns 0. A refused seek leaves the
    // position where it was.
    if (frame < 0 || frame > layout_.frames) {
        return false;
    }
    position_ = frame;
    return true;
}

} // namespace runtime::audio
