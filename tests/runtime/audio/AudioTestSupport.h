#pragma once
// What the audio tests share: sounds made in memory, a back end that the test renders by hand, and the
// game loop's per-frame steps.

#include "runtime/audio/Backend.h"
#include "runtime/audio/MixEngine.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/SoundData.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/MainQueue.h"
#include "runtime/io/Paths.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace audiotest {

using runtime::audio::SoundData;

inline std::string fixture(const std::string& name)
{
    std::string path = MQ_AUDIO_FIXTURES;
    path += '/';
    path += name;
    return path;
}

// Loads are kept inside the content folder, so the fixtures' folder becomes it.
inline void useFixtureFolder() { runtime::io::Paths::setContentRoot(MQ_AUDIO_FIXTURES); }

// A WAVE file around raw little-endian sample bytes.
inline SoundData::Bytes riff(int encoding, int bits, int channels, int rate, const SoundData::Bytes& data)
{
    SoundData::Bytes out;
    auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    auto tag = [&](std::string_view text) {
        for (char c : text) {
            out.push_back(static_cast<std::uint8_t>(c));
        }
    };
    auto frameBytes = static_cast<std::size_t>(channels * bits / 8);
    tag("RIFF");
    put(36 + data.size(), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(static_cast<std::size_t>(encoding), 2);
    put(static_cast<std::size_t>(channels), 2);
    put(static_cast<std::size_t>(rate), 4);
    put(static_cast<std::size_t>(rate) * frameBytes, 4);
    put(frameBytes, 2);
    put(static_cast<std::size_t>(bits), 2);
    tag("data");
    put(data.size(), 4);
    for (std::uint8_t byte : data) {
        out.push_back(byte);
    }
    return out;
}

// A float WAVE file of interleaved samples.
inline SoundData::Bytes wav(const std::vector<float>& samples, int channels, int rate)
{
    SoundData::Bytes data(samples.size() * sizeof(float));
    std::memcpy(data.data(), samples.data(), data.size()); // the host is little-endian
    return riff(3, 32, channels, rate, data);
}

// A constant level, `frames` long.
inline SoundData::Bytes level(float left, float right, int channels, std::int64_t frames, int rate = 44100)
{
    std::vector<float> samples;
    for (std::int64_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        if (channels == 2) {
            samples.push_back(right);
        }
    }
    return wav(samples, channels, rate);
}

// Rendered only when the test pulls; it can be told that its output went away.
class OfflineBackend : public runtime::audio::Backend {
public:
    explicit OfflineBackend(std::int64_t lookahead = 4410)
        : lookahead_(lookahead)
    {
    }
    std::string_view name() const override { return "offline"; }
    bool start(runtime::audio::MixEngine& engine) override
    {
        engine_ = &engine;
        return true;
    }
    void stop() override { engine_ = nullptr; }
    bool renders() const override { return true; }
    std::int64_t lookaheadFrames() const override { return lookahead_; }
    bool lost() const override { return lost_; }

    void loseOutput() { lost_ = true; }
    // The next `frames` frames, interleaved stereo, appended to out.
    void pull(std::size_t frames, std::vector<float>& out)
    {
        std::size_t old = out.size();
        out.resize(old + frames * 2);
        engine_->render(out.data() + old, frames);
    }

private:
    runtime::audio::MixEngine* engine_ = nullptr;
    std::int64_t lookahead_;
    bool lost_ = false;
};

inline OfflineBackend& useOffline(std::int64_t lookahead = 4410)
{
    auto backend = std::make_unique<OfflineBackend>(lookahead);
    OfflineBackend& ref = *backend;
    runtime::audio::Mixer::instance().use(std::move(backend));
    return ref;
}

// One frame of the game loop after the clock has moved.
inline void pump()
{
    runtime::audio::Mixer::instance().update();
    runtime::core::MainQueue::instance().drain();
}

// Lets background loads finish and delivers what they posted.
inline void settleLoads()
{
    runtime::core::MainQueue::instance().waitForJobs();
    runtime::core::MainQueue::instance().drain();
}

// Counts the events it hears, with the clock at each.
class EventLog : public runtime::core::Object {
public:
    std::vector<std::string> types;
    std::vector<std::int64_t> times;
    std::string lastText;
    void on(runtime::core::Event& event)
    {
        types.push_back(event.type());
        times.push_back(runtime::core::Clock::now());
    }
    std::size_t count(std::string_view type) const
    {
        return static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
    }
};

} // namespace audiotest
