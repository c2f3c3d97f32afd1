#pragma once
// The one background-music player: one looping track at a time, with volume fades between tracks and on
// pause, resume and stop.

#include "runtime/core/Callback.h"
#include "tkit/utils/core/Singleton.h"

namespace runtime::tween {
class Tween;
}

namespace tkit::sound {

class QoSound;

class BgmPlayer : public utils::core::Singleton {
public:
    using StopCallback = runtime::core::Callback<void()>;

    static constexpr int DEFAULT_DELAY = 500;
    // A track plays this many passes: for as long as anyone listens.
    static constexpr int FOREVER = 2147483647;
    static constexpr int STATUS_STOPPED = 0;
    static constexpr int STATUS_PLAYING = 1;
    static constexpr int STATUS_PAUSED = 2;

    static Ref<BgmPlayer> getInstance() { return getInstanceOrCreate<BgmPlayer>(); }

    // Switches the music to the track, fading the current one out first; `onStop` replaces the stop
    // callback. A paused player drops its track and plays the new one.
    void play(const Ref<QoSound>& sound = nullptr, const StopCallback& onStop = nullptr);
    // Fades the track out and pauses it.
    void pause();
    // Resumes a paused track, or one fading out for a pause, with a fade-in; otherwise changes nothing.
    void continu();
    // Fades the track out, stops it and then calls `onStop` once.
    void stop(const StopCallback& onStop = nullptr);

    bool playing() const { return status_ == STATUS_PLAYING; }
    void setDelay(int ms) { delay_ = ms; }
    int delay() const { return delay_; }
    double volume() const { return volume_; }
    // Also sets the current track's volume at once; a running fade keeps its target.
    void setVolume(double value);

    int status() const { return status_; }
    const Ref<QoSound>& mysound() const { return mysound_; }
    const StopCallback& onStop() const { return onStop_; }

private:
    enum class Fade { None, In, ForSwitch, ForPause, ForStop };

    void killFade();
    void fadeIn();
    void fadeOut(Fade purpose);
    void fadeEnded();
    void switchToNext();
    void stopStep();

    int delay_ = DEFAULT_DELAY;
    Ref<QoSound> mysound_;
    Ref<QoSound> next_;
    int status_ = STATUS_STOPPED;
    double volume_ = 1;
    StopCallback onStop_;
    Ref<runtime::tween::Tween> fade_;
    Fade fading_ = Fade::None;
};

} // namespace tkit::sound
