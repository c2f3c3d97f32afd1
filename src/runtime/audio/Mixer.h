#pragma once
// The sound mixer, one for the run: every channel that plays, the global volume over all sound, and the
// back end that turns the mix into sound: the device, or a silent one that keeps time by the clock (used
// when there is no device, when it fails to open or goes away, and always on the headless host).
//
// The host calls update() once per frame on the game thread, before it drains the main queue: that moves
// the silent timeline to the clock, notices a lost device, and posts the end of every channel that is due.
// A sound started while a channel's "soundComplete" is being dispatched starts exactly where that channel
// ended on the timeline, so a pass restarted from its end event follows without a gap.

#include "runtime/audio/Backend.h"
#include "runtime/audio/MixEngine.h"
#include "runtime/audio/SoundTransform.h"
#include "runtime/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::audio {

class Sound;
class SoundChannel;

class Mixer {
public:
    static constexpr std::size_t kMaxChannels = 32;

    static Mixer& instance();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the sound device; false (and silent from then on) when there is none or it fails.
    bool useDevice();
    void useSilent();
    // Any back end (tests use their own); falls back to silent when it does not start.
    bool use(std::unique_ptr<Backend> backend);
    std::string_view backendName() const { return backend_->name(); }

    void update();

    // The global volume and pan, over every sound; a change takes effect at once.
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);
    // Stops every channel: no "soundComplete" comes, and even the last moments of completed ones are cut.
    void stopAll();

    std::size_t channelCount() const { return channels_.size(); }
    // The names of the sounds that play, in the order they were started.
    std::vector<std::string> playingNames() const;

    // The timeline frame that is now (the silent timeline is moved to the clock first).
    std::int64_t now();

private:
    friend class Sound;
    friend class SoundChannel;

    Mixer();
    ~Mixer();

    core::Ref<SoundChannel> start(
        const core::Ref<Sound>& sound, double startMs, int loops, const SoundTransform& transform);
    void begin(SoundChannel& channel);
    void stop(SoundChannel& channel);
    void retransform(SoundChannel& channel);
    void soundReady(const Sound& sound);
    void soundFailed(const Sound& sound);
    void finish(const core::Ref<SoundChannel>& channel);
    void forget(const SoundChannel& channel);
    std::vector<core::Ref<SoundChannel>> channelsOf(const Sound& sound) const;

    MixEngine engine_;
    std::unique_ptr<Backend> backend_;
    std::vector<core::Ref<SoundChannel>> channels_;
    SoundTransform transform_;
    // The end frames of the channels whose "soundComplete" is being dispatched, innermost last.
    std::vector<std::int64_t> followOn_;
};

} // namespace runtime::audio
