/*
 * Keeps one process-wide clock state, built on the first call to a method here, which is when real
 * elapsed time starts counting. Wall time comes from the system until setWallStart() ties it to
 * now().
 */
#include "runtime/core/Clock.h"

namespace runtime::core {

Clock::State& Clock::state()
{
    static State instance;
    return instance;
}

std::int64_t Clock::now()
{
    State& s = state();
    if (s.isVirtual) {
        return s.virtualMs;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.start).count();
}

double Clock::wallSeconds()
{
    State& s = state();
    if (s.wallFixed) {
        return s.wallStart + static_cast<double>(now()) / 1000.0;
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::useVirtual(std::int64_t startMs)
{
    state().isVirtual = true;
    state().virtualMs = startMs;
}

bool Clock::isVirtual() { return state().isVirtual; }

void Clock::advance(std::int64_t ms)
{
    if (state().isVirtual && ms > 0) {
        state().virtualMs += ms;
    }
}

void Clock::setWallStart(double secondsSinceEpoch)
{
    // Taking off the elapsed time makes wallSeconds() return the given value at this moment: at
    // now() = 2000, setting 100 stores 98.
    state().wallStart = secondsSinceEpoch - static_cast<double>(now()) / 1000.0;
    state().wallFixed = true;
}

} // namespace runtime::core
