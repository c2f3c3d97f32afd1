/*
 * Steps a LogoShow through its three logos on a virtual clock and checks fades, skipping, early
 * ending and disposal. Tests start a show, move to a time counted from that start with at, and
 * read the clip, the flag and the number of completions.
 */
#include "common/utils/LogoShow.h"

#include "MotionTestSupport.h"

#include "../../tkit/display/DrawnBox.h"
#include "runtime/display/MouseEvent.h"

namespace {

using common::utils::LogoShow;
using motiontest::MotionTest;
using motiontest::Ref;
using runtime::core::make;

class LogoShowTest : public MotionTest {
protected:
    Ref<LogoShow> show(std::string_view symbol = LogoShow::kDefaultSymbol)
    {
        auto logo = make<LogoShow>([this] { ++completions; }, symbol);
        stage->addChild(logo);
        return logo->start();
    }
    // Moves the clock to `ms` after the start.
    void at(std::int64_t ms)
    {
        // Advances by the difference, so times within a show must not go backwards. A second show
        // in the same test needs elapsed set back to 0.
        host->advance(ms - elapsed);
        elapsed = ms;
    }
    void clickStage()
    {
        // Away from the logo, on the bare stage.
        host->click(10, 10);
    }

    int completions = 0;
    std::int64_t elapsed = 0;
};

TEST_F(LogoShowTest, EachLogoFadesInStaysAndFadesOutThenTheShowEnds)
{
    auto logo = show();
    ASSERT_TRUE(logo->logos);
    auto clip = logo->logos;
    EXPECT_EQ(logo->flag, 1);
    // A logo takes 3500 ms: 1000 fading in, 2000 staying, 500 fading out. Half alpha thus falls at
    // 500 and 3250, and three logos end at 10500, between the last two checks.
    at(500);
    EXPECT_NEAR(clip->alpha(), 0.5, 0.05);
    at(2000);
    EXPECT_DOUBLE_EQ(clip->alpha(), 1);
    EXPECT_EQ(clip->currentFrame(), 1);
    at(3250);
    EXPECT_NEAR(clip->alpha(), 0.5, 0.1);
    at(3600);
    EXPECT_EQ(logo->flag, 2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->visible());
    at(7100);
    EXPECT_EQ(clip->currentFrame(), 3);
    at(10400);
    EXPECT_EQ(completions, 0);
    at(10600);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(logo->parent(), nullptr);
    EXPECT_FALSE(logo->logos);
    at(20000);
    clickStage();
    EXPECT_EQ(completions, 1);
}

TEST_F(LogoShowTest, ClicksSkipToTheNextLogo)
{
    auto logo = show();
    at(500);
    clickStage();
    EXPECT_EQ(logo->flag, 2);
    EXPECT_DOUBLE_EQ(logo->logos->alpha(), 0);
    at(1200);
    clickStage();
    EXPECT_EQ(logo->flag, 3);
    // The third logo began with the click at 1200, so the show ends at 1200 + 3500 = 4700.
    at(4600);
    EXPECT_EQ(completions, 0);
    at(4800);
    EXPECT_EQ(completions, 1);
}

TEST_F(LogoShowTest, AClickDuringTheLastWaitEndsTheShowAtOnce)
{
    auto logo = show();
    at(8500);
    ASSERT_EQ(logo->flag, 3);
    clickStage();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(logo->parent(), nullptr);
    // Past the normal end at 10500, to catch a leftover timer completing the show a second time.
    at(12000);
    EXPECT_EQ(completions, 1);
}

TEST_F(LogoShowTest, TheClickStillReachesWhatLiesUnderThePointer)
{
    auto button = drawnBox(50, 50);
    int clicks = 0;
    button->addEventListener(runtime::display::MouseEvent::CLICK, [&](runtime::core::Event&) { ++clicks; });
    // Added before the logo, so the button lies beneath it at the clicked point.
    stage->addChild(button);
    auto logo = show();
    at(100);
    host->click(20, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(logo->flag, 2);
}

TEST_F(LogoShowTest, EndingEarlyStopsEverythingThatWasPending)
{
    auto logo = show();
    at(1500); // waiting on the first logo
    logo->onComplete();
    EXPECT_EQ(completions, 1);
    at(12000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(logo->flag, 1);
}

TEST_F(LogoShowTest, DisposedMidwayItStopsWithoutCompleting)
{
    for (const std::int64_t when : {500, 1500, 3200}) { // fading in, waiting, fading out
        completions = 0;
        elapsed = 0;
        auto logo = show();
        at(when);
        const int flag = logo->flag;
        logo->dispose();
        // Longer than a whole show, so any step that survived dispose would have changed the flag
        // or completed.
        at(when + 12000);
        clickStage();
        EXPECT_EQ(completions, 0) << when;
        EXPECT_EQ(logo->flag, flag) << when;
    }
}

TEST_F(LogoShowTest, WithoutItsClipTheShowEndsAsItStarts)
{
    // The show is over before start returns, so completion must not depend on a later frame.
    auto logo = show("ui.NoSuchLogos");
    EXPECT_FALSE(logo->logos);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(logo->parent(), nullptr);
}

} // namespace
