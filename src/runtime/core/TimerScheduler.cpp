/*
 * Holds the running timers and fires their due ticks in time order. Each pass of advance() picks
 * one timer, moves its due time on and calls its fire(), which may change the list.
 */
#include "runtime/core/TimerScheduler.h"

#include "runtime/core/Timer.h"

#include <algorithm>
#include <cmath>

namespace runtime::core {

TimerScheduler& TimerScheduler::instance()
{
    static TimerScheduler scheduler;
    return scheduler;
}

void TimerScheduler::add(Ref<Timer> timer) { timers_.push_back(std::move(timer)); }

void TimerScheduler::remove(const Timer* timer)
{
    std::erase_if(timers_, [timer](const Ref<Timer>& t) { return t.get() == timer; });
}

void TimerScheduler::advance(std::int64_t nowMs)
{
    const auto now = static_cast<double>(nowMs);
    for (const Ref<Timer>& timer : timers_) {
        double owed = std::floor((now - timer->due_) / timer->interval()) + 1;
        if (owed > kMaxCatchUpTicks) {
            // Example: due 100, interval 10 and now 250 owe 16 ticks; moving the due time to 160
            // leaves ten, from 160 to 250.
            timer->due_ = now - (kMaxCatchUpTicks - 1) * timer->interval();
        }
    }
    for (;;) {
        // The earliest tick first; of equal times, the timer started first.
        Ref<Timer> next;
        // Searched afresh for each tick, since listeners can add, remove or reschedule timers.
        for (const Ref<Timer>& timer : timers_) {
            if (timer->due_ <= now && (!next || timer->due_ < next->due_)) {
                next = timer;
            }
        }
        if (!next) {
            return;
        }
        // Moved on before firing, so a listener's setDelay() or restart has the last word.
        next->due_ += next->interval();
        if (!onError_) {
            next->fire();
            continue;
        }
        try {
            next->fire();
        } catch (...) {
            onError_(std::current_exception());
        }
    }
}

std::optional<std::int64_t> TimerScheduler::nextDue() const
{
    if (timers_.empty()) {
        return std::nullopt;
    }
    double earliest = timers_.front()->due_;
    for (const Ref<Timer>& timer : timers_) {
        earliest = std::min(earliest, timer->due_);
    }
    // Rounded up: a tick due at 16.5 is not yet due at 16.
    return static_cast<std::int64_t>(std::ceil(earliest));
}

} // namespace runtime::core
