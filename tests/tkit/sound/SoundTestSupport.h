#pragma once
// What the sound tests share: the silent mixer on the virtual clock, a headless host that runs frames,
// tweens and the mixer, and one-second tones read from the MP3s made at build time.

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/sound/QoSound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace soundtest {

using runtime::core::make;
using runtime::core::Ref;
using tkit::sound::QoSound;

// The length of the tone that every test plays.
constexpr double kToneMs = 1000;
// How far the frame steps and the end of an MP3's last frame may put a reading off.
constexpr double kSlackMs = 60;

class SoundTest : public ::testing::Test {
protected:
    SoundTest()
    {
        runtime::core::Clock::useVirtual();
        runtime::audio::Mixer::instance().useSilent();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(make<runtime::display::Stage>());
    }
    ~SoundTest() override
    {
        // A playing channel owns its listeners, and a sound that listens holds its channel: stopping every
        // channel lets them go, as the end of a game does.
        runtime::audio::Mixer::instance().stopAll();
        host->frames(1);
        runtime::core::Log::setSink(previous);
    }

    // A fresh runtime sound of the one-second tone, ready to play.
    static Ref<runtime::audio::Sound> tone()
    {
        std::string path = MQ_SOUND_FIXTURES;
        path += "/tone441.mp3";
        std::ifstream file(path, std::ios::binary);
        runtime::audio::SoundData::Bytes bytes{std::istreambuf_iterator<char>(file), {}};
        auto sound = make<runtime::audio::Sound>();
        sound->loadBytes(std::move(bytes));
        return sound;
    }
    static Ref<QoSound> track(const std::string& name) { return make<QoSound>(name, tone()); }

    void advance(std::int64_t ms) { host->advance(ms); }
    void catchLines()
    {
        previous = runtime::core::Log::setSink(
            [this](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }

    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    std::vector<std::string> lines;
    runtime::core::Log::Sink previous;
};

// Counts the "soundComplete" events of one sound.
struct CompleteCounter : runtime::core::Object {
    int count = 0;
    void heard(runtime::core::Event&) { ++count; }
    void listenTo(QoSound& sound) { sound.addEventListener(QoSound::SOUND_COMPLETE, {this, &CompleteCounter::heard}); }
};

} // namespace soundtest
