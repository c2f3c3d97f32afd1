#pragma once
// A checked sound held in memory: its encoded bytes and the format found in them. The bytes are shared
// and never change, so the audio thread may decode them while the game thread holds the same data.

#include <cstdint>
#include <memory>
#include <vector>

namespace runtime::audio {

struct SoundData {
    enum class Format { Mp3, Wav };
    using Bytes = std::vector<std::uint8_t>;

    std::shared_ptr<const Bytes> bytes;
    Format format = Format::Mp3;
    int rate = 0;
    int channels = 0;
    // Frames (one sample per channel) in the whole sound, exact: decoding gives this many.
    std::int64_t frames = 0;

    double lengthMs() const { return rate > 0 ? static_cast<double>(frames) * 1000.0 / rate : 0.0; }
};

} // namespace runtime::audio
