#pragma once
// The running timers of the game thread, and when each of them ticks next. The host advances it with the
// clock between frames; it owns every running timer.

#include "runtime/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace runtime::core {

class Timer;

class TimerScheduler {
public:
    // After a stall (a slow frame, a suspended machine) a timer delivers at most this many of the ticks it
    // owes, and then ticks on from now.
    static constexpr int kMaxCatchUpTicks = 10;

    using ErrorHandler = std::function<void(std::exception_ptr)>;

    static TimerScheduler& instance();

    // Fires every tick that is due at `nowMs`, in the order of their times. A timer started by a listener
    // first ticks a whole delay later. An exception from a listener goes to the error handler, and the
    // remaining ticks still fire; without a handler it propagates, and the remaining ticks wait for the
    // next advance.
    void advance(std::int64_t nowMs);
    // The clock time of the next tick, or nothing while no timer runs.
    std::optional<std::int64_t> nextDue() const;
    std::size_t runningCount() const { return timers_.size(); }

    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

private:
    friend class Timer;

    TimerScheduler() = default;
    void add(Ref<Timer> timer);
    void remove(const Timer* timer);

    std::vector<Ref<Timer>> timers_;
    ErrorHandler onError_;
};

} // namespace runtime::core
