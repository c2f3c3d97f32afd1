/*
 * Checks delayed and repeated calls against a clock that the tests advance with wait().
 * delayCall() takes a function bound to a receiver, an interval in milliseconds, a number of runs,
 * where 0 means until stopped, and arguments; stopCall() cancels by function and, if given, by
 * interval. Target notes the clock time of each call, so a test can compare moments and not just
 * counts.
 */
#include "tkit/utils/Caller.h"
#include "../driver/FrameFixture.h"

#include <vector>

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Value;
using tkit::utils::Caller;

namespace {

class Target : public runtime::core::Object {
public:
    void call() { times.push_back(runtime::core::Clock::now()); }
    // A second method on the same receiver, used to show that stopCall() tells functions apart by
    // method as well as by receiver.
    void withArgs(const Array& args) { received.push_back(args); }
    std::vector<std::int64_t> times;
    std::vector<Array> received;
};

using CallerTest = FrameFixture;

} // namespace

// In 550 ms an endless request at 100 ms runs five times. The further 300 ms after stopCall()
// would reveal a run that was not cancelled.
TEST_F(CallerTest, CallsAfterTheDelayAsOftenAsAsked)
{
    struct Case {
        int loop;
        std::vector<std::int64_t> times;
    };
    const std::vector<Case> cases = {{1, {100}}, {3, {100, 200, 300}}, {0, {100, 200, 300, 400, 500}}};
    for (const Case& c : cases) {
        auto target = make<Target>();
        // The clock runs on from case to case, so times are counted from each case's own start.
        const std::int64_t start = runtime::core::Clock::now();
        Caller::delayCall({target.get(), &Target::call}, 100, c.loop);
        wait(550);
        // Built anew and still recognised: functions match by receiver and method, not by being
        // the same object.
        Caller::stopCall({target.get(), &Target::call});
        wait(300);
        for (auto& t : target->times) {
            t -= start;
        }
        EXPECT_EQ(target->times, c.times) << "loop " << c.loop;
    }
}

TEST_F(CallerTest, PassesTheArgumentsAndKeepsItsTargetAliveUntilTheEnd)
{
    // Kept outside the target, which is gone by the time the arguments are checked.
    std::vector<Array> received;
    auto target = make<Target>();
    runtime::core::WeakRef<Target> life = target;
    Caller::delayCall(
        {target.get(), [&](const Array& args) { received.push_back(args); }}, 100, 1, Array{Value("a"), Value(2)});
    // Drops the test's own reference, so that from here only the pending request can keep the
    // target alive.
    target.reset();
    wait(99);
    ASSERT_FALSE(life.expired()) << "a pending request owns its receiver";
    wait(1);
    EXPECT_EQ(received, (std::vector<Array>{{Value("a"), Value(2)}}));
    EXPECT_TRUE(life.expired()) << "let go once it ended";
}

TEST_F(CallerTest, StopCallMatchesTheIntervalOrEverything)
{
    auto target = make<Target>();
    const Caller::Function f = {target.get(), &Target::call};
    Caller::delayCall(f, 100);
    Caller::delayCall(f, 200);
    Caller::stopCall(f, 200);
    // Without a number of runs a request runs once, so 250 ms bring one call from the 100 ms
    // request and not two.
    wait(250);
    EXPECT_EQ(target->times.size(), 1U) << "two requests run apart; only the 200 ms one was cancelled";

    target->times.clear();
    Caller::delayCall(f, 100, 0);
    Caller::delayCall(f, 200, 0);
    Caller::stopCall({target.get(), &Target::withArgs}); // another function: nothing
    wait(200);
    // Two runs at 100 ms and one at 200 ms.
    EXPECT_EQ(target->times.size(), 3U);
    // Without an interval both remaining requests end.
    Caller::stopCall(f);
    wait(1000);
    EXPECT_EQ(target->times.size(), 3U);
}

// Calls come at 100 and 200 ms. The second cancels the endless request and asks for one more run
// 50 ms later, which makes three; the list of requests thus changes while one of them is being
// run.
TEST_F(CallerTest, AFunctionMayCancelItselfOrAskAgainFromItsCall)
{
    auto target = make<Target>();
    int calls = 0;
    // Declared before it is assigned, because the lambda refers to it by reference in order to
    // cancel and repeat itself.
    Caller::Function self;
    self = {target.get(), [&](const Array&) {
                if (++calls == 2) {
                    Caller::stopCall(self);
                    Caller::delayCall(self, 50, 1);
                }
            }};
    Caller::delayCall(self, 100, 0);
    wait(1000);
    EXPECT_EQ(calls, 3);
}
