#pragma once
// One sound playing on the mix timeline, on the audio side: it decodes its passes only as the mix reaches
// them, resamples them to the mix rate (4-point cubic interpolation) and adds them into a block with gains
// that glide to new values rather than jump, so that a change of volume does not click.

#include "runtime/audio/Decoder.h"
#include "runtime/audio/SoundData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime::audio {

class Voice {
public:
    // The longest a voice can last, in source frames: far beyond any run, and small enough that products
    // with a sample rate fit in 64 bits.
    static constexpr std::int64_t kMaxFrames = std::int64_t{1} << 40U;
    // Gains reach a new value within this many output frames (10 ms at the mix rate).
    static constexpr int kRampFrames = 441;

    struct Spec {
        SoundData data;
        std::int64_t startFrame = 0;  // timeline frame of the first output frame
        std::int64_t startSource = 0; // source frame where every pass begins
        int passes = 1;
        float left = 1.0F;
        float right = 1.0F;
    };

    Voice(Spec spec, int outputRate);

    std::int64_t startFrame() const { return spec_.startFrame; }
    std::int64_t endFrame() const { return spec_.startFrame + outputFrames_; }
    // Output frames that `sourceFrames` frames at sourceRate last at outputRate.
    static std::int64_t outputFrames(std::int64_t sourceFrames, int sourceRate, int outputRate);
    // Source frames in all of `passes` passes, each `passLength` long, capped at kMaxFrames.
    static std::int64_t sourceFrames(std::int64_t passLength, int passes);

    void setGains(float left, float right);
    // Fades out within a ramp and ends; a voice that has not sounded yet ends at once.
    void release();
    bool releasing() const { return releasing_; }
    bool finished(std::int64_t head) const { return ended_ || head >= endFrame(); }
    // Why the voice stopped early, when it could not decode.
    const std::string& failure() const { return failure_; }

    // Adds this voice into mix, stereo interleaved, for the timeline frames [blockStart, blockStart + frames).
    void mixInto(float* mix, std::int64_t blockStart, std::size_t frames);

private:
    std::int64_t sourceIndex(std::int64_t outputIndex) const;
    // Makes the window hold the source frames [low, high].
    void prepare(std::int64_t low, std::int64_t high);
    void reposition(std::int64_t index);
    void decodeUpTo(std::int64_t index);
    float at(std::int64_t index, int channel) const;
    float interpolate(std::int64_t index, float t, int channel) const;

    Spec spec_;
    int outputRate_;
    std::int64_t passLength_ = 0;
    std::int64_t sourceFrames_ = 0;
    std::int64_t outputFrames_ = 0;

    std::unique_ptr<Decoder> decoder_;
    std::int64_t decoderAt_ = -1; // the source frame the decoder reads next; -1 when unknown
    std::vector<float> window_;   // decoded frames, interleaved, from windowStart_ up to decodedTo_
    std::int64_t windowStart_ = 0;
    std::int64_t decodedTo_ = 0; // in pass-after-pass source frames

    float left_;
    float right_;
    float targetLeft_;
    float targetRight_;
    bool releasing_ = false;
    bool begun_ = false;
    bool ended_ = false;
    std::string failure_;
};

} // namespace runtime::audio
