/*
 * Drives the frame driver by hand on a virtual clock: each call of frame() moves the clock, then
 * makes the stage run one pass over the registered functions. A shared log records which functions
 * ran, in what order and with which gap. The tests cover double registration, ownership of the
 * registered object, changes made while a pass is running, and the event raised when a gap is too
 * long. The last test needs no frames and checks that the driver can be constructed only once.
 */
#include "tkit/driver/EnterFrameDriver.h"
#include "FrameFixture.h"
#include "runtime/core/Registry.h"
#include "tkit/TkitSetting.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"
#include "tkit/utils/core/Registration.h"

#include <string>
#include <vector>

using runtime::core::make;
using tkit::driver::EnterFrameDriver;
using tkit::utils::broadcast::GlobalBroadcast;

namespace {

class Counter : public runtime::core::Object {
public:
    // Reads the gap from the driver's static field, so the log also shows that the field is up to
    // date before the callbacks run.
    void tick() { log->push_back("tick:" + std::to_string(EnterFrameDriver::frameSpaceTime)); }
    void other() { log->push_back("other"); }
    std::vector<std::string>* log = nullptr;
};

using FrameDriver = FrameFixture;

} // namespace

TEST_F(FrameDriver, CallsEachRegisteredFunctionOncePerPassWithTheGap)
{
    runtime::core::Clock::advance(500);
    auto driver = EnterFrameDriver::getInstance();
    // Gaps count from the moment the driver is obtained. With 500 here, frame(30) gives a gap of
    // 30 and not 530.
    EXPECT_EQ(EnterFrameDriver::prevTime, 500U);
    EXPECT_EQ(EnterFrameDriver::frameSpaceTime, 0U);

    std::vector<std::string> log;
    auto counter = make<Counter>();
    counter->log = &log;
    driver->regist({counter.get(), &Counter::tick});
    driver->regist({counter.get(), &Counter::tick});
    EXPECT_TRUE(driver->has({counter.get(), &Counter::tick}));
    // Same object, other method: an entry is told by object and function together.
    EXPECT_FALSE(driver->has({counter.get(), &Counter::other}));
    frame(30);
    frame(45);
    EXPECT_EQ(log, (std::vector<std::string>{"tick:30", "tick:45"}));

    // The registration keeps its object alive until removed.
    runtime::core::WeakRef<Counter> life = counter;
    // Drops the test's own reference, so from here on only the registration holds the counter.
    counter.reset();
    frame();
    EXPECT_EQ(log.size(), 3U);
    // The temporary from lock() keeps the counter alive until the end of this statement, so it is
    // destroyed only after the entry has gone.
    driver->remove({life.lock().get(), &Counter::tick});
    EXPECT_TRUE(life.expired());
    frame();
    EXPECT_EQ(log.size(), 3U);
}

TEST_F(FrameDriver, TimeCheatOnAGapLongerThanTheLimitBeforeTheCallbacks)
{
    auto driver = EnterFrameDriver::getInstance();
    std::vector<std::string> log;
    auto counter = make<Counter>();
    counter->log = &log;
    driver->regist({counter.get(), &Counter::tick});
    GlobalBroadcast::addEventListener(
        tkit::event::QoEvent::TIME_CHEAT, {counter.get(), [&](runtime::core::Event&) { log.push_back("cheat"); }});

    frame(tkit::TkitSetting::minCheatTime);
    // The limit itself is still allowed: a gap of 3000 raises nothing, 3001 raises the event.
    frame(tkit::TkitSetting::minCheatTime + 1);
    EXPECT_EQ(log, (std::vector<std::string>{"tick:3000", "cheat", "tick:3001"}));
}

TEST_F(FrameDriver, CallbacksMayRegisterThemselvesAndOthersDuringAPass)
{
    auto driver = EnterFrameDriver::getInstance();
    std::vector<std::string> log;
    auto counter = make<Counter>();
    counter->log = &log;
    // Registering itself again while it runs replaces its entry: still one call per pass.
    EnterFrameDriver::Function again = {counter.get(), [&] {
                                            log.push_back("again");
                                            // The lambda captures its own variable by reference;
                                            // by the time a pass calls it, the variable is fully
                                            // built.
                                            driver->regist(again);
                                            driver->regist({counter.get(), &Counter::other});
                                        }};
    driver->regist(again);
    frame();
    frame();
    // A function added during a pass waits for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"again", "again", "other"}));
}

TEST_F(FrameDriver, RemovedDuringAPassIsNotCalledLaterInIt)
{
    auto driver = EnterFrameDriver::getInstance();
    std::vector<std::string> log;
    auto a = make<Counter>();
    auto b = make<Counter>();
    a->log = b->log = &log;
    int calls = 0;
    auto removeBoth = [&] {
        ++calls;
        driver->remove({a.get(), &Counter::tick});
        // This entry may still be waiting for its turn in the running pass, which is the case
        // under test.
        driver->remove({b.get(), &Counter::tick});
    };
    driver->regist({a.get(), &Counter::tick});
    driver->regist({a.get(), removeBoth});
    driver->regist({b.get(), &Counter::tick});
    frame();
    // Order is not defined: at most the one that ran before the remover was called.
    EXPECT_LE(log.size(), 1U);
    EXPECT_EQ(calls, 1);
    log.clear();
    frame();
    EXPECT_TRUE(log.empty());
}

TEST(EnterFrameDriverName, SecondConstructionNamesTheClass)
{
    tkit::utils::core::registerFrameworkClasses();
    auto driver = EnterFrameDriver::getInstance();
    try {
        make<EnterFrameDriver>();
        // Reached only if the second construction succeeds. An exception of another type is not
        // caught here and fails the test as well.
        FAIL();
    } catch (const tkit::utils::core::IllegalOperationError& error) {
        EXPECT_EQ(std::string(error.what()), "net.tesmo.tkit.driver.EnterFrameDriver 只允许实例化一次！");
    }
}
