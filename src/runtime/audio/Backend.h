#pragma once
// Where the mix goes: a sound device, a silent stand-in that keeps time by the clock, or a test's own.

#include <cstdint>
#include <string_view>

namespace runtime::audio {

class MixEngine;

class Backend {
public:
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend() = default;

    virtual std::string_view name() const = 0;
    // Begins taking the mix from the engine at its head; false when it cannot (the mixer then goes silent).
    virtual bool start(MixEngine& engine) = 0;
    // Stops taking the mix; called without the engine's lock held.
    virtual void stop() = 0;
    // True when the mix is really rendered: what was rendered is gone, so nothing can start before the head.
    virtual bool renders() const = 0;
    // How long before its end, in timeline frames, a channel's end is reported. A sound started from the
    // report is then placed at that exact end before the render gets there, and follows without a gap.
    virtual std::int64_t lookaheadFrames() const = 0;
    // Once per frame on the game thread.
    virtual void update() {}
    // True once the output has gone away (a device unplugged); the mixer then goes on silently.
    virtual bool lost() const { return false; }
};

} // namespace runtime::audio
