/*
 * Plays pointer strokes on a headless stage and checks which gestures a Gesturer reports, in what
 * order and with what speed. Gestures, the stage's release and the pad's click share one log, so
 * comparing that log checks content and order together. A test calls watch to build and start the
 * gesturer, then moves pointer and clock through stroke or direct host calls. Waits are steps of
 * the host's clock, which is why limits can be checked to the millisecond.
 */
#include "common/utils/Gesturer.h"
#include "../../tkit/display/DrawnBox.h"
#include "common/driver/StageDriver.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/event/MobiEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::utils::Gesturer;
using runtime::core::Event;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Sprite;
using runtime::display::Stage;
using runtime::host::headless::HeadlessHost;
using tkit::event::MobiEvent;
using Log = std::vector<std::string>;

namespace {

constexpr double kPadLeft = 100;
// The pad covers 100 to 500 on both axes, as SetUp uses kPadLeft for y too. A stroke from x 150 by
// -120 therefore ends at 30, off the pad.
constexpr double kPadSize = 400;

// A pad on the stage with a gesturer on it; every gesture, the stage's own release listener and the
// pad's click are written to one log, with `draging` as the click handler finds it.
class Gestures : public ::testing::Test {
protected:
    void watch(bool speedMode)
    {
        gesturer = make<Gesturer>(pad, speedMode);
        for (auto type : {Gesturer::SLIDE_LEFT, Gesturer::SLIDE_RIGHT, Gesturer::SLIDE_UP, Gesturer::SLIDE_DOWN,
                 Gesturer::TAP_OVER, Gesturer::LONG_PRESS, Gesturer::DRAG}) {
            gesturer->addEventListener(type, {gesturer.get(), [this](Event& event) { log.push_back(event.type()); }});
        }
        gesturer->start();
    }

    void SetUp() override
    {
        pad->setPosition(kPadLeft, kPadLeft);
        stage->addChild(pad);
        // This listener is registered before any gesturer exists, so a gesture logged ahead of
        // "stage up" does not owe its place to registration order.
        stage->addEventListener(MobiEvent::MOUSE_UP(), {pad.get(), [this](Event&) { log.push_back("stage up"); }});
        pad->addEventListener(MobiEvent::CLICK(),
            {pad.get(),
                [this](Event&) { log.push_back(gesturer && gesturer->draging() ? "click while dragging" : "click"); }});
        host.frames(1);
    }

    // Presses at (x, y), moves in `steps` even steps to (x + dx, y + dy) over `ms`, and releases there.
    void stroke(double x, double y, double dx, double dy, std::int64_t ms, int steps = 1)
    {
        host.pointerMove(x, y);
        host.pointerDown(x, y);
        for (int i = 1; i <= steps; ++i) {
            // Whole-number division: 500 ms in 5 steps gives 100 each, but a remainder would be
            // lost, so pass a time that divides evenly.
            host.advance(ms / steps);
            host.pointerMove(x + dx * i / steps, y + dy * i / steps);
        }
        host.pointerUp(x + dx, y + dy);
    }

    // Declared before the host, whose initialiser uses it; members are built in declaration order.
    Ref<Stage> stage = make<Stage>(800, 600);
    HeadlessHost host{stage};
    Ref<Sprite> pad = drawnBox(kPadSize, kPadSize);
    Ref<Gesturer> gesturer;
    Log log;
};

struct Slide {
    const char* name;
    double x;
    double dx;
    double dy;
    std::int64_t ms;
    Log heard;
};

class Slides : public Gestures, public ::testing::WithParamInterface<Slide> {};

} // namespace

TEST_P(Slides, AQuickLongStrokeSlidesBeforeTheTapOverAndAheadOfTheStagesOwnListeners)
{
    const Slide& slide = GetParam();
    watch(false);
    stroke(slide.x, 300, slide.dx, slide.dy, slide.ms);
    EXPECT_EQ(log, slide.heard);
}

// The rows bracket the default limits. A travel of 120 slides while 100 does not, and 250 ms is
// quick enough while 350 is not. Equal travel on both axes gives no slide, but 20 across a 150
// stroke is tolerated. The stroke released off the pad still slides and taps over, and loses just
// the pad's click.
INSTANTIATE_TEST_SUITE_P(Strokes, Slides,
    ::testing::Values(Slide{"left", 300, -150, 20, 250, {"slideLeft", "tapover", "stage up", "click"}},
        Slide{"right", 300, 150, -20, 250, {"slideRight", "tapover", "stage up", "click"}},
        Slide{"up", 300, 20, -150, 250, {"slideUp", "tapover", "stage up", "click"}},
        Slide{"down", 300, -20, 150, 250, {"slideDown", "tapover", "stage up", "click"}},
        Slide{"releasedOffThePad", 150, -120, 0, 250, {"slideLeft", "tapover", "stage up"}},
        Slide{"tooSlow", 300, -150, 20, 350, {"tapover", "stage up", "click"}},
        Slide{"diagonal", 300, 120, 120, 250, {"tapover", "stage up", "click"}},
        Slide{"tooShort", 300, 100, 10, 250, {"tapover", "stage up", "click"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Gestures, HoldingStillLongPressesAndAShorterPressDoesNot)
{
    watch(false);
    host.pointerDown(300, 300);
    host.advance(399);
    EXPECT_EQ(log, Log{});
    host.advance(1);
    EXPECT_EQ(log, Log{"longpress"});
    host.pointerUp(300, 300);
    EXPECT_EQ(log, (Log{"longpress", "tapover", "stage up", "click"}));

    log.clear();
    host.pointerDown(300, 300);
    host.advance(300);
    host.pointerUp(300, 300);
    // Waiting past the 400 ms limit after the release shows that the release cancelled the pending
    // long press.
    host.advance(500);
    EXPECT_EQ(log, (Log{"tapover", "stage up", "click"}));
}

TEST_F(Gestures, WithoutSpeedModeThereIsNoDragAndNoSpeed)
{
    watch(false);
    // Movement does not cancel the long press: it comes at 400 ms, on the fourth of five 100 ms
    // steps. At 500 ms the stroke is too slow to slide.
    stroke(300, 300, 150, 0, 500, 5);
    EXPECT_EQ(log, (Log{"longpress", "tapover", "stage up", "click"}));
    EXPECT_FALSE(gesturer->draging());
    EXPECT_EQ(gesturer->speedX(), 0);
    EXPECT_EQ(gesturer->speedY(), 0);
}

TEST_F(Gestures, InSpeedModeDragIsSentOncePerPressAndLongPressStillComes)
{
    watch(true);
    host.pointerDown(200, 200);
    host.pointerMove(250, 200);
    EXPECT_EQ(log, Log{}) << "50 pixels is not farther than the drag length";
    // 60 pixels from the press passes the drag length of 50. The later, longer moves add no second
    // "drag" to the log.
    host.pointerMove(260, 200);
    EXPECT_TRUE(gesturer->draging());
    host.pointerMove(400, 300);
    host.pointerMove(150, 150);
    host.advance(400);
    host.pointerUp(150, 150);
    EXPECT_EQ(log, (Log{"drag", "longpress", "tapover", "stage up", "click while dragging"}));

    log.clear();
    // A new press can drag again: the first step is 60 down, and the full 120 in 100 ms also makes
    // a slide.
    stroke(200, 200, 0, 120, 100, 2);
    EXPECT_EQ(log, (Log{"drag", "slideDown", "tapover", "stage up", "click while dragging"}));
}

TEST_F(Gestures, SpeedIsHalfTheMoveBetweenSamplesTakenOnTheFirstMoveAndEveryThird)
{
    watch(true);
    host.pointerDown(200, 200);
    struct Step {
        double x;
        double y;
        double speedX;
        double speedY;
    };
    // The first move is measured from the press: (210 - 200) / 2 = 5 and (204 - 200) / 2 = 2. The
    // next two moves leave the speed alone. The fourth is measured from the last sample, not the
    // last move: (270 - 210) / 2 = 30 and (230 - 204) / 2 = 13.
    const Step steps[] = {{210, 204, 5, 2}, {230, 210, 5, 2}, {250, 220, 5, 2}, {270, 230, 30, 13}};
    for (const Step& step : steps) {
        host.advance(16);
        host.pointerMove(step.x, step.y);
        EXPECT_EQ(gesturer->speedX(), step.speedX) << step.x;
        EXPECT_EQ(gesturer->speedY(), step.speedY) << step.x;
    }
    host.advance(100);
    host.pointerUp(270, 230);
    EXPECT_EQ(gesturer->speedX(), 30) << "a pointer that rested 100 ms still flings";
    EXPECT_EQ(gesturer->startX(), 200);
    EXPECT_EQ(gesturer->startY(), 200);
}

TEST_F(Gestures, APointerThatRestsBeforeTheReleaseLeavesNoSpeed)
{
    watch(true);
    stroke(200, 200, 150, 60, 150, 3);
    ASSERT_NE(gesturer->speedX(), 0);
    host.pointerDown(300, 300);
    host.pointerMove(340, 320);
    host.pointerMove(380, 340);
    // One millisecond beyond the 100 ms rest that still keeps the speed, so the release clears it.
    host.advance(101);
    host.pointerUp(380, 340);
    EXPECT_EQ(gesturer->speedX(), 0);
    EXPECT_EQ(gesturer->speedY(), 0);
}

TEST_F(Gestures, DragingLastsForTheClickOfItsReleaseAndEndsOnTheNextFrame)
{
    for (bool delay : {true, false}) {
        SCOPED_TRACE(delay);
        log.clear();
        watch(true);
        // Set after watch has already called start and still obeyed, unlike the time settings,
        // which wait for the next start.
        gesturer->delaySendDragEvent = delay;
        stroke(200, 200, 80, 0, 400, 4);
        EXPECT_EQ(log.back(), delay ? "click while dragging" : "click");
        EXPECT_EQ(gesturer->draging(), delay);
        host.frames(1);
        EXPECT_FALSE(gesturer->draging());
        // Ends this gesturer before the next pass puts another on the same pad and log.
        gesturer->dispose();
    }
}

TEST_F(Gestures, StartingAgainTakesTheNewSettings)
{
    watch(false);
    gesturer->longPressTime = 1000;
    gesturer->slideTime = 600;
    host.pointerDown(300, 300);
    host.advance(500);
    EXPECT_EQ(log, Log{"longpress"}) << "the settings are read when start runs";
    host.pointerUp(300, 300);
    gesturer->start();
    log.clear();
    stroke(300, 300, -150, 0, 500);
    EXPECT_EQ(log.front(), "slideLeft");
    log.clear();
    host.pointerDown(300, 300);
    host.advance(999);
    EXPECT_EQ(log, Log{});
    // A single "longpress" here also shows that the second start did not leave two timers running.
    host.advance(1);
    EXPECT_EQ(log, Log{"longpress"});
}

TEST_F(Gestures, NothingIsWatchedBeforeStartOrAfterDisposeEvenMidPress)
{
    gesturer = make<Gesturer>(pad);
    gesturer->addEventListener(Gesturer::TAP_OVER, {gesturer.get(), [this](Event&) { log.push_back("tapover"); }});
    gesturer->addEventListener(Gesturer::LONG_PRESS, {gesturer.get(), [this](Event&) { log.push_back("longpress"); }});
    stroke(300, 300, 0, 0, 500);
    EXPECT_EQ(log, (Log{"stage up", "click"}));

    gesturer->start();
    log.clear();
    host.pointerDown(300, 300);
    // Disposed with the button down, so the long press timer is pending and the release is still
    // to come.
    gesturer->dispose();
    host.advance(500);
    host.pointerUp(300, 300);
    stroke(300, 300, 0, 0, 500);
    EXPECT_EQ(log, (Log{"stage up", "click", "stage up", "click"}));
}

TEST_F(Gestures, AGesturerDroppedFromItsOwnTapOverHandlerIsSafe)
{
    watch(true);
    // Added after watch's own listener, so "tapover" is logged before the gesturer goes. The click
    // handler then finds a null reference and logs a plain "click".
    gesturer->addEventListener(Gesturer::TAP_OVER, {pad.get(), [this](Event&) {
                                                        gesturer->dispose();
                                                        gesturer.reset();
                                                    }});
    stroke(200, 200, 90, 0, 100, 2);
    // Runs past the next frame, when draging would normally end, with the gesturer already gone.
    host.frames(2);
    EXPECT_EQ(log, (Log{"drag", "tapover", "stage up", "click"}));
}

TEST(GesturerOnTheStage, WatchesTheStageWhenGivenNoObject)
{
    auto stage = make<Stage>(800, 600);
    HeadlessHost host{stage};
    // The stage is handed to StageDriver before a gesturer is made without an object.
    common::driver::StageDriver::startup(stage);
    auto gesturer = make<Gesturer>();
    Log log;
    gesturer->addEventListener(Gesturer::SLIDE_UP, {gesturer.get(), [&](Event&) { log.push_back("slideUp"); }});
    gesturer->start();
    host.pointerDown(400, 500);
    host.advance(100);
    // No move is sent in between, so the 200 pixels upwards are known from the release position
    // alone.
    host.pointerUp(400, 300);
    EXPECT_EQ(log, Log{"slideUp"});
}
