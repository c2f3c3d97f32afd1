/*
 * Takes a channel from start() to its end. A ready sound gets its voice in begin() at once; one
 * still loading keeps its channel in channels_ until soundReady(). update() finds the channels
 * that are due and posts finish(), which sends the end event from the main queue, while stop()
 * ends a channel without one. Both take the channel out of channels_ and let go of the listeners
 * that start() held.
 */
#include "runtime/audio/Mixer.h"

#include "runtime/audio/DeviceBackend.h"
#include "runtime/audio/SilentBackend.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"

#include <algorithm>
#include <cmath>

namespace runtime::audio {

using core::Ref;

namespace {
constexpr double kMsPerSecond = 1000.0;
}

Mixer& Mixer::instance()
{
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer()
    : backend_(std::make_unique<SilentBackend>())
{
    backend_->start(engine_);
}

// The back end was handed engine_ by reference, so it is stopped while the engine still exists.
Mixer::~Mixer() { backend_->stop(); }

bool Mixer::useDevice() { return use(std::make_unique<DeviceBackend>()); }

void Mixer::useSilent() { use(std::make_unique<SilentBackend>()); }

bool Mixer::use(std::unique_ptr<Backend> backend)
{
    backend_->update(); // the silent timeline catches up before it hands over
    // The old back end stops before the new one starts, so the two do not move the same head.
    backend_->stop();
    backend_ = std::move(backend);
    if (backend_->start(engine_)) {
        return true;
    }
    core::Log::debug("sound back end {} did not start; going on silently", backend_->name());
    backend_ = std::make_unique<SilentBackend>();
    backend_->start(engine_);
    return false;
}

std::int64_t Mixer::now()
{
    backend_->update();
    return engine_.head();
}

void Mixer::update()
{
    backend_->update();
    // Checked before the head and lookahead are read below, so that the ends are judged by the
    // back end now in use.
    if (backend_->lost()) {
        core::Log::warning("the sound output went away; going on silently");
        useSilent();
    }
    for (const std::string& reason : engine_.collect()) {
        core::Log::warning("a sound stopped early: {}", reason);
    }
    // With a lookahead, ends are posted before the head gets there, which leaves time to place a
    // follower: at head 1000 and lookahead 500, an end at 1400 is already due.
    std::int64_t reach = engine_.head() + backend_->lookaheadFrames();
    std::vector<Ref<SoundChannel>> due;
    // Walks a copy, because stop() erases from channels_.
    for (const auto& channel : std::vector(channels_)) {
        // Waiting for a load that failed: it ends as a stopped channel does, without an end event.
        if (channel->state_ == SoundChannel::State::Waiting && !channel->sound_->isLoading() &&
            !channel->sound_->isReady()) {
            stop(*channel);
        }
        if (channel->state_ == SoundChannel::State::Playing && channel->endFrame_ <= reach) {
            // The new state keeps the next update() from posting the same end again.
            channel->state_ = SoundChannel::State::Finishing;
            due.push_back(channel);
        }
    }
    // Ends are reported in timeline order; channels ending on the same frame keep the order in
    // which they were started.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->endFrame_ < b->endFrame_; });
    for (auto& channel : due) {
        core::MainQueue::instance().post([channel = std::move(channel)] { Mixer::instance().finish(channel); });
    }
}

void Mixer::setSoundTransform(const SoundTransform& transform)
{
    transform_ = transform;
    engine_.setBusGains(static_cast<float>(transform.leftGain()), static_cast<float>(transform.rightGain()));
}

void Mixer::stopAll()
{
    for (const auto& channel : std::vector(channels_)) {
        stop(*channel);
    }
    // A channel finished ahead of time by the lookahead has left channels_, yet its voice may
    // still be sounding; only the engine can reach it.
    engine_.releaseAll();
}

std::vector<std::string> Mixer::playingNames() const
{
    std::vector<std::string> names;
    names.reserve(channels_.size());
    for (const auto& channel : channels_) {
        names.push_back(channel->sound_->name());
    }
    return names;
}

Ref<SoundChannel> Mixer::start(const Ref<Sound>& sound, double startMs, int loops, const SoundTransform& transform)
{
    if (!sound->isReady() && !sound->isLoading()) {
        return nullptr;
    }
    // Channels waiting for a load count towards the limit too.
    if (channels_.size() >= kMaxChannels) {
        core::Log::debug("no free sound channel for {}", sound->name());
        return nullptr;
    }
    // A negative start becomes 0, and 0 loops become one pass; 3 stay three.
    auto channel = core::make<SoundChannel>(sound, std::max(0.0, startMs), std::max(1, loops), transform);
    channels_.push_back(channel);
    channel->holdListeners(true);
    if (sound->isReady()) {
        begin(*channel);
    }
    return channel;
}

void Mixer::begin(SoundChannel& channel)
{
    const SoundData& data = *channel.sound_->data();
    // Milliseconds to frames at the sound's own rate: 500 ms at 22050 Hz is frame 11025.
    auto startSource = static_cast<std::int64_t>(std::llround(channel.startMs_ * data.rate / kMsPerSecond));
    Voice::Spec spec;
    spec.data = data;
    // Inside an end event the start is the end frame of the innermost channel being finished, not
    // the present moment.
    spec.startFrame = followOn_.empty() ? now() : followOn_.back();
    // A start beyond the sound's end is held at its last bound, which gives a pass length of 0.
    spec.startSource = std::clamp<std::int64_t>(startSource, 0, data.frames);
    spec.passes = channel.passes_;
    spec.left = static_cast<float>(channel.transform_.leftGain());
    spec.right = static_cast<float>(channel.transform_.rightGain());

    channel.rate_ = data.rate;
    channel.startSource_ = spec.startSource;
    channel.passLength_ = data.frames - spec.startSource;
    channel.sourceFrames_ = Voice::sourceFrames(channel.passLength_, spec.passes);
    // Only a rendering back end has a late start moved up. With an end at 44100 and the head at
    // 44800, a follower starts at 44800 on a device but at 44100 silently, so silent timing does
    // not drift. The frames are therefore read back from the result.
    MixEngine::Placed placed = engine_.add(std::move(spec), backend_->renders());
    channel.voice_ = placed.id;
    channel.startFrame_ = placed.start;
    channel.endFrame_ = placed.end;
    channel.state_ = SoundChannel::State::Playing;
}

void Mixer::stop(SoundChannel& channel)
{
    if (!channel.isPlaying()) {
        return;
    }
    // channels_ may hold the last reference, and forget() drops it while the channel is still in
    // use here.
    Ref<SoundChannel> keep = channel.self<SoundChannel>();
    // Must come before the state changes: once Stopped, position() only gives back stoppedAt_.
    channel.stoppedAt_ = channel.position();
    if (channel.voice_ != 0) {
        engine_.release(channel.voice_);
    }
    channel.state_ = SoundChannel::State::Stopped;
    forget(channel);
    channel.holdListeners(false);
}

void Mixer::retransform(SoundChannel& channel)
{
    // Without a voice there is nothing to change yet; begin() reads the transform when it makes
    // one.
    if (channel.voice_ != 0) {
        engine_.setGains(channel.voice_, static_cast<float>(channel.transform_.leftGain()),
            static_cast<float>(channel.transform_.rightGain()));
    }
}

// Finds only the waiting channels, so soundFailed() leaves those already playing alone. The result
// holds its own references, which lets callers change channels_ as they go through it.
std::vector<Ref<SoundChannel>> Mixer::channelsOf(const Sound& sound) const
{
    std::vector<Ref<SoundChannel>> found;
    for (const auto& channel : channels_) {
        if (channel->sound_.get() == &sound && channel->state_ == SoundChannel::State::Waiting) {
            found.push_back(channel);
        }
    }
    return found;
}

void Mixer::soundReady(const Sound& sound)
{
    for (const auto& channel : channelsOf(sound)) {
        begin(*channel);
    }
}

void Mixer::soundFailed(const Sound& sound)
{
    for (const auto& channel : channelsOf(sound)) {
        stop(*channel);
    }
}

void Mixer::finish(const Ref<SoundChannel>& channel)
{
    if (channel->state_ != SoundChannel::State::Finishing) {
        return; // stopped after its end was posted
    }
    channel->state_ = SoundChannel::State::Ended;
    forget(*channel); // frees its place for a follower
    followOn_.push_back(channel->endFrame_);
    try {
        channel->dispatchEvent(core::Event(std::string(core::Event::SOUND_COMPLETE)));
    } catch (...) {
        // The frame must come off even when a listener throws, or later sounds would start at this
        // old end.
        followOn_.pop_back();
        channel->holdListeners(false);
        throw;
    }
    followOn_.pop_back();
    channel->holdListeners(false);
}

void Mixer::forget(const SoundChannel& channel)
{
    std::erase_if(channels_, [&](const auto& held) { return held.get() == &channel; });
}

} // namespace runtime::audio
