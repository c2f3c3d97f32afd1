#pragma once
// The back end that plays the mix on the system's sound device, pulled by the device's own thread. It
// reports itself lost when the device goes away mid-run.

#include "runtime/audio/Backend.h"

#include <cstdint>

namespace runtime::audio {

class DeviceBackend final : public Backend {
public:
    // Channel ends are reported this long ahead (plus what the device buffers): enough for a frame or
    // two of the game loop to start a follower in time.
    static constexpr std::int64_t kLookaheadMs = 100;

    ~DeviceBackend() override;

    std::string_view name() const override { return "device"; }
    bool start(MixEngine& engine) override;
    void stop() override;
    bool renders() const override { return true; }
    std::int64_t lookaheadFrames() const override;
    bool lost() const override;

private:
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
};

} // namespace runtime::audio
