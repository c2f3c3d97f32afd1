#include "tkit/sound/BgmPlayer.h"

#include "runtime/core/Log.h"
#include "runtime/tween/Tween.h"
#include "tkit/sound/QoSound.h"

#include <string>

namespace tkit::sound {

namespace {

constexpr double kMsPerSecond = 1000.0;

} // namespace

void BgmPlayer::play(const Ref<QoSound>& sound, const StopCallback& onStop)
{
    if (!sound) {
        runtime::core::trace("[BgmPlayer]播放了为空的BGM!");
        return;
    }
    runtime::core::trace("播放了BGM" + std::to_string(status_));
    onStop_ = onStop;
    killFade();
    if (status_ == STATUS_PAUSED) {
        // Music switched back on plays the new track and stays playing.
        mysound_->stop();
        mysound_.reset();
        status_ = STATUS_STOPPED;
    }
    if (status_ == STATUS_STOPPED) {
        status_ = STATUS_PLAYING;
        mysound_ = sound;
        mysound_->setVolume(0);
        mysound_->play(FOREVER);
        fadeIn();
        return;
    }
    next_ = sound;
    fadeOut(Fade::ForSwitch);
}

void BgmPlayer::pause()
{
    killFade();
    if (status_ == STATUS_PLAYING) {
        fadeOut(Fade::ForPause);
    }
}

void BgmPlayer::continu()
{
    // Only a pause, done or fading out, has anything to resume; a fade-in, a switch or a stop under way
    // goes on, so that the music neither sticks at a part level nor loses the track or the stop asked for.
    if (status_ == STATUS_PAUSED) {
        killFade();
        status_ = STATUS_PLAYING;
        mysound_->continu();
        fadeIn();
    } else if (fading_ == Fade::ForPause) {
        killFade();
        fadeIn();
    }
}

void BgmPlayer::stop(const StopCallback& onStop)
{
    runtime::core::trace("开始了停止BGM" + std::to_string(status_));
    killFade();
    onStop_ = onStop;
    if (status_ == STATUS_PLAYING) {
        // A stop under way keeps its caller alive until it has been told.
        onStop_ = onStop_.owning();
        fadeOut(Fade::ForStop);
    } else if (status_ == STATUS_PAUSED) {
        stopStep();
    }
}

void BgmPlayer::setVolume(double value)
{
    volume_ = value;
    if (mysound_) {
        mysound_->setVolume(value);
    }
}

void BgmPlayer::killFade()
{
    if (fade_) {
        fade_->kill();
        fade_.reset();
    }
    fading_ = Fade::None;
    // A switch or a stop that no fade leads to any more is off: its caller is no longer kept for it.
    next_.reset();
    onStop_ = onStop_.weak();
}

void BgmPlayer::fadeIn()
{
    fading_ = Fade::In;
    fade_ = runtime::tween::Tween::to(mysound_, delay_ / kMsPerSecond, {{"vol", volume_}},
        runtime::tween::TweenOptions().onComplete({this, &BgmPlayer::fadeEnded}));
}

void BgmPlayer::fadeOut(Fade purpose)
{
    // The level falls at one rate, so a track already partly faded needs only part of the time. With the
    // player silent the fade still ends, at once.
    const double share = volume_ > 0 ? mysound_->volume() / volume_ : 0.0;
    fading_ = purpose;
    fade_ = runtime::tween::Tween::to(mysound_, share * delay_ / kMsPerSecond, {{"vol", 0}},
        runtime::tween::TweenOptions().onComplete({this, &BgmPlayer::fadeEnded}));
}

void BgmPlayer::fadeEnded()
{
    const Fade purpose = fading_;
    fade_.reset();
    fading_ = Fade::None;
    switch (purpose) {
    case Fade::ForSwitch:
        switchToNext();
        break;
    case Fade::ForPause:
        mysound_->pause();
        status_ = STATUS_PAUSED;
        break;
    case Fade::ForStop:
        stopStep();
        break;
    case Fade::In:
    case Fade::None:
        break;
    }
}

void BgmPlayer::switchToNext()
{
    runtime::core::trace("停止了第一个BGM，开始播放下一个BGM");
    Ref<QoSound> next = std::move(next_);
    const StopCallback onStop = onStop_;
    mysound_->stop();
    status_ = STATUS_STOPPED;
    play(next, onStop);
}

void BgmPlayer::stopStep()
{
    runtime::core::trace("停止了一个BGM");
    mysound_->stop();
    mysound_.reset();
    status_ = STATUS_STOPPED;
    if (!onStop_.empty()) {
        const StopCallback onStop = std::move(onStop_);
        onStop_ = nullptr;
        onStop();
    }
}

} // namespace tkit::sound
