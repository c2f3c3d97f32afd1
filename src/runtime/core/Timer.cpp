/*
 * Checks a timer's settings, starts and stops its run, and delivers each tick to the listeners. A
 * run puts the timer in the scheduler's list with a due time; the scheduler later calls fire(),
 * which counts the tick and sends the events. Listeners may stop or restart the timer from inside
 * a tick, so fire() looks at the state again after each dispatch.
 */
#include "runtime/core/Timer.h"

#include "runtime/core/Clock.h"
#include "runtime/core/TimerScheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace runtime::core {

namespace {

double checkedDelay(double delayMs)
{
    if (!std::isfinite(delayMs) || delayMs < 0) {
        throw std::invalid_argument("a timer's delay must be a finite number of milliseconds, 0 or more");
    }
    return delayMs;
}

int checkedRepeatCount(int count)
{
    if (count < 0) {
        throw std::invalid_argument("a timer's repeat count must be 0 (no limit) or more");
    }
    return count;
}

} // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delay_(checkedDelay(delayMs))
    , repeatCount_(checkedRepeatCount(repeatCount))
{
}

// A delay of 0 yields 1 here while delay() still reports 0. The scheduler divides by this value,
// so it must stay above zero.
double Timer::interval() const { return std::max(delay_, kMinimumIntervalMs); }

void Timer::setDelay(double delayMs)
{
    // The check throws before the assignment, so a refused delay leaves the old one in force.
    delay_ = checkedDelay(delayMs);
    if (running_) {
        due_ = static_cast<double>(Clock::now()) + interval();
    }
}

void Timer::setRepeatCount(int count)
{
    repeatCount_ = checkedRepeatCount(count);
    if (running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_) {
        stop();
    }
}

void Timer::start()
{
    if (running_) {
        return;
    }
    running_ = true;
    ++starts_;
    due_ = static_cast<double>(Clock::now()) + interval();
    setOwnsListeners(true);
    TimerScheduler::instance().add(self<Timer>());
}

void Timer::stop()
{
    if (!running_) {
        return;
    }
    running_ = false;
    Ref<Timer> keep = self<Timer>(); // the scheduler may hold the last reference
    TimerScheduler::instance().remove(this);
    setOwnsListeners(false);
}

void Timer::reset()
{
    stop();
    currentCount_ = 0;
}

void Timer::fire()
{
    Ref<Timer> keep = self<Timer>();
    // A listener that calls stop() and then start() raises starts_, so the ending of this tick
    // leaves the new run alone.
    const std::uint64_t start = starts_;
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (last) {
        TimerScheduler::instance().remove(this); // no tick after the last, even when a listener throws
    }
    // Ends the run unless a listener stopped or restarted the timer; the listeners are owned until they
    // have heard the end.
    auto end = [&] {
        if (last && starts_ == start) {
            running_ = false;
        }
        if (!running_) {
            setOwnsListeners(false);
        }
    };
    try {
        TimerEvent tick(TimerEvent::TIMER);
        dispatchEvent(tick);
        if (last && running_ && starts_ == start) {
            // Cleared before "timerComplete" goes out, because start() returns early on a running
            // timer and a listener could not restart it.
            running_ = false;
            TimerEvent complete(TimerEvent::TIMER_COMPLETE);
            dispatchEvent(complete);
        }
    } catch (...) {
        end();
        throw;
    }
    end();
}

} // namespace runtime::core
