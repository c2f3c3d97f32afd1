#pragma once
// Decodes MPEG audio from memory, sample-exactly: the encoder's delay and padding are cut, so a loop
// joins without a gap, and a seek lands on the very frame asked for.

#include "runtime/audio/Decoder.h"

#include <memory>

namespace runtime::audio {

class Mp3Decoder final : public Decoder {
public:
    explicit Mp3Decoder(const SoundData& data);
    ~Mp3Decoder() override;

    std::size_t read(float* out, std::size_t frames) override;
    bool seek(std::int64_t frame) override;

    // Reads the whole stream's frame headers (no decoding) for its exact length; a stream shorter than its
    // own header says is cut short.
    static SoundData probe(std::shared_ptr<const SoundData::Bytes> bytes);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

} // namespace runtime::audio
