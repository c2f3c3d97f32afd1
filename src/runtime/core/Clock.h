#pragma once
// The millisecond clock, counting from application start. It is monotonic in a window and virtual on the
// headless host, where only the host moves it, so a run there repeats exactly.

#include <chrono>
#include <cstdint>

namespace runtime::core {

class Clock {
public:
    // Milliseconds since start.
    static std::int64_t now();
    // Wall-clock seconds since 1970, as the games' dates read it; settable for headless runs.
    static double wallSeconds();

    // Switches to a virtual clock that stands at `startMs` and moves only by advance().
    static void useVirtual(std::int64_t startMs = 0);
    static bool isVirtual();
    static void advance(std::int64_t ms);
    // The wall-clock time at virtual 0 (for a headless run with a fixed date).
    static void setWallStart(double secondsSinceEpoch);

private:
    struct State {
        bool isVirtual = false;
        std::int64_t virtualMs = 0;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        double wallStart = 0;
        bool wallFixed = false;
    };
    static State& state();
};

} // namespace runtime::core
