/*
 * Plays the mix through SDL: start opens the audio subsystem and a device, whose thread then calls
 * pull for each buffer to render from the engine. stop undoes both steps in reverse and also
 * serves a failed start and the destructor, so it copes with either step not done.
 */
#include "runtime/audio/DeviceBackend.h"

#include "runtime/audio/MixEngine.h"
#include "runtime/core/Log.h"

#include <SDL.h>

namespace runtime::audio {

namespace {

constexpr int kDeviceBufferFrames = 1024;
constexpr std::int64_t kMsPerSecond = 1000;

void SDLCALL pull(void* engine, Uint8* stream, int length)
{
    // SDL gives the length in bytes; a frame is one float per channel, so 8192 bytes at two
    // channels make 1024 frames.
    auto frames = static_cast<std::size_t>(length) / (sizeof(float) * MixEngine::kChannels);
    static_cast<MixEngine*>(engine)->render(reinterpret_cast<float*>(stream), frames);
}

} // namespace

DeviceBackend::~DeviceBackend() { stop(); }

bool DeviceBackend::start(MixEngine& engine)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        core::Log::warning("no sound: {}", SDL_GetError());
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = MixEngine::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = MixEngine::kChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = &pull;
    wanted.userdata = &engine;
    SDL_AudioSpec obtained{};
    // No changes allowed: the device converts to what the hardware takes, so the timeline keeps its rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        core::Log::warning("no sound device: {}", SDL_GetError());
        stop();
        return false;
    }
    // SDL opens a device paused; pull is not called until this.
    SDL_PauseAudioDevice(device_, 0);
    core::Log::debug("sound device open: {} Hz, {} frames a buffer", obtained.freq, obtained.samples);
    return true;
}

void DeviceBackend::stop()
{
    if (device_ != 0) {
        // Closing waits for a running pull to return, so the engine is no longer used afterwards.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

std::int64_t DeviceBackend::lookaheadFrames() const { return kLookaheadMs * MixEngine::kRate / kMsPerSecond; }

// A lost device keeps its id until stop, which tells it from one never opened.
bool DeviceBackend::lost() const { return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

} // namespace runtime::audio
