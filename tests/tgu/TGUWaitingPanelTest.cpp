/*
 * Exercises the waiting panel on a small skin written as clip text, which the fixture loads into
 * the shared library before a test asks for the panel. It covers centring, the spinner's run, the
 * two text lines, the progress bar, broken skins and the blocking of clicks. The panel is a
 * retained singleton, so text, bar and spinner state carry over from one call to the next within a
 * test.
 */
#include "tgu/TGUWaitingPanel.h"

#include "TGUTestSupport.h"
#include "common/SysSetting.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "tkit/ui/SkinError.h"

using namespace tgutest;
using tgu::TGUWaitingPanel;

namespace {

// The skin's box is 200 x 100 from its origin; its bar starts hidden.
constexpr const char* kClips = R"(clip skin.TGUWaitingPanelUI frames 1
  text text_text dynamic 0,0,200,20 "first"
  text text_text2 dynamic 0,20,200,20 "second"
  place wait.Bar as bar_bar at 0,50 visible=0
  place wait.Spin as mc_mc at 100,95
clip wait.NoSpinner frames 1
  text text_text dynamic 0,0,200,20 ""
  text text_text2 dynamic 0,20,200,20 ""
  place wait.Bar as bar_bar at 0,50
sprite wait.Bar
  shape as img_bar rect=0,0,200,10 fill=#00ff00
clip wait.Spin frames 4
  shape rect=-5,-5,10,10 fill=#ffffff
)";
// The texts and the bar give the width of 200. The spinner gives the height: placed at y 95 and
// reaching 5 below that point, it ends at 100.
constexpr double kSkinWidth = 200;
constexpr double kSkinHeight = 100;

} // namespace

class TGUWaitingPanelTest : public GameFixture {
protected:
    TGUWaitingPanelTest()
    {
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kClips, "wait.clip", {});
    }
};

TEST_F(TGUWaitingPanelTest, BuiltCentredOnTheStageAndReCentredOnEveryResize)
{
    auto panel = TGUWaitingPanel::getIns();
    EXPECT_EQ(TGUWaitingPanel::getIns(), panel);
    EXPECT_TRUE(panel->buffMode);
    // The skin is shifted back by half its size, which makes the panel's own position its centre:
    // 400, 300 on the 800 by 600 stage and 500, 350 after the resize.
    EXPECT_EQ(panel->ui->x(), -kSkinWidth / 2);
    EXPECT_EQ(panel->ui->y(), -kSkinHeight / 2);
    EXPECT_EQ(panel->x(), 400);
    EXPECT_EQ(panel->y(), 300);
    panel->popIn();
    stage->hostResize(1000, 700, 1);
    EXPECT_EQ(panel->x(), 500);
    EXPECT_EQ(panel->y(), 350);
}

TEST_F(TGUWaitingPanelTest, SpinnerPlaysExactlyWhileThePanelIsShownOrFading)
{
    auto panel = TGUWaitingPanel::getIns();
    const auto& spinner = panel->ui->mc_mc;
    EXPECT_FALSE(spinner->isPlaying());
    panel->setPanel("载入中", "", true)->popIn();
    EXPECT_TRUE(spinner->isPlaying());
    const int before = spinner->currentFrame();
    // Two frames of a four-frame clip can't come round to the same frame; four would.
    host->frames(2);
    EXPECT_NE(spinner->currentFrame(), before);

    panel->showOut();
    host->advance(kPastFadeMs / 2);
    EXPECT_TRUE(spinner->isPlaying()) << "still fading";
    host->advance(kPastFadeMs);
    EXPECT_FALSE(spinner->isPlaying());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(TGUWaitingPanel::getIns(), panel);

    // The same retained panel is shown again, so its spinner has to be restarted by the pop-in.
    panel->popIn();
    EXPECT_TRUE(spinner->isPlaying());
}

TEST_F(TGUWaitingPanelTest, SetPanelWritesBothLinesAndNeverHidesTheBar)
{
    auto panel = TGUWaitingPanel::getIns();
    const auto& ui = panel->ui;
    EXPECT_FALSE(ui->bar_bar->visible()) << "as the skin has it";

    struct Step {
        const char* text;
        const char* text2;
        bool showbar;
        bool barVisible;
    };
    // The rows depend on their order: each begins with the bar as the one before left it. The last
    // row asks for no bar after the second has shown it.
    const Step steps[] = {
        {"准备资源", "", false, false},
        {"1/3", "剧本", true, true},
        // Asked without the bar, it stays.
        {"2/3", "", false, true},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(panel->setPanel(step.text, step.text2, step.showbar), panel);
        EXPECT_EQ(ui->text_text->text(), step.text);
        EXPECT_EQ(ui->text_text2->text(), step.text2);
        EXPECT_EQ(ui->bar_bar->visible(), step.barVisible) << step.text;
    }
    // Called without arguments, it overwrites the text left by the last row with an empty one.
    EXPECT_EQ(panel->setPanel()->ui->text_text->text(), "");

    // Callers write the bar directly during a load.
    ui->bar_bar->setValue(25, 100, 0, false);
    // The value is kept as a fraction of the total, 25 / 100.
    EXPECT_DOUBLE_EQ(ui->bar_bar->value(), 0.25);
}

TEST_F(TGUWaitingPanelTest, MissingOrIncompleteSkinFailsNamingItAndNothingStaysRegistered)
{
    // The first symbol isn't in the library at all; the second is there but lacks the spinner.
    const std::pair<const char*, const char*> cases[] = {
        {"wait.Nowhere", "[TGUWaitingPanel]等待面板的皮肤不在库中：wait.Nowhere"},
        {"wait.NoSpinner", "skin wait.NoSpinner has no child mc_mc"},
    };
    const std::size_t live = runtime::core::Object::live();
    for (const auto& [symbol, message] : cases) {
        // Set before getIns, since the skin is looked up while the panel is built. The failed
        // first case leaves nothing registered, so the second really builds again.
        common::SysSetting::tguWaitingPanel = symbol;
        try {
            TGUWaitingPanel::getIns();
            ADD_FAILURE() << "built on " << symbol;
        } catch (const tkit::ui::SkinError& error) {
            EXPECT_STREQ(error.what(), message);
        }
        EXPECT_FALSE(Singleton::hasIns<TGUWaitingPanel>());
        EXPECT_EQ(runtime::core::Object::live(), live) << "a panel that could not be built is not kept for resizes";
    }
}

TEST_F(TGUWaitingPanelTest, ScreenUnderTheWaitingPanelTakesNoClick)
{
    auto shop = ShopScreen::getIns();
    shop->popIn();
    host->advance(kPastFadeMs);
    TGUWaitingPanel::getIns()->setPanel("载入中")->popIn();
    host->advance(kPastFadeMs);
    // The panel's box covers x 300 to 500 and y 250 to 350, so this point lies outside it but on
    // the full-stage shop. The click is held back over the whole stage, not just under the box.
    host->click(10, 10);
    EXPECT_EQ(shop->clicks, 0);

    TGUWaitingPanel::getIns()->showOut();
    host->advance(kPastFadeMs);
    host->click(10, 10);
    // The same point works again once the waiting panel has faded out, and the earlier click
    // wasn't saved up.
    EXPECT_EQ(shop->clicks, 1);
}
