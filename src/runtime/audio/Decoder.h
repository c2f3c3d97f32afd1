#pragma once
// Turns the bytes of a sound into float frames, from any frame on. Each playing voice has its own.

#include "runtime/audio/SoundData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace runtime::audio {

// Why bytes are no sound that we play: not MP3 or WAV, damaged, cut short or too large.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Decoder {
public:
    // Larger sounds are refused: no tune of ours comes near it, and a file that does is a mistake.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20U;

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    virtual ~Decoder() = default;

    // Reads up to `frames` interleaved frames into out; fewer only at the end of the sound.
    virtual std::size_t read(float* out, std::size_t frames) = 0;
    // Moves to a frame counted from the start; false when that fails.
    virtual bool seek(std::int64_t frame) = 0;

    // Checks the bytes and describes them; throws DecodeError with the reason when they don't serve.
    static SoundData probe(std::shared_ptr<const SoundData::Bytes> bytes);
    // A decoder at the first frame of probed data; throws DecodeError.
    static std::unique_ptr<Decoder> open(const SoundData& data);
};

} // namespace runtime::audio
