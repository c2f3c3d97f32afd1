/*
 * Works out a channel's position from the mixer's timeline, and hands stops and volume changes to
 * the mixer, which keeps the state. Only a playing or finishing channel needs the present frame;
 * in the other states the position is fixed.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"

namespace runtime::audio {

namespace {
constexpr double kMsPerSecond = 1000.0;
}

SoundChannel::SoundChannel(core::Ref<Sound> sound, double startMs, int passes, const SoundTransform& transform)
    : sound_(std::move(sound))
    , startMs_(startMs)
    , passes_(passes)
    , transform_(transform)
{
}

double SoundChannel::position() const
{
    if (state_ == State::Playing || state_ == State::Finishing) {
        return positionAt(Mixer::instance().now());
    }
    return positionAt(0);
}

double SoundChannel::msOf(std::int64_t sourceFrame) const
{
    // The rate is known only once the channel has begun; the check avoids dividing by zero.
    return rate_ > 0 ? static_cast<double>(sourceFrame) * kMsPerSecond / rate_ : 0.0;
}

double SoundChannel::positionAt(std::int64_t head) const
{
    switch (state_) {
    case State::Waiting:
        return startMs_;
    case State::Stopped:
        return stoppedAt_;
    case State::Ended:
        return msOf(startSource_ + passLength_);
    default:
        break;
    }
    // A follower can be placed ahead of the head; until the head arrives it stays at its start.
    std::int64_t elapsed = std::max<std::int64_t>(0, head - startFrame_);
    // Timeline frames to source frames: 44100 at a source rate of 22050 are 22050.
    std::int64_t played = elapsed * rate_ / MixEngine::kRate;
    if (played >= sourceFrames_ || passLength_ <= 0) {
        return msOf(startSource_ + passLength_);
    }
    // With a start at 100 and passes of 1000, 2300 frames played is frame 400, in the third pass.
    return msOf(startSource_ + played % passLength_);
}

void SoundChannel::stop() { Mixer::instance().stop(*this); }

void SoundChannel::setSoundTransform(const SoundTransform& transform)
{
    transform_ = transform;
    Mixer::instance().retransform(*this);
}

bool SoundChannel::isPlaying() const
{
    // Finishing counts as playing, so a channel can still be stopped before its end event goes
    // out.
    return state_ == State::Waiting || state_ == State::Playing || state_ == State::Finishing;
}

} // namespace runtime::audio
