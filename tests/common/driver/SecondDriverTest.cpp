/*
 * Feeds frames of chosen lengths in milliseconds to a per-second ticker and to a game clock, and
 * checks how often their callbacks have run. Time left over from one frame is carried to the next,
 * and a tick falls when the carried time is above the tick length, not when it is equal to it.
 * That is why the clock cases open with a frame of 1001: it ticks and leaves 1 ms, after which a
 * frame of 1000 gives one tick.
 */
#include "common/driver/SecondDriver.h"
#include "../../tkit/driver/FrameFixture.h"
#include "common/driver/ClockDriver.h"

#include <cmath>
#include <limits>
#include <vector>

using common::driver::ClockDriver;
using common::driver::SecondDriver;
using runtime::core::make;

namespace {

class Ticks : public runtime::core::Object {
public:
    void tick() { ++count; }
    void other() { ++others; }
    int count = 0;
    int others = 0;
};

using Ticker = FrameFixture;
using GameClock = FrameFixture;

} // namespace

TEST_F(Ticker, CallsAtOnceThenOncePerSecondCatchingUpOnLateFrames)
{
    auto ticks = make<Ticks>();
    auto ticker = SecondDriver::getInstance();
    ticker->regist({ticks.get(), &Ticks::tick});
    EXPECT_EQ(ticks->count, 1);

    struct Pass {
        std::int64_t gap;
        int ticksAfter;
        int cacheAfter;
    };
    const std::vector<Pass> passes = {
        {400, 1, 400}, {400, 1, 800}, {400, 2, 200}, // the third pass crosses the second
        {800, 2, 1000},                              // exactly one second is not yet a tick
        {1, 3, 1},                                   //
        {5500, 8, 501},                              // a late frame fires five at once
    };
    // The gaps run on from one another: 200 + 800 is 1000 and waits, 1 more makes 1001 and ticks
    // with 1 left, then 1 + 5500 = 5501 gives five ticks and leaves 501.
    for (const Pass& pass : passes) {
        frame(pass.gap);
        EXPECT_EQ(ticks->count, pass.ticksAfter) << "after a gap of " << pass.gap;
        EXPECT_EQ(ticker->secondCache, pass.cacheAfter) << "after a gap of " << pass.gap;
    }

    ticker->regist({ticks.get(), &Ticks::tick}); // again: keeps one entry, and calls at once
    EXPECT_EQ(ticks->count, 9);
    // 501 is carried in, so 1501 makes one tick. A second entry for the same pair would bring the
    // count to 11.
    frame(1000);
    EXPECT_EQ(ticks->count, 10);
    ticker->remove({ticks.get(), &Ticks::tick});
    ticker->remove({ticks.get(), &Ticks::other});
    frame(3000);
    EXPECT_EQ(ticks->count, 10);
}

TEST_F(Ticker, SpeedStretchesTheTick)
{
    auto ticks = make<Ticks>();
    auto ticker = SecondDriver::getInstance();
    ticker->regist({ticks.get(), &Ticks::tick});
    SecondDriver::setSpeed(2);
    EXPECT_EQ(SecondDriver::secondMs, 2000);
    // 5500 holds two ticks of 2000 with 1500 over; the 1 in the count below is the call made on
    // registering.
    frame(5500);
    EXPECT_EQ(ticks->count, 1 + 2);
    EXPECT_EQ(ticker->secondCache, 1500);

    SecondDriver::setSpeed(0.5);
    EXPECT_EQ(SecondDriver::secondMs, 500);
    SecondDriver::setSpeed(0);
    EXPECT_EQ(SecondDriver::speed(), SecondDriver::kMinSpeed);
    EXPECT_EQ(SecondDriver::secondMs, 1);
    // The 1500 carried from before plus 10 is 1510; at 1 ms a tick the loop stops when 1 is left,
    // which makes 1509 calls.
    frame(10);
    EXPECT_EQ(ticks->count, 3 + 1509) << "a 1 ms tick ends its loop and keeps 1 ms";

    struct Extreme {
        double speed;
        double taken;
        int ms;
    };
    const int longest = std::numeric_limits<int>::max();
    // NaN and negatives fall to the smallest speed. 1e7 is kept as the speed, but 1000 times it
    // does not fit an int, so the tick length stops at the largest int.
    for (const Extreme& e : {Extreme{std::nan(""), SecondDriver::kMinSpeed, 1}, Extreme{-3, SecondDriver::kMinSpeed, 1},
             Extreme{1e7, 1e7, longest}, Extreme{1e300, 1e300, longest}}) {
        SecondDriver::setSpeed(e.speed);
        EXPECT_EQ(SecondDriver::speed(), e.taken) << e.speed;
        EXPECT_EQ(SecondDriver::secondMs, e.ms) << e.speed;
    }
    const int before = ticks->count;
    frame(5500);
    EXPECT_EQ(ticks->count, before) << "a huge factor makes ticks rare, not constant";
}

TEST_F(GameClock, AdvancesOnEveryTickFromOneOnceBuilt)
{
    EXPECT_EQ(ClockDriver::timestamp(), 1);
    EXPECT_EQ(ClockDriver::getIns(), ClockDriver::getInstance());
    ClockDriver::getInstance()->setTimestamp(100);
    frame(1001);
    frame(1000);
    EXPECT_EQ(ClockDriver::timestamp(), 102);
}

TEST_F(GameClock, BookingsRunOnTheirExactSecond)
{
    auto clock = ClockDriver::getInstance();
    auto ticks = make<Ticks>();
    const std::int32_t start = clock->currentTimestamp();
    clock->regist(start + 3, {ticks.get(), &Ticks::tick});
    clock->regist(start + 3, {ticks.get(), &Ticks::other}, false);
    clock->regist(start + 3, {ticks.get(), &Ticks::other}, false); // replaces: one booking
    frame(1001);
    frame(1000);
    EXPECT_EQ(ticks->count, 0);
    frame(1000);
    EXPECT_EQ(ticks->count, 1);
    EXPECT_EQ(ticks->others, 1);

    // Going back to the start replays the same three seconds, which parts the booking that is
    // dropped after running from the one that stays.
    clock->setTimestamp(start);
    for (int i = 0; i < 3; ++i) {
        frame(1000);
    }
    EXPECT_EQ(ticks->count, 1) << "a booking with once ran once";
    EXPECT_EQ(ticks->others, 2) << "one without runs whenever the second comes again";

    // A second that the clock skips never runs its bookings.
    clock->regist(clock->currentTimestamp() + 1, {ticks.get(), &Ticks::tick});
    // From start + 3 this jumps to start + 8, so the next tick gives start + 9 and the booking on
    // start + 4 is passed by.
    clock->setTimestamp(clock->currentTimestamp() + 5);
    frame(1000);
    EXPECT_EQ(ticks->count, 1);
}

TEST_F(GameClock, BookingsCanBeCancelled)
{
    auto clock = ClockDriver::getInstance();
    auto ticks = make<Ticks>();
    const std::int32_t next = clock->currentTimestamp() + 1;
    clock->regist(next, {ticks.get(), &Ticks::tick});
    clock->regist(next, {ticks.get(), &Ticks::other});
    clock->remove(next, {ticks.get(), &Ticks::tick});
    clock->remove(next + 7, {ticks.get(), &Ticks::tick});
    clock->removeTimestamp(next + 9);
    frame(1001);
    EXPECT_EQ(ticks->count, 0);
    EXPECT_EQ(ticks->others, 1);

    clock->regist(next + 1, {ticks.get(), &Ticks::tick});
    clock->regist(next + 1, {ticks.get(), &Ticks::other});
    clock->removeTimestamp(next + 1);
    frame(1000);
    EXPECT_EQ(ticks->count, 0);
    EXPECT_EQ(ticks->others, 1);

    // A booked function may cancel the others of its second; here bookings run in the order made.
    clock->regist(next + 2, {ticks.get(), [&] { clock->removeTimestamp(next + 2); }});
    clock->regist(next + 2, {ticks.get(), &Ticks::tick});
    clock->regist(next + 2, {ticks.get(), &Ticks::other});
    frame(1000);
    EXPECT_EQ(ticks->count, 0);
    EXPECT_EQ(ticks->others, 1);
}
