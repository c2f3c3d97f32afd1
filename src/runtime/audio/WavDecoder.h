#pragma once
// Decodes uncompressed RIFF WAVE sound (8, 16, 24 or 32-bit integers, or 32-bit floats; mono or stereo).

#include "runtime/audio/Decoder.h"

namespace runtime::audio {

class WavDecoder final : public Decoder {
public:
    explicit WavDecoder(const SoundData& data);

    std::size_t read(float* out, std::size_t frames) override;
    bool seek(std::int64_t frame) override;

    // True when the bytes begin as a WAVE file does (whether or not the rest is sound).
    static bool recognises(const SoundData::Bytes& bytes);
    static SoundData probe(std::shared_ptr<const SoundData::Bytes> bytes);

private:
    struct Layout {
        int encoding = 0;
        int bits = 0;
        int channels = 0;
        int rate = 0;
        std::size_t dataOffset = 0;
        std::int64_t frames = 0;
    };
    static Layout parse(const SoundData::Bytes& bytes);
    float sample(std::size_t offset) const;

    std::shared_ptr<const SoundData::Bytes> bytes_;
    Layout layout_;
    std::int64_t position_ = 0;
};

} // namespace runtime::audio
