/*
 * Plays a sound by pulling: mixInto() cuts the block to the voice's own span, has prepare() decode
 * what those frames need, then resamples from the window and adds the result under gliding gains.
 * Source positions count on through the passes without a break, and only decodeUpTo() turns them
 * back into frames of the sound. A voice is over when its span has passed, its fade has reached
 * silence or decoding has thrown.
 */
#include "runtime/audio/Voice.h"

#include <algorithm>
#include <exception>

namespace runtime::audio {

namespace {

// The largest change of a gain per output frame: a swing from 0 to 1 takes the whole ramp, a
// smaller change proportionally less.
constexpr float kRampStep = 1.0F / static_cast<float>(Voice::kRampFrames);
// Frames decoded per call: one MPEG frame or so, so a voice never runs far ahead of the mix.
constexpr std::int64_t kDecodeChunk = 1152;

float glide(float value, float target) { return value + std::clamp(target - value, -kRampStep, kRampStep); }

} // namespace

Voice::Voice(Spec spec, int outputRate)
    : spec_(std::move(spec))
    , outputRate_(outputRate)
    , left_(spec_.left)
    , right_(spec_.right)
    , targetLeft_(spec_.left)
    , targetRight_(spec_.right)
{
    // A start at or past the end leaves a pass length of 0 and so no output frames; mixInto() then
    // returns before decodeUpTo() could divide by that length.
    spec_.startSource = std::clamp<std::int64_t>(spec_.startSource, 0, spec_.data.frames);
    spec_.passes = std::max(1, spec_.passes);
    passLength_ = spec_.data.frames - spec_.startSource;
    sourceFrames_ = sourceFrames(passLength_, spec_.passes);
    outputFrames_ = outputFrames(sourceFrames_, spec_.data.rate, outputRate_);
}

// Rounds up: 100 frames at 48000 last 92 frames at 44100, as frame 91 plays position 99.05 and
// frame 92 would lie past the end at 100.1.
std::int64_t Voice::outputFrames(std::int64_t sourceFrames, int sourceRate, int outputRate)
{
    if (sourceFrames <= 0 || sourceRate <= 0) {
        return 0;
    }
    // Output frame k plays source position k * sourceRate / outputRate; the last one starts before the end.
    return (sourceFrames * outputRate + sourceRate - 1) / sourceRate;
}

std::int64_t Voice::sourceFrames(std::int64_t passLength, int passes)
{
    passes = std::max(1, passes);
    // Compares by division, as the product itself could overflow before it was capped.
    if (passLength > 0 && passes > kMaxFrames / passLength) {
        return kMaxFrames;
    }
    return std::max<std::int64_t>(0, passLength) * passes;
}

void Voice::setGains(float left, float right)
{
    // Once a release has begun, new gains are ignored; they would pull the fade away from silence
    // and the voice would not end by it.
    if (!releasing_) {
        targetLeft_ = left;
        targetRight_ = right;
    }
}

void Voice::release()
{
    releasing_ = true;
    targetLeft_ = 0;
    targetRight_ = 0;
    if (!begun_) {
        ended_ = true;
    }
}

std::int64_t Voice::sourceIndex(std::int64_t outputIndex) const { return outputIndex * spec_.data.rate / outputRate_; }

void Voice::mixInto(float* mix, std::int64_t blockStart, std::size_t frames)
{
    std::int64_t from = std::max(blockStart, spec_.startFrame);
    std::int64_t to = std::min(blockStart + static_cast<std::int64_t>(frames), endFrame());
    if (ended_ || from >= to) {
        return;
    }
    try {
        // Interpolation needs one source frame before the position and two after it. At 22050 into
        // 44100, output frames 0 to 511 fall on source frames 0 to 255, so -1 to 257 is asked for
        // and prepare() clamps it to the sound.
        prepare(sourceIndex(from - spec_.startFrame) - 1, sourceIndex(to - 1 - spec_.startFrame) + 2);
    } catch (const std::exception& error) {
        failure_ = error.what();
        ended_ = true;
        return;
    }
    begun_ = true;
    const bool stereo = spec_.data.channels == 2;
    const std::int64_t rate = spec_.data.rate;
    for (std::int64_t frame = from; frame < to; ++frame) {
        std::int64_t position = (frame - spec_.startFrame) * rate;
        std::int64_t index = position / outputRate_;
        std::int64_t remainder = position % outputRate_;
        float l = 0;
        float r = 0;
        // A position right on a source frame needs no interpolation, which is the case throughout
        // when both rates are equal.
        if (remainder == 0) {
            l = at(index, 0);
            r = stereo ? at(index, 1) : l;
        } else {
            float t = static_cast<float>(remainder) / static_cast<float>(outputRate_);
            l = interpolate(index, t, 0);
            r = stereo ? interpolate(index, t, 1) : l;
        }
        left_ = glide(left_, targetLeft_);
        right_ = glide(right_, targetRight_);
        float* out = mix + 2 * (frame - blockStart);
        out[0] += l * left_;
        out[1] += r * right_;
    }
    // Comparing with 0 is exact, because the last step of glide() is the whole remaining
    // difference. The test comes once per block, so the rest of that block is mixed at zero gain.
    if (releasing_ && left_ == 0 && right_ == 0) {
        ended_ = true;
    }
}

float Voice::at(std::int64_t index, int channel) const
{
    // Neighbours beyond either end repeat the edge frame. The clamp matches the one in prepare(),
    // which keeps the index inside the window.
    index = std::clamp<std::int64_t>(index, 0, sourceFrames_ - 1);
    return window_[static_cast<std::size_t>((index - windowStart_) * spec_.data.channels + channel)];
}

// Catmull-Rom through the four source frames around the position.
float Voice::interpolate(std::int64_t index, float t, int channel) const
{
    // The curve passes through p1 and p2 but may rise above them: 0, 1, 1, 0 at t = 0.5 gives
    // 1.125.
    float p0 = at(index - 1, channel);
    float p1 = at(index, channel);
    float p2 = at(index + 1, channel);
    float p3 = at(index + 2, channel);
    float a = -0.5F * p0 + 1.5F * p1 - 1.5F * p2 + 0.5F * p3;
    float b = p0 - 2.5F * p1 + 2.0F * p2 - 0.5F * p3;
    float c = -0.5F * p0 + 0.5F * p2;
    return ((a * t + b) * t + c) * t + p1;
}

void Voice::prepare(std::int64_t low, std::int64_t high)
{
    low = std::clamp<std::int64_t>(low, 0, sourceFrames_ - 1);
    high = std::clamp<std::int64_t>(high, 0, sourceFrames_ - 1);
    if (!decoder_ || low < windowStart_ || low > decodedTo_) {
        // First sound, or a jump (the output was silent for a while): decode from here on.
        reposition(low);
    } else if (low > windowStart_) {
        // Frames from low onwards stay, since successive blocks share neighbours and the decoder
        // has already moved past them.
        auto drop = static_cast<std::size_t>((low - windowStart_) * spec_.data.channels);
        window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(drop));
        windowStart_ = low;
    }
    decodeUpTo(high);
}

void Voice::reposition(std::int64_t index)
{
    if (!decoder_) {
        decoder_ = Decoder::open(spec_.data);
        decoderAt_ = 0;
    }
    // Only the window moves here; decodeUpTo() sees that the decoder stands elsewhere and seeks.
    window_.clear();
    windowStart_ = index;
    decodedTo_ = index;
}

void Voice::decodeUpTo(std::int64_t index)
{
    const auto channels = static_cast<std::size_t>(spec_.data.channels);
    // No chunk crosses the end of a pass. With passes of 4000 frames from source frame 1000,
    // chunks of 1152, 1152, 1152 and 544 are read; position 4000 then maps back to source frame
    // 1000 and causes a seek.
    while (decodedTo_ <= index) {
        std::int64_t inPass = decodedTo_ % passLength_;
        std::int64_t sourceFrame = spec_.startSource + inPass;
        if (decoderAt_ != sourceFrame) {
            decoderAt_ = decoder_->seek(sourceFrame) ? sourceFrame : -1;
        }
        std::int64_t count = std::min(kDecodeChunk, passLength_ - inPass);
        std::size_t old = window_.size();
        window_.resize(old + static_cast<std::size_t>(count) * channels, 0.0F);
        // After a failed seek the chunk keeps the zeros from resize(). The -1 set below makes the
        // next chunk seek again.
        std::size_t got = decoderAt_ < 0 ? 0 : decoder_->read(window_.data() + old, static_cast<std::size_t>(count));
        // A stream that ends early is heard as silence to its stated end, so the timeline stays exact.
        decoderAt_ = got == static_cast<std::size_t>(count) ? decoderAt_ + count : -1;
        decodedTo_ += count;
    }
}

} // namespace runtime::audio
