#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace runtime::audio;
using namespace runtime::core;
using namespace audiotest;

namespace {

// Plays a steady sound `frames` long and logs its end.
Ref<EventLog> playAndListen(std::int64_t frames)
{
    auto sound = make<Sound>();
    sound->loadBytes(level(0.5F, 0.5F, 2, frames));
    auto log = make<EventLog>();
    sound->play()->addEventListener("soundComplete", {log.get(), &EventLog::on});
    return log;
}

} // namespace

// The real device path, on the system's no-output driver: the mix is pulled by the device's own thread
// and the end still reaches the game thread.
TEST(AudioDevice, PlaysOnTheDeviceThreadAndReportsTheEnd)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::instance().useDevice());
    EXPECT_EQ(Mixer::instance().backendName(), "device");
    auto listener = playAndListen(4410);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (listener->types.empty() && std::chrono::steady_clock::now() < deadline) {
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(listener->types.size(), 1U);
    Mixer::instance().useSilent();
}

TEST(AudioDevice, NoDeviceFallsBackToSilent)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Clock::useVirtual(0);
    EXPECT_FALSE(Mixer::instance().useDevice());
    EXPECT_EQ(Mixer::instance().backendName(), "silent");
    auto listener = playAndListen(4410);
    for (int frame = 0; frame < 20; ++frame) {
        Clock::advance(10);
        pump();
    }
    EXPECT_EQ(listener->times, std::vector<std::int64_t>{100});
}
