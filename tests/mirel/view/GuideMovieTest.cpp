// A tutorial clip over a screen that counts the clicks it gets: which clicks move the clip on, which of
// them still reach the screen, the late start of listening, the end of the clip, two clips at once and
// the Escape key of the trace mode.
#include "mirel/view/GuideMovie.h"

#include "../data/SheetFixture.h"
#include "common/center/StartUpCenter.h"
#include "mirel/Registration.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace mirel_test {
namespace {

using mirel::view::GuideMovie;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;

// Frame 1 waits for a click on the clip, 2 (unlabelled) and 3 (another label) for one elsewhere, 4 for
// one on the clip again. The clip draws a box of its own and holds a nested knob; the rest of the stage
// is the screen below. The second clip has one frame that waits for a click elsewhere.
constexpr const char* kClips = R"(sprite test.Knob
  shape rect=0,0,50,50 fill=#b5009a
clip ui.GuideUI_1 frames 4
  label 1 click_intro
  label 3 arrow
  label 4 click_last
  shape rect=300,200,200,100 fill=#fff0f8
  place test.Knob as knob at 600,400
clip ui.GuideUI_6_5 frames 1
  shape rect=0,500,100,100 fill=#fff0f8
)";

struct Point {
    double x;
    double y;
};
constexpr Point kOnBox{400, 250};
constexpr Point kOnKnob{625, 425};
constexpr Point kBeside{100, 100};
constexpr std::int64_t kPastDelayMs = GuideMovie::kListenDelayMs + 20;

class GuideClip : public SheetFixture {
protected:
    void SetUp() override
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        mirel::registerClasses();
        stage = make<runtime::display::Stage>(800, 600);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true));
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kClips, "guide.clip", {});
    }

    // The screen below the clips: a whole-stage sprite that counts the clicks and taps reaching it.
    void openScreen()
    {
        build();
        screen = make<runtime::display::Sprite>();
        screen->graphics().beginFill(0xffffff);
        screen->graphics().drawRect(0, 0, 800, 600);
        screen->addEventListener(
            runtime::display::MouseEvent::CLICK, [this](runtime::core::Event&) { ++screenClicks; });
        screen->addEventListener(
            runtime::display::TouchEvent::TOUCH_TAP, [this](runtime::core::Event&) { ++screenTaps; });
        stage->addChild(screen);
    }

    Ref<GuideMovie> add(Value value, bool wait = true)
    {
        auto guide = make<GuideMovie>(std::move(value));
        screen->addChild(guide);
        if (wait) {
            host->advance(kPastDelayMs);
        }
        return guide;
    }

    void click(Point at) { host->click(at.x, at.y); }

    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    Ref<runtime::display::Sprite> screen;
    int screenClicks = 0;
    // The touch tap that each pointer action sends before its click, which the story box waits for.
    int screenTaps = 0;
};

TEST(GuideMovieName, TheValueAsTextWithItsFirstPointMadeAnUnderscore)
{
    const std::pair<Value, std::string> cases[] = {
        {0, "ui.GuideUI_0"},
        {1, "ui.GuideUI_1"},
        {6.5, "ui.GuideUI_6_5"},
        {10001, "ui.GuideUI_10001"},
        {"work", "ui.GuideUI_work"},
        {"a.b.c", "ui.GuideUI_a_b.c"},
    };
    for (const auto& [value, symbol] : cases) {
        EXPECT_EQ(GuideMovie::symbolName(value), symbol);
    }
}

TEST_F(GuideClip, TheClickThatOpensTheScreenDoesNotCount)
{
    openScreen();
    auto guide = add(1, false);
    ASSERT_TRUE(guide->mv);
    EXPECT_EQ(guide->mv->currentFrame(), 1);
    click(kOnBox);
    host->advance(kPastDelayMs);
    EXPECT_EQ(guide->mv->currentFrame(), 1);
    click(kOnBox);
    EXPECT_EQ(guide->mv->currentFrame(), 2);
}

TEST_F(GuideClip, AClickFrameTakesOnlyAClickOnTheClipAndHoldsItBack)
{
    openScreen();
    auto guide = add(1);
    click(kBeside);
    EXPECT_EQ(guide->mv->currentFrame(), 1);
    EXPECT_EQ(screenClicks, 1);
    EXPECT_EQ(screenTaps, 1);
    click(kOnKnob);
    EXPECT_EQ(guide->mv->currentFrame(), 2);
    EXPECT_EQ(screenClicks, 1);
    EXPECT_EQ(screenTaps, 1);
}

TEST_F(GuideClip, OtherFramesTakeAClickElsewhereAndLetItThrough)
{
    openScreen();
    auto guide = add(1);
    click(kOnBox);
    ASSERT_EQ(guide->mv->currentFrame(), 2);

    // The clip's own drawing does not move it on, on an unlabelled frame and on one with another label,
    // and holds back nothing: the click still reaches the screen.
    click(kOnBox);
    EXPECT_EQ(guide->mv->currentFrame(), 2);
    EXPECT_EQ(screenClicks, 1);
    click(kBeside);
    EXPECT_EQ(guide->mv->currentFrame(), 3);
    EXPECT_EQ(screenClicks, 2);
    click(kOnBox);
    EXPECT_EQ(guide->mv->currentFrame(), 3);
    // An object nested in the clip counts as elsewhere.
    click(kOnKnob);
    EXPECT_EQ(guide->mv->currentFrame(), 4);
}

TEST_F(GuideClip, AnAcceptedClickOnTheLastFrameRemovesTheClip)
{
    openScreen();
    auto guide = add(1);
    for (const Point at : {kOnBox, kBeside, kBeside}) {
        click(at);
    }
    ASSERT_EQ(guide->mv->currentFrame(), 4);
    click(kBeside);
    EXPECT_EQ(guide->parent(), screen.get());
    click(kOnBox);
    EXPECT_EQ(guide->parent(), nullptr);
    EXPECT_EQ(guide->listenerRecordCount(), 0U);
    const int before = screenClicks;
    click(kBeside);
    EXPECT_EQ(screenClicks, before + 1);
}

TEST_F(GuideClip, TwoClipsMoveOnTogetherOnOneClickOutsideBoth)
{
    openScreen();
    auto first = add(1);
    click(kOnBox);
    auto second = add(6.5);
    ASSERT_TRUE(second->mv);
    EXPECT_EQ(screen->getChildIndex(*second), screen->getChildIndex(*first) + 1);
    click(kBeside);
    EXPECT_EQ(first->mv->currentFrame(), 3);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(screenClicks, 1);
}

TEST_F(GuideClip, EscapeSkipsTheClipInTraceMode)
{
    const std::string off = R"("trace_mode": 0)";
    std::string& setting2 = sheets["setting2"];
    setting2.replace(setting2.find(off), off.size(), R"("trace_mode": 1)");
    openScreen();
    auto guide = add(1);
    host->pressKey(runtime::display::Keyboard::ESCAPE);
    EXPECT_EQ(guide->parent(), nullptr);
}

TEST_F(GuideClip, EscapeDoesNothingOutsideTraceMode)
{
    openScreen();
    auto guide = add(1);
    host->pressKey(runtime::display::Keyboard::ESCAPE);
    EXPECT_EQ(guide->parent(), screen.get());
}

TEST_F(GuideClip, AClipMissingFromTheLibraryShowsNothingAndListensToNothing)
{
    openScreen();
    auto guide = add("nothing");
    EXPECT_FALSE(guide->mv);
    EXPECT_EQ(guide->numChildren(), 0);
    click(kBeside);
    EXPECT_EQ(screenClicks, 1);
}

} // namespace
} // namespace mirel_test
