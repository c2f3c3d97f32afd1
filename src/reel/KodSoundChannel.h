#pragma once
// One named sound channel of the story stage: one sound at a time, played once or looping, with a volume
// that can glide. Every volume it sets is scaled by the engine's volume factor.

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/tween/Tween.h"
#include "tkit/sound/QoSound.h"

#include <string>

namespace reel {

using runtime::core::Ref;

class KodSoundChannel : public runtime::core::Object {
public:
    // A looping sound plays this many times over: for good.
    static constexpr int kEndless = 2147483647;

    explicit KodSoundChannel(std::string name = {});

    // The channel's name in scripts.
    std::string channel;
    // The sound held, or none; a sound that has ended stays held until the next play or stop.
    Ref<tkit::sound::QoSound> sound;
    // The running volume glide, or none.
    Ref<runtime::tween::Tween> tween;

    // The "para" of a playSound command. When the sound "snd" is playing here already only its volume
    // glides, to "volume" over "transTime" seconds; otherwise the held sound stops and "snd" starts at
    // "volume", endlessly when "loop" is true or not 0. Without "transTime" the volume changes at once.
    // Throws, changing nothing, when "snd" or "volume" is missing or there is no such sound.
    void play(const runtime::core::Value& para);
    // The "para" of a setSoundVolume command: the held sound's volume glides from where it is to
    // "volume" over "transTime" seconds, ending an earlier glide. A channel that holds nothing has nothing
    // to tune, and stays as it is.
    void setVolume(const runtime::core::Value& para);
    // Ends a glide, stops the held sound and drops it.
    void stop();
    // Nothing: a channel keeps nothing from one story to the next that stop has not ended.
    void reset() {}

private:
    void glide(double volume, double seconds);
    void endGlide();
};

} // namespace reel
