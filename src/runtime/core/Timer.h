#pragma once
// A timer that sends "timer" every `delay` milliseconds, `repeatCount` times (0: until stopped), and
// "timerComplete" after its last tick. It runs on the clock through the TimerScheduler, which the host
// advances between frames; while it runs, the scheduler keeps it alive and it keeps its listeners' objects
// alive, so a timer that nobody holds still fires.

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/TimerEvent.h"

#include <cstdint>

namespace runtime::core {

class Timer : public EventDispatcher {
public:
    // Shorter delays tick at this interval, so that a timer of 0 ms cannot hold up the loop.
    static constexpr double kMinimumIntervalMs = 1;

    // Throws std::invalid_argument for a negative or non-finite delay, or a negative repeat count.
    explicit Timer(double delayMs, int repeatCount = 0);

    double delay() const { return delay_; }
    // While running, the interval starts again from now; the count stays.
    void setDelay(double delayMs);
    int repeatCount() const { return repeatCount_; }
    // A running timer whose count has already reached the new limit stops, without "timerComplete".
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    // Starts ticking; the first tick comes one delay from now. Nothing happens when already running.
    void start();
    // Stops ticking; the count stays, so start() carries on counting.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    friend class TimerScheduler;

    double interval() const;
    // One tick, called by the scheduler once its time has come.
    void fire();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    // Counts starts, so that a tick can tell whether a listener restarted the timer.
    std::uint64_t starts_ = 0;
    // When the next tick is due, in clock milliseconds.
    double due_ = 0;
};

} // namespace runtime::core
