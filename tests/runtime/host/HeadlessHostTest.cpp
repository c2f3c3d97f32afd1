/*
 * Drives a stage without a window, on a clock that the test moves by hand, and checks when frames,
 * timers, queued calls and background results take place. Creating a host starts the time at 0;
 * advance and frames then run the loop up to a chosen moment, so that expected times can be exact
 * numbers. Listeners note the virtual time through Times or count their calls. The last tests
 * cover pointer input and pictures of the stage.
 */
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/core/Timer.h"
#include "runtime/core/TimerScheduler.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/ImageDecoder.h"
#include "runtime/tween/Tween.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace runtime;
using core::Clock;
using core::make;
using core::Ref;
using host::headless::HeadlessHost;

namespace {

// Frames every 20 ms, so that frame times are whole milliseconds.
constexpr double kFrameRate = 50;

Ref<display::Stage> makeStage()
{
    auto stage = make<display::Stage>(200, 100);
    stage->setFrameRate(kFrameRate);
    return stage;
}

// Keeps the clock times at which something happened.
struct Times {
    // Virtual milliseconds, in the order in which the calls came.
    std::vector<std::int64_t> at;
    void mark() { at.push_back(Clock::now()); }
};

} // namespace

TEST(HeadlessHost, VirtualTimeMovesOnlyWhenAdvanced)
{
    HeadlessHost host(makeStage());
    Times frames;
    host.stage()->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { frames.mark(); });
    EXPECT_EQ(Clock::now(), 0);
    EXPECT_EQ(host.frameCount(), 0U);

    host.advance(100);
    EXPECT_EQ(Clock::now(), 100);
    // The frames at both ends count, so 100 ms at 20 ms each give six frames, not five.
    EXPECT_EQ(frames.at, (std::vector<std::int64_t>{0, 20, 40, 60, 80, 100}));

    host.frames(3);
    EXPECT_EQ(Clock::now(), 160);
    // The six frames from before plus these three, the last of them at 160 ms.
    EXPECT_EQ(host.frameCount(), 9U);
    EXPECT_EQ(host.errors(), 0U);
}

TEST(HeadlessHost, AStageSentToTheBackgroundSlowsToItsSlowestRateAndComesBack)
{
    HeadlessHost host(makeStage());
    Times frames;
    host.stage()->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { frames.mark(); });
    // Advancing by nothing still runs what is due now, here the frame at 0.
    host.advance(0);
    host.stage()->setFrameRate(1e-7); // what a phone game asks for in the background
    EXPECT_DOUBLE_EQ(host.stage()->frameRate(), display::Stage::kMinFrameRate) << "the rate it really runs at";
    auto timer = make<core::Timer>(1000, 1);
    int ticks = 0;
    timer->addEventListener(core::TimerEvent::TIMER, [&](core::Event&) { ++ticks; });
    timer->start();
    // At the slowest rate frames are 100 seconds apart, so these 150 seconds hold one more frame,
    // at 100'000; the next would come at 200'000. The timer still has to tick after its one
    // second.
    host.advance(150'000);
    EXPECT_EQ(ticks, 1) << "timers keep their own time";
    EXPECT_EQ(frames.at, (std::vector<std::int64_t>{0, 100'000}));

    host.stage()->setFrameRate(kFrameRate);
    host.advance(40);
    // The first frame at the new rate comes at 150'000, where the clock already stood, without
    // waiting for the slow frame that was planned for 200'000.
    EXPECT_EQ(frames.at, (std::vector<std::int64_t>{0, 100'000, 150'000, 150'020, 150'040})) << "back at once";
    host.stage()->setFrameRate(1e9);
    EXPECT_DOUBLE_EQ(host.stage()->frameRate(), display::Stage::kMaxFrameRate);
}

TEST(HeadlessHost, TimersFireOnTimeBetweenFramesAndCatchUpBoundedly)
{
    HeadlessHost host(makeStage());
    Times ticks;
    auto timer = make<core::Timer>(30, 3);
    timer->addEventListener(core::TimerEvent::TIMER, [&](core::Event&) { ticks.mark(); });
    timer->start();
    host.advance(500);
    // The ticks at 30 and 90 lie between frames, so timers are not rounded to the frame times.
    EXPECT_EQ(ticks.at, (std::vector<std::int64_t>{30, 60, 90}));

    // A stall: the clock jumps far ahead of the loop.
    auto steady = make<core::Timer>(10);
    steady->start();
    // This moves the clock without running the loop. At 10 ms each, 6'000 ticks are then overdue,
    // and the next turn of the loop may deliver only the permitted number of them.
    Clock::advance(60'000);
    host.advance(0);
    EXPECT_EQ(steady->currentCount(), core::TimerScheduler::kMaxCatchUpTicks);
}

TEST(HeadlessHost, ErrorsAreCaughtCountedAndLoggedAndTheLoopGoesOn)
{
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is kept and put back at the end of
    // the test; otherwise later log lines would reach a vector that is gone.
    auto previous = core::Log::setSink([&](core::Log::Level level, std::string_view line) {
        if (level == core::Log::Level::Error) {
            lines.emplace_back(line);
        }
    });
    HeadlessHost host(makeStage());
    host.stage()->addEventListener(core::Event::ENTER_FRAME, [](core::Event&) { throw std::runtime_error("frame"); });
    auto timer = make<core::Timer>(50, 1);
    timer->addEventListener(core::TimerEvent::TIMER, [](core::Event&) { throw std::runtime_error("tick"); });
    timer->start();
    int delivered = 0;
    core::MainQueue::instance().post([] { throw std::logic_error("queued"); });
    // Posted behind a call that throws, this one must still run.
    core::MainQueue::instance().post([&] { ++delivered; });
    auto target = make<display::Sprite>();
    tween::Tween::to(
        target, 0.01, {{"x", 1}}, tween::TweenOptions().onComplete([] { throw std::runtime_error("completion"); }));

    host.advance(100); // six frames
    EXPECT_EQ(delivered, 1);
    // Six frames, one queued call, one timer tick and one tween completion fail, nine errors in
    // all. Each is caught on its own, or the later ones would never be reached.
    EXPECT_EQ(host.errors(), 6U + 1 + 1 + 1);
    EXPECT_EQ(host.frameCount(), 6U);
    ASSERT_FALSE(lines.empty());
    // The queued call fails first, so the queue is emptied before the listeners of the first frame
    // run.
    EXPECT_NE(lines.front().find("queued"), std::string::npos);
    core::Log::setSink(previous);
}

TEST(HeadlessHost, BackgroundResultsArriveAtTheSamePumpHoweverLongTheWorkTakes)
{
    // The amounts run from no work at all to millions of steps, so the real duration differs while
    // the virtual arrival time must not.
    for (int work : {0, 1'000, 3'000'000}) {
        SCOPED_TRACE(work);
        HeadlessHost host(makeStage());
        std::int64_t arrived = -1;
        std::thread worker;
        auto timer = make<core::Timer>(25, 1); // the job starts between two frames
        timer->addEventListener(core::TimerEvent::TIMER, [&](core::Event&) {
            // The job is announced on the loop's thread before the worker exists. The loop
            // therefore knows of it from the start and can wait for its result, however late the
            // thread gets going.
            core::MainQueue::instance().beginJob();
            worker = std::thread([&arrived, work] {
                // Volatile keeps the compiler from dropping a loop whose sum nobody reads.
                volatile std::uint64_t sum = 0;
                for (int i = 0; i < work; ++i) {
                    sum = sum + static_cast<std::uint64_t>(i);
                }
                // The worker only hands the function over; it runs on the loop's side, where the
                // virtual time can be read as the moment of arrival.
                core::MainQueue::instance().endJob([&arrived] { arrived = Clock::now(); });
            });
        });
        timer->start();
        host.advance(200);
        // A thread must be joined before its object is destroyed, or the program is terminated.
        worker.join();
        EXPECT_EQ(arrived, 40); // the first pump after the start, the frame at 40 ms
    }
}

TEST(HeadlessHost, PointerInputIsGivenInStageCoordinates)
{
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        HeadlessHost::Settings settings;
        settings.pixelRatio = ratio;
        HeadlessHost host(makeStage(), settings);
        // The ratio changes the number of device pixels, 200 or 400 across, but not the
        // coordinates used for the clicks below.
        EXPECT_EQ(host.pixelWidth(), static_cast<int>(200 * ratio));
        auto button = make<display::Sprite>();
        button->graphics().beginFill(0x00FF00);
        button->graphics().drawRect(0, 0, 20, 20);
        button->setX(150);
        button->setY(50);
        host.stage()->addChild(button);
        std::vector<double> clicks;
        button->addEventListener(display::MouseEvent::CLICK,
            [&](core::Event& e) { clicks.push_back(static_cast<display::MouseEvent&>(e).stageX()); });
        host.frames(1);
        host.click(10, 10);
        host.click(160, 55);
        // The button covers 150 to 170 across and 50 to 70 down, so the click at (10, 10) misses
        // it. The other reports 160 at both ratios.
        EXPECT_EQ(clicks, (std::vector<double>{160}));
    }
}

TEST(HeadlessHost, ShotWritesTheStageAsAPicture)
{
    auto stage = makeStage();
    stage->setColor(0x3366CC);
    auto square = core::make<display::Sprite>();
    square->graphics().beginFill(0xCC6633);
    square->graphics().drawRect(0, 0, 20, 20);
    stage->addChild(square);
    HeadlessHost host(stage);
    host.frames(1);

    // The picture is drawn when asked for: a shot before any look at the pixels shows the frame too.
    std::string path = ::testing::TempDir() + "headless_shot.png";
    ASSERT_TRUE(host.shot(path));
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    io::Image picture = io::ImageDecoder::decode(bytes);
    ASSERT_FALSE(picture.pixels.empty());
    // The square covers the top left corner, so the first pixel has its colour and the last one
    // that of the stage. The mask leaves out the alpha byte.
    EXPECT_EQ(picture.pixels.front() & 0xFFFFFFU, 0xCC6633U);
    EXPECT_EQ(picture.pixels.back() & 0xFFFFFFU, 0x3366CCU);
    EXPECT_EQ(host.pixels().at(0), 0xFFCC6633U);
    std::remove(path.c_str());
    // A picture that cannot be written is reported by the return value, not by an exception.
    EXPECT_FALSE(host.shot("/nonexistent-folder/shot.png"));
}
