/*
 * Sums the voices into stereo blocks and keeps the head, the frame count by which voices start and
 * end. The head moves either by a block in render() or without output in advanceTo(); both then
 * pass ended voices from voices_ to retired_. collect() frees those later, so rendering itself
 * destroys no voice. retireFinished() takes no lock and relies on its caller holding the mutex.
 */
#include "runtime/audio/MixEngine.h"

#include <algorithm>

namespace runtime::audio {

namespace {
// The most a bus gain may move in one frame: a change from 0 to 1 is spread over kRampFrames
// frames, and a smaller gap closes sooner, landing exactly on the target.
constexpr float kBusStep = 1.0F / static_cast<float>(Voice::kRampFrames);
float glide(float value, float target) { return value + std::clamp(target - value, -kBusStep, kBusStep); }
} // namespace

MixEngine::Placed MixEngine::add(Voice::Spec spec, bool notBeforeHead)
{
    std::lock_guard lock(mutex_);
    if (notBeforeHead) {
        spec.startFrame = std::max(spec.startFrame, head_);
    }
    auto voice = std::make_unique<Voice>(std::move(spec), kRate);
    // Ids count from 1, which leaves 0 free to mean "no voice" in the mixer.
    Placed placed{nextId_++, voice->startFrame(), voice->endFrame()};
    voices_.emplace_back(placed.id, std::move(voice));
    return placed;
}

void MixEngine::setGains(VoiceId id, float left, float right)
{
    std::lock_guard lock(mutex_);
    for (auto& [key, voice] : voices_) {
        if (key == id) {
            voice->setGains(left, right);
        }
    }
}

void MixEngine::release(VoiceId id)
{
    std::lock_guard lock(mutex_);
    for (auto& [key, voice] : voices_) {
        if (key == id) {
            voice->release();
        }
    }
}

void MixEngine::releaseAll()
{
    std::lock_guard lock(mutex_);
    for (auto& entry : voices_) {
        entry.second->release();
    }
}

void MixEngine::setBusGains(float left, float right)
{
    std::lock_guard lock(mutex_);
    busTargetLeft_ = left;
    busTargetRight_ = right;
}

std::int64_t MixEngine::head() const
{
    std::lock_guard lock(mutex_);
    return head_;
}

std::size_t MixEngine::voiceCount() const
{
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void MixEngine::render(float* out, std::size_t frames) noexcept
{
    std::lock_guard lock(mutex_);
    mix_.assign(frames * kChannels, 0.0F);
    for (auto& entry : voices_) {
        entry.second->mixInto(mix_.data(), head_, frames);
    }
    for (std::size_t i = 0; i < frames; ++i) {
        busLeft_ = glide(busLeft_, busTargetLeft_);
        busRight_ = glide(busRight_, busTargetRight_);
        // The clip comes after the bus gain, so a loud sum can still be brought into range: 1.5 at
        // a gain of 0.5 goes out as 0.75, not 0.5.
        out[2 * i] = std::clamp(mix_[2 * i] * busLeft_, -1.0F, 1.0F);
        out[2 * i + 1] = std::clamp(mix_[2 * i + 1] * busRight_, -1.0F, 1.0F);
    }
    head_ += static_cast<std::int64_t>(frames);
    retireFinished(true);
}

void MixEngine::advanceTo(std::int64_t frame)
{
    std::lock_guard lock(mutex_);
    // The head never moves back, even when asked for an earlier frame.
    head_ = std::max(head_, frame);
    busLeft_ = busTargetLeft_;
    busRight_ = busTargetRight_;
    retireFinished(false);
}

void MixEngine::retireFinished(bool rendered)
{
    auto done = [&](const auto& entry) {
        const Voice& voice = *entry.second;
        // Unheard, a fade-out takes no time.
        return voice.finished(head_) || (!rendered && voice.releasing());
    };
    for (auto& entry : voices_) {
        if (done(entry)) {
            // The move leaves a null pointer in voices_, which is the mark the erase below looks
            // for.
            retired_.push_back(std::move(entry.second));
        }
    }
    std::erase_if(voices_, [](const auto& entry) { return !entry.second; });
}

std::vector<std::string> MixEngine::collect()
{
    std::vector<std::unique_ptr<Voice>> ended;
    {
        std::lock_guard lock(mutex_);
        // Only the swap is done under the lock; the voices are destroyed when this call returns,
        // so the audio thread does not wait for that.
        ended.swap(retired_);
    }
    std::vector<std::string> failures;
    for (const auto& voice : ended) {
        if (!voice->failure().empty()) {
            failures.push_back(voice->failure());
        }
    }
    return failures;
}

} // namespace runtime::audio
