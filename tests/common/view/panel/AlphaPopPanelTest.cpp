/*
 * Follows a fading panel through its life on the pop-up stack: shown, faded in, open to clicks,
 * faded out and removed. BoxPanel records its events and clicks, and the cases move the virtual
 * clock to stop before, within or after a fade. Other cases cover a fade time of zero, interrupted
 * fades, centring on resize, and focus.
 */
#include "PanelTestSupport.h"

#include "common/driver/StageDriver.h"
#include "runtime/core/Log.h"

#include <stdexcept>

using namespace paneltest;

class AlphaPopPanelTest : public PanelFixture {};
using common::SysSetting;

namespace {

// The full order of events for a panel that is not interrupted; the cases with a broken-off fade
// expect a shorter list.
const std::vector<std::string> kShownIn = {"panelcomplete", "showin", "showinend"};
const std::vector<std::string> kAll = {"panelcomplete", "showin", "showinend", "showout", "showoutend"};

} // namespace

TEST_F(AlphaPopPanelTest, FadingPanelTakesInputOnlyOnceFadedInAndLeavesWhenFadedOut)
{
    auto panel = named("A");
    PopCenter::POP(panel);
    // Within the call: on top of the mask, fading in, not yet taking the pointer.
    EXPECT_EQ(order(), "m A");
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_EQ(panel->events, (std::vector<std::string>{"panelcomplete", "showin"}));
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 0);

    host->advance(kFadeMs / 2);
    EXPECT_GT(panel->alpha(), 0.2);
    EXPECT_LT(panel->alpha(), 0.8);
    host->advance(kPastFadeMs);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->events, kShownIn);
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 1);

    panel->showOut();
    // Off the stack and the mask gone within the call; the panel fades out where it is, deaf to clicks.
    EXPECT_TRUE(pop()->panels().empty());
    EXPECT_EQ(order(), "A");
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 1);
    host->advance(kPastFadeMs);
    EXPECT_EQ(panel->events, kAll);
    EXPECT_EQ(panel->parent(), nullptr);
    // A removed panel keeps no listeners, including those it added to itself.
    EXPECT_EQ(panel->listenerRecordCount(), 0U);
}

TEST_F(AlphaPopPanelTest, WithoutFadeTimeEveryStepHappensInsideTheCall)
{
    // Zero skips the waiting but not the events, which arrive in the same order without any
    // advance of the clock.
    SysSetting::alphaPopPanelTime = 0;
    auto panel = named("A");
    PopCenter::POP(panel);
    EXPECT_EQ(panel->events, kShownIn);
    EXPECT_EQ(panel->alpha(), 1);
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 1);
    panel->showOut();
    EXPECT_EQ(panel->events, kAll);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(order(), "");
}

TEST_F(AlphaPopPanelTest, PopAgainWhileFadingOutCancelsTheFadeOut)
{
    auto panel = named("A");
    PopCenter::POP(panel);
    host->advance(kPastFadeMs);
    panel->showOut();
    host->advance(kFadeMs / 2);
    PopCenter::POP(panel);
    // Long enough for the cancelled fade-out to have ended too, had it still been running.
    host->advance(kPastFadeMs * 2);
    EXPECT_EQ(order(), "m A");
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(std::count(panel->events.begin(), panel->events.end(), "showoutend"), 0);
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 1);
}

TEST_F(AlphaPopPanelTest, ShowOutDuringTheFadeInCutsItShort)
{
    auto panel = named("A");
    PopCenter::POP(panel);
    host->advance(kFadeMs / 2);
    panel->showOut();
    host->advance(kPastFadeMs * 2);
    // showinend is missing because the fade-in did not finish, yet the fade-out runs to its end.
    EXPECT_EQ(panel->events, (std::vector<std::string>{"panelcomplete", "showin", "showout", "showoutend"}));
    EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(AlphaPopPanelTest, PanelKeepsTheBoxOfItsContentCentredOnEveryResize)
{
    // Content from (-50, -20), 200 x 100: its box, not its origin, goes to the centre.
    auto panel = make<BoxPanel>(200, 100, -50, -20);
    // 400 - 100 + 50 = 350, so content starting at -50 spans 300 to 500 on the 800 wide stage.
    EXPECT_EQ(panel->x(), 800 / 2 - 100 + 50);
    EXPECT_EQ(panel->y(), 600 / 2 - 50 + 20);
    PopCenter::POP(panel);
    stage->hostResize(1000, 700, 1);
    EXPECT_EQ(panel->x(), 1000 / 2 - 100 + 50);
    EXPECT_EQ(panel->y(), 700 / 2 - 50 + 20);
    EXPECT_EQ(pop()->mask()->width(), 1000);
    EXPECT_EQ(pop()->mask()->height(), 700);

    // A disposed panel has left the resize registry.
    panel->dispose();
    stage->hostResize(600, 400, 1);
    // Still 450, the place from the 1000 wide stage; a panel that followed the resize would be at
    // 250.
    EXPECT_EQ(panel->x(), 1000 / 2 - 100 + 50);
}

TEST_F(AlphaPopPanelTest, DisposeClearsTheKeyboardFocusWhileOnTheStage)
{
    auto panel = named("A");
    PopCenter::POP(panel);
    stage->setFocus(panel);
    ASSERT_EQ(stage->focus(), panel);
    panel->dispose();
    EXPECT_EQ(stage->focus(), nullptr);
}

// A plain TEST, because PanelFixture starts the application, after which such a panel can be
// built.
TEST(AlphaPopPanelBeforeStage, BuildingAPopPanelNeedsTheStageKeeper)
{
    try {
        make<common::view::panel::AlphaPopPanel>();
        FAIL() << "built without a stage keeper";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), common::driver::StageDriver::kNotInstalled);
    }
}
