/*
 * Plays a sound as a chain of single passes, each on a channel of its own. Starting, resuming and
 * seeking all lead to startPass, and passEnded counts a finished pass and starts the next until
 * none is left. The status, the remaining passes and the stored position outlive the channel,
 * which dropChannel takes down on pause, stop and seek. If the sound is still loading when a pass
 * starts, loadEnded turns a failed load into a stop and an error event.
 */
#include "tkit/sound/QoSound.h"

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Event.h"
#include "runtime/io/ErrorEvent.h"

#include <cmath>

namespace tkit::sound {

namespace {

const QoSound& asSound(const runtime::core::Object& target) { return dynamic_cast<const QoSound&>(target); }
QoSound& asSound(runtime::core::Object& target) { return dynamic_cast<QoSound&>(target); }

} // namespace

QoSound::QoSound(std::string name, Ref<runtime::audio::Sound> sound)
    : name_(std::move(name))
    , sound_(std::move(sound))
{
}

void QoSound::play(int loops, int startTime)
{
    if (status_ != STATUS_STOPPED) {
        // The stop must come before loops_ is set, because it clears it. It clears startPosition_
        // too: a sound paused at 3000 and played again without a start time begins at 0.
        stop();
    }
    loops_ = loops <= 0 ? 1 : loops;
    startPass(startTime == STORED_POSITION ? startPosition_ : startTime);
}

void QoSound::pause()
{
    if (status_ != STATUS_PLAYING) {
        return;
    }
    // A sound granted no channel keeps the position it was to start from.
    if (channel_) {
        // Read before the channel is dropped, since position() gives 0 without one.
        startPosition_ = position();
    }
    dropChannel();
    status_ = STATUS_PAUSED;
}

void QoSound::continu()
{
    if (status_ == STATUS_PAUSED) {
        startPass(startPosition_);
    }
}

void QoSound::stop()
{
    if (status_ == STATUS_STOPPED) {
        return;
    }
    status_ = STATUS_STOPPED;
    startPosition_ = 0;
    loops_ = 0;
    dropChannel();
}

void QoSound::setVolume(double value)
{
    transform_.volume = value;
    applyTransform();
}

void QoSound::setPan(double value)
{
    transform_.pan = value;
    applyTransform();
}

void QoSound::applyTransform()
{
    // Without a channel the values wait in transform_, which startPass hands to the next one.
    if (channel_) {
        channel_->setSoundTransform(transform_);
    }
}

int QoSound::position() const { return channel_ ? static_cast<int>(channel_->position()) : 0; }

void QoSound::setPosition(int ms)
{
    if (status_ == STATUS_PLAYING) {
        // The channel is swapped without stop(), which would clear loops_ and with it the passes
        // still due.
        dropChannel();
        startPass(ms);
    } else {
        startPosition_ = ms;
    }
}

double QoSound::length() const { return sound_ ? sound_->length() : 0.0; }

void QoSound::setstartPosition(int ms)
{
    if (status_ == STATUS_PLAYING) {
        setPosition(ms);
        return;
    }
    startPosition_ = ms;
    // A sound that was stopped has loops_ at 0, so continu() plays it once: passEnded counts to -1
    // and ends.
    status_ = STATUS_PAUSED;
}

// The product is cut to whole milliseconds: 0.25 of 10001 is 2500.25 and gives 2500. Without a
// sound the length is 0, and so is the position.
void QoSound::setProcess(double fraction) { setstartPosition(static_cast<int>(std::trunc(fraction * length()))); }

std::optional<runtime::tween::Accessor> QoSound::tweenProperty(std::string_view property) const
{
    if (property == "vol" || property == "volume") {
        return runtime::tween::Accessor{[](const runtime::core::Object& target) { return asSound(target).volume(); },
            [](runtime::core::Object& target, double value) { asSound(target).setVolume(value); }};
    }
    if (property == "pan") {
        return runtime::tween::Accessor{[](const runtime::core::Object& target) { return asSound(target).pan(); },
            [](runtime::core::Object& target, double value) { asSound(target).setPan(value); }};
    }
    return std::nullopt;
}

void QoSound::startPass(int ms)
{
    // The runtime plays a single pass; the repeats are counted here.
    channel_ = sound_ ? sound_->play(ms, 0, transform_) : nullptr;
    if (channel_) {
        channel_->addEventListener(SOUND_COMPLETE, {this, &QoSound::passEnded});
        watchLoad(!sound_->isReady());
    }
    status_ = STATUS_PLAYING;
}

void QoSound::watchLoad(bool watch)
{
    using runtime::io::ErrorEvent;
    for (std::string_view type : {runtime::core::Event::COMPLETE, ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR}) {
        if (watch) {
            sound_->addEventListener(type, {this, &QoSound::loadEnded});
        } else {
            sound_->removeEventListener(type, {this, &QoSound::loadEnded});
        }
    }
}

void QoSound::loadEnded(runtime::core::Event& event)
{
    // Whichever of the three events comes first settles the load, so all three listeners go.
    watchLoad(false);
    const auto* failure = dynamic_cast<const runtime::io::ErrorEvent*>(&event);
    if (failure == nullptr || status_ != STATUS_PLAYING || !channel_) {
        return;
    }
    // The mixer drops a pass whose bytes never come without a word: the sound is not playing any more.
    stop();
    dispatchEvent(runtime::io::ErrorEvent(failure->type(), failure->text()));
}

void QoSound::dropChannel()
{
    if (!channel_) {
        return;
    }
    // The channel is taken out and unhooked before it stops, so nothing the stop sends can count
    // as a finished pass.
    Ref<runtime::audio::SoundChannel> channel = std::move(channel_);
    channel->removeEventListener(SOUND_COMPLETE, {this, &QoSound::passEnded});
    watchLoad(false);
    channel->stop();
}

void QoSound::passEnded(runtime::core::Event& event)
{
    // A late event from a channel already replaced must not use up a pass of the current one.
    if (event.target() != channel_.get()) {
        return;
    }
    Ref<runtime::audio::SoundChannel> finished = channel_;
    status_ = STATUS_STOPPED;
    startPosition_ = 0;
    // With 3 passes asked for, 2 and then 1 remain and play() runs again; at 0 the end is
    // announced.
    --loops_;
    if (loops_ > 0) {
        finished->removeEventListener(SOUND_COMPLETE, {this, &QoSound::passEnded});
        channel_.reset();
        play(loops_, 0);
        return;
    }
    dispatchEvent(runtime::core::Event(SOUND_COMPLETE));
    // A listener may have started the sound again on a new channel: that one stays.
    if (channel_ == finished) {
        dropChannel();
    }
}

} // namespace tkit::sound
