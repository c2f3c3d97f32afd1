#pragma once
// A named, playable sound that counts its own passes, can be paused and resumed, keeps its own volume and
// pan for every pass, and sends "soundComplete" when its last pass ends by itself. A streamed sound whose
// file fails to load while a pass waits for it ends stopped and passes on the runtime's error event.

#include "runtime/audio/SoundTransform.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/tween/Tweenable.h"

#include <optional>
#include <string>
#include <string_view>

namespace runtime::audio {
class Sound;
class SoundChannel;
} // namespace runtime::audio

namespace tkit::sound {

using runtime::core::Ref;

class QoSound : public runtime::core::EventDispatcher, public runtime::tween::Tweenable {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr int STATUS_STOPPED = 0;
    static constexpr int STATUS_PLAYING = 1;
    static constexpr int STATUS_PAUSED = 2;
    // The start position that means "where the sound was left".
    static constexpr int STORED_POSITION = -1;

    QoSound(std::string name, Ref<runtime::audio::Sound> sound);

    // Plays `loops` passes in all (at least one); the first from `startTime`, or from the stored start
    // position when it is -1, the others from 0. A playing or paused sound is stopped first.
    void play(int loops = 1, int startTime = STORED_POSITION);
    // Only while playing: keeps the position for continu() and drops the channel.
    void pause();
    // Only while paused: a new pass from the stored position, with the remaining passes.
    void continu();
    // Only while playing or paused: back to the start, no passes left, no "soundComplete".
    void stop();

    double volume() const { return transform_.volume; }
    void setVolume(double value);
    // The same property under the name that fades use.
    double vol() const { return volume(); }
    void setVol(double value) { setVolume(value); }
    double pan() const { return transform_.pan; }
    void setPan(double value);
    // The playing channel's position; 0 when no channel plays.
    int position() const;
    // Playing: restarts there with the remaining passes; otherwise where the next start or resume begins.
    void setPosition(int ms);
    double length() const;
    // Playing: restarts there; otherwise leaves the sound paused there, so that continu() starts it there.
    void setstartPosition(int ms);
    // setstartPosition at the fraction (0 to 1) of the length.
    void setProcess(double fraction);

    const std::string& name() const { return name_; }
    const Ref<runtime::audio::Sound>& sound() const { return sound_; }
    int loops() const { return loops_; }
    int startPosition() const { return startPosition_; }
    int status() const { return status_; }
    // The channel of the pass that plays; none while stopped or paused, or when no channel was free.
    const Ref<runtime::audio::SoundChannel>& channel() const { return channel_; }

    std::optional<runtime::tween::Accessor> tweenProperty(std::string_view property) const override;

private:
    // One pass from `ms`; without a free channel the sound is still marked playing.
    void startPass(int ms);
    void dropChannel();
    // Gives the playing channel the kept volume and pan.
    void applyTransform();
    void passEnded(runtime::core::Event& event);
    // Follows the load of a streamed sound while a pass waits for its bytes.
    void watchLoad(bool watch);
    void loadEnded(runtime::core::Event& event);

    std::string name_;
    Ref<runtime::audio::Sound> sound_;
    Ref<runtime::audio::SoundChannel> channel_;
    runtime::audio::SoundTransform transform_;
    int loops_ = 0;
    int startPosition_ = 0;
    int status_ = STATUS_STOPPED;
};

} // namespace tkit::sound
