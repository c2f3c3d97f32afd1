#pragma once
// The mix on the audio side: every voice on one sample timeline at a fixed rate, summed into stereo float
// blocks, then the bus gains and a clip to [-1, 1]. The game thread adds and changes voices while the
// audio thread renders, so every call takes the engine's lock; the lock is held for one block at most.

#include "runtime/audio/Voice.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace runtime::audio {

class MixEngine {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    using VoiceId = std::uint64_t;

    struct Placed {
        VoiceId id = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
    };

    // Adds a voice. With notBeforeHead, a start that the render has already passed moves to the head, since
    // frames already sent out cannot be changed.
    Placed add(Voice::Spec spec, bool notBeforeHead);
    void setGains(VoiceId id, float left, float right);
    void release(VoiceId id);
    void releaseAll();
    void setBusGains(float left, float right);

    // The next timeline frame to be rendered.
    std::int64_t head() const;
    std::size_t voiceCount() const;

    // Audio thread: the next block, interleaved stereo; the head moves on by `frames`.
    void render(float* out, std::size_t frames) noexcept;
    // Without output: moves the head to `frame` and drops what has ended by then.
    void advanceTo(std::int64_t frame);
    // Game thread: frees the voices that have ended (their decoders and data) and returns the reasons of
    // any that failed to decode.
    std::vector<std::string> collect();

private:
    void retireFinished(bool rendered);

    mutable std::mutex mutex_;
    std::int64_t head_ = 0;
    VoiceId nextId_ = 1;
    std::vector<std::pair<VoiceId, std::unique_ptr<Voice>>> voices_;
    std::vector<std::unique_ptr<Voice>> retired_;
    std::vector<float> mix_;
    float busLeft_ = 1.0F;
    float busRight_ = 1.0F;
    float busTargetLeft_ = 1.0F;
    float busTargetRight_ = 1.0F;
};

} // namespace runtime::audio
