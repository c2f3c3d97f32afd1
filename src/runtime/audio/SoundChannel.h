#pragma once
// One play of a sound. It sends "soundComplete" when the play ends by itself, never after stop(). While it
// plays, the mixer holds it and it holds its listeners' receivers, so a play that nobody keeps still
// reports its end.

#include "runtime/audio/MixEngine.h"
#include "runtime/audio/SoundTransform.h"
#include "runtime/core/EventDispatcher.h"

#include <cstdint>

namespace runtime::audio {

class Sound;

class SoundChannel : public core::EventDispatcher {
public:
    SoundChannel(core::Ref<Sound> sound, double startMs, int passes, const SoundTransform& transform);

    // Milliseconds into the sound: where the current pass is; where it was stopped; the end once ended.
    double position() const;
    // Ends the play at once (with a fade of a few milliseconds) and without "soundComplete". After the
    // play has completed it does nothing: the last moments still sound out.
    void stop();
    const SoundTransform& soundTransform() const { return transform_; }
    // Takes effect at once, gliding over a few milliseconds.
    void setSoundTransform(const SoundTransform& transform);

    const core::Ref<Sound>& sound() const { return sound_; }
    // True from play until the end is reported or the channel is stopped.
    bool isPlaying() const;

private:
    friend class Mixer;
    enum class State { Waiting, Playing, Finishing, Ended, Stopped };

    double positionAt(std::int64_t head) const;
    double msOf(std::int64_t sourceFrame) const;
    void holdListeners(bool hold) { setOwnsListeners(hold); }

    core::Ref<Sound> sound_;
    double startMs_;
    int passes_;
    SoundTransform transform_;
    State state_ = State::Waiting;
    MixEngine::VoiceId voice_ = 0;
    int rate_ = 0;
    std::int64_t startFrame_ = 0;
    std::int64_t endFrame_ = 0;
    std::int64_t startSource_ = 0;
    std::int64_t passLength_ = 0;
    std::int64_t sourceFrames_ = 0;
    double stoppedAt_ = 0;
};

} // namespace runtime::audio
