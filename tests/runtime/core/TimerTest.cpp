/*
 * Plays timers against a virtual clock, so that each tick falls at a known millisecond without any
 * waiting. The helpers move the clock and then tell the scheduler the new time, which fires the
 * due timers and calls their listeners. Probes write what they hear into the fixture's log, and
 * the tests compare that log with the counts and running state of the timers.
 */
#include "runtime/core/Timer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/TimerScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace runtime::core;

namespace {

// Moves the virtual clock to `ms` in one step, as a stall would, and lets the scheduler fire what is due.
void jumpTo(std::int64_t ms)
{
    // The clock has to move first, because listeners read it while the scheduler is firing.
    Clock::advance(ms - Clock::now());
    TimerScheduler::instance().advance(Clock::now());
}

// Moves the virtual clock to `ms` a millisecond at a time, as a host that never falls behind.
void advanceTo(std::int64_t ms)
{
    // Steps of one millisecond let every tick be delivered at its due time; a single jump would
    // stamp all of them with the final time.
    while (Clock::now() < ms) {
        jumpTo(Clock::now() + 1);
    }
}

// Writes "name@ms" for each tick and "name!" for the end.
class Probe : public Object {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onTimer() { log->push_back(name + "@" + std::to_string(Clock::now())); }
    void onComplete() { log->push_back(name + "!"); }
};

// Ties a new probe to both events of the timer. The caller must keep the returned reference as
// long as the timer is not running, since a stopped timer holds its listeners weakly. The probe
// stores only a pointer to the log.
Ref<Probe> probe(std::vector<std::string>& log, std::string name, const Ref<Timer>& timer)
{
    auto p = make<Probe>();
    p->log = &log;
    p->name = std::move(name);
    timer->addEventListener(TimerEvent::TIMER, {p.get(), &Probe::onTimer});
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, {p.get(), &Probe::onComplete});
    return p;
}

class TimerTest : public ::testing::Test {
protected:
    // Starting each test at zero lets the expected log entries be written as absolute times.
    void SetUp() override { Clock::useVirtual(0); }
    std::vector<std::string> log;
};

} // namespace

TEST_F(TimerTest, TicksOnTimeThenCompletesOnce)
{
    auto timer = make<Timer>(100, 3);
    auto p = probe(log, "t", timer);
    timer->start();
    advanceTo(600);
    EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200", "t@300", "t!"}));
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 3);
    EXPECT_EQ(TimerScheduler::instance().runningCount(), 0U);
}

TEST_F(TimerTest, TicksOfSeveralTimersComeInTimeOrderAfterAStall)
{
    auto fast = make<Timer>(30);
    auto slow = make<Timer>(50);
    auto a = probe(log, "a", fast);
    auto b = probe(log, "b", slow);
    fast->start();
    slow->start();
    jumpTo(100);
    // a at 30, 60 and 90, b at 50 and 100, delivered late but in their order
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@100", "a@100", "a@100", "b@100"}));
    EXPECT_EQ(fast->currentCount(), 3);
    EXPECT_EQ(slow->currentCount(), 2);
    // Late delivery does not shift the rhythm: a is due next at 90 + 30 = 120, ahead of b at 100 +
    // 50 = 150.
    EXPECT_EQ(TimerScheduler::instance().nextDue(), 120);
}

TEST_F(TimerTest, CatchUpAfterALongStallIsBounded)
{
    auto timer = make<Timer>(100);
    timer->start();
    jumpTo(350);
    // The ticks due at 100, 200 and 300 are delivered, which leaves the next one due at 400.
    EXPECT_EQ(timer->currentCount(), 3); // a short stall is made up in full

    // From 400 to 100000 a total of 997 ticks fall due, but only kMaxCatchUpTicks of them are
    // delivered and the rest are dropped.
    jumpTo(100'000);
    EXPECT_EQ(timer->currentCount(), 3 + TimerScheduler::kMaxCatchUpTicks);
    // ... and then it ticks on from now, not from where it fell behind.
    EXPECT_EQ(TimerScheduler::instance().nextDue(), 100'100);
    advanceTo(100'099);
    EXPECT_EQ(timer->currentCount(), 3 + TimerScheduler::kMaxCatchUpTicks);
    advanceTo(100'100);
    EXPECT_EQ(timer->currentCount(), 4 + TimerScheduler::kMaxCatchUpTicks);
}

TEST_F(TimerTest, RunningTimerOwnsItselfAndItsListenersUntilItEnds)
{
    WeakRef<Timer> weakTimer;
    WeakRef<Probe> weakProbe;
    {
        auto timer = make<Timer>(50, 2);
        auto p = probe(log, "t", timer);
        timer->start();
        weakProbe = p;
        weakTimer = timer;
    }
    // The local references are gone here, so it is the running state alone that keeps both objects
    // alive.
    EXPECT_FALSE(weakTimer.expired());
    EXPECT_FALSE(weakProbe.expired());
    advanceTo(100);
    EXPECT_EQ(log, (std::vector<std::string>{"t@50", "t@100", "t!"}));
    // The second tick was the last. Completing ends the run, which releases the timer and with it
    // the probe.
    EXPECT_TRUE(weakTimer.expired());
    EXPECT_TRUE(weakProbe.expired());
}

TEST_F(TimerTest, StoppedTimerHoldsItsListenersWeaklyAgain)
{
    auto timer = make<Timer>(50);
    WeakRef<Probe> weakProbe;
    {
        auto p = probe(log, "t", timer);
        timer->start();
        weakProbe = p;
    }
    EXPECT_FALSE(weakProbe.expired());
    timer->stop();
    // Stopping gives up the strong hold. As nobody else refers to the probe, it dies at once and
    // its listener no longer counts.
    EXPECT_TRUE(weakProbe.expired());
    EXPECT_FALSE(timer->hasEventListener(TimerEvent::TIMER));
}

TEST_F(TimerTest, StopResetAndRepeatCountChanges)
{
    auto timer = make<Timer>(100, 5);
    auto p = probe(log, "t", timer);
    timer->start();
    advanceTo(200);
    timer->stop();
    advanceTo(1000);
    EXPECT_EQ(timer->currentCount(), 2);

    timer->start(); // counts on, first tick one delay after the restart
    // The restart was at 1000, so the tick comes at 1100; the time spent stopped is not made up.
    advanceTo(1100);
    EXPECT_EQ(timer->currentCount(), 3);

    timer->setRepeatCount(3); // already reached: stops without completing
    EXPECT_FALSE(timer->running());
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);
    // No "t!" appears, since neither stop, nor lowering the repeat count, nor reset sends a
    // completion.
    EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200", "t@1100"}));
}

TEST_F(TimerTest, ListenerMayStopOrRestartItsTimer)
{
    auto timer = make<Timer>(100, 2);
    auto p = probe(log, "t", timer);
    // Added after the probe's listener, and the probe still logs the tick at 200 even though this
    // one stops the timer during it.
    timer->addEventListener(TimerEvent::TIMER, [&timer](Event&) {
        if (timer->currentCount() == 2) {
            timer->stop(); // the last tick, stopped by hand: no completion
        }
    });
    timer->start();
    advanceTo(500);
    EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200"}));

    auto again = make<Timer>(100, 1);
    auto q = probe(log, "r", again);
    // Each completion raises the limit by one and starts again from within the event. Started at
    // 500, the timer completes at 600, 700 and 800, and at a count of 3 the condition fails and it
    // stays stopped.
    again->addEventListener(TimerEvent::TIMER_COMPLETE, [&again](Event&) {
        if (again->currentCount() < 3) {
            again->setRepeatCount(again->currentCount() + 1);
            again->start();
        }
    });
    again->start();
    advanceTo(1000);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r!"), 3);
    EXPECT_EQ(again->currentCount(), 3);
    EXPECT_FALSE(again->running());
}

TEST_F(TimerTest, ErrorInAListenerGoesToTheHandlerAndOtherTicksStillFire)
{
    std::vector<std::string> errors;
    // The handler receives the exception as a pointer, so it is thrown again here to read its
    // message.
    TimerScheduler::instance().setErrorHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    });
    auto failing = make<Timer>(10, 2);
    failing->addEventListener(TimerEvent::TIMER, [](Event&) { throw std::runtime_error("boom"); });
    auto healthy = make<Timer>(10);
    auto p = probe(log, "ok", healthy);
    failing->start();
    healthy->start();
    advanceTo(30);
    // The failing timer throws at 10 and at 20, one error for each tick, while the healthy one
    // ticks at 10, 20 and 30.
    EXPECT_EQ(errors.size(), 2U);
    EXPECT_EQ(healthy->currentCount(), 3);
    EXPECT_EQ(failing->currentCount(), 2); // a throwing listener does not keep a timer past its last tick
    EXPECT_FALSE(failing->running());
}

TEST_F(TimerTest, ZeroDelayTicksAtTheMinimumIntervalAndBadSettingsThrow)
{
    auto timer = make<Timer>(0);
    timer->start();
    advanceTo(5);
    // A delay of 0 is treated as one millisecond, hence five ticks in five milliseconds rather
    // than an endless loop.
    EXPECT_EQ(timer->currentCount(), 5);

    EXPECT_THROW(make<Timer>(-1), std::invalid_argument);
    EXPECT_THROW(make<Timer>(std::nan("")), std::invalid_argument);
    EXPECT_THROW(make<Timer>(10, -1), std::invalid_argument);
}
