/*
 * Chooses the decoder for a sound: probe examines the bytes and describes them as SoundData, and
 * open later goes by the format recorded there without examining them again.
 */
#include "runtime/audio/Decoder.h"

#include "runtime/audio/Mp3Decoder.h"
#include "runtime/audio/WavDecoder.h"

namespace runtime::audio {

SoundData Decoder::probe(std::shared_ptr<const SoundData::Bytes> bytes)
{
    if (!bytes || bytes->empty()) {
        throw DecodeError("the sound is empty");
    }
    if (bytes->size() > kMaxBytes) {
        throw DecodeError("the sound is too large");
    }
    // Whatever is not recognised as WAV goes to the MP3 probe.
    if (WavDecoder::recognises(*bytes)) {
        return WavDecoder::probe(std::move(bytes));
    }
    return Mp3Decoder::probe(std::move(bytes));
}

std::unique_ptr<Decoder> Decoder::open(const SoundData& data)
{
    if (data.format == SoundData::Format::Wav) {
        return std::make_unique<WavDecoder>(data);
    }
    return std::make_unique<Mp3Decoder>(data);
}

} // namespace runtime::audio
