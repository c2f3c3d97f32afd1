// The grading screen over the game's own skin: the figure slides in, the score counts up, and only then
// does the grade show, are the rewards credited with the poster card's bonus and does the continue
// button hand back to the run.

#include "mirel/panel/grade/GradeFixture.h"

#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "mirel/Game.h"
#include "mirel/Registration.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/grade/GradePanel.h"
#include "mirel/view/ClothLayer.h"
#include "mirel/view/PoseMan.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::panel::grade::GradePanel;
using runtime::core::make;
using runtime::core::Ref;

// Plays the grading panel from its entrance to the continue button on a headless stage with a
// virtual clock. SetUp loads the sheets and skins and installs a fresh player record in the game;
// grade() dresses a figure, enters a task and pops the panel over it. The tests then advance the
// host in steps and compare what the panel displays with what the record has been credited. The
// steps depend on the panel's own durations, so a change to the slide or the count has to be
// matched in the constants below.
const std::filesystem::path kContent = MIREL_CONTENT;
// Past the slide (500 ms and its last frame), a while before the count ends (2000 ms later), and past
// the count and the badge's fade.
constexpr std::int64_t kSlideMs = 550;
// Added up, the steps stop at 550, 2250 and 2750 ms. A count running from about 500 to 2500 ms is
// therefore still going at the second stop and over at the third.
constexpr std::int64_t kBeforeEndMs = 1700;
constexpr std::int64_t kPastEndMs = 500;

class GradePanelTest : public GradeFixture {
protected:
    // The base constructor has already filled the clothes, setting and task sheets; the two added
    // here must be in place before build(). The stage comes before the host and the start-up
    // object, which both take it.
    void SetUp() override
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        mirel::registerClasses();
        // fashion_add, max_clothes_count and get_ml repeat the numbers of workedSettings(), so the
        // panel, which takes its rules from the sheet, arrives at the same scores as the tests of
        // the bare rules.
        sheets["setting2"] = R"({"save_mode": "local", "api_mode": "local", "trace_mode": 0,
            "first_money1": 500, "first_money2": 10, "first_ml": 3, "sprite_name": "小铃",
            "default_clothes": [], "start_task": 20, "rq_base_value": 100, "rq_star_value": 50,
            "abandon_money": 0.3, "max_work": 3, "worker_time": 600, "work_titlelevel": 1,
            "rq_titlebase_value": 200, "rq_titlelevel_value": 50, "fashion_add": 1.5, "max_clothes_count": 6,
            "get_ml": [0.8, 0.5, 0.3, 0.1]})";
        sheets["cards"] = R"({"cards": [
            {"id": 5, "name": "经验", "tasks": [], "addType": "exp", "addValue": 0.25, "clothes": []},
            {"id": 6, "name": "金币", "tasks": [], "addType": "money", "addValue": 0.2, "clothes": []}]})";
        build();
        stage = make<runtime::display::Stage>(800, 600);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true));
        for (const char* clip : {"controls.clip", "grade.clip"}) {
            runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), kContent / "skins" / clip, kContent);
        }
        record = make<mirel::element::MasterVo>();
        record->init();
        // Sweet as the word of the day is what lifts the worked dress from 136 to 204.
        record->weekWordType = "甜美";
        Game::getIns()->master = record;
    }
    // An error caught by the host would not fail a test by itself, so each test ends by requiring
    // that none was counted.
    void TearDown() override { EXPECT_EQ(host->errors(), 0U); }

    // A figure holding the garments' parts, as the dressing room hands it over, and the grading popped
    // over it the way the task run does it.
    Ref<GradePanel> grade(std::int32_t taskId, const std::vector<std::int32_t>& clothes, bool zuobi = false)
    {
        auto figure = make<mirel::view::PoseMan>();
        for (const auto id : clothes) {
            auto cloth = make<mirel::element::ClothVo>(id);
            for (int part = 0; part < static_cast<int>(cloth->parts().size()); ++part) {
                auto shown = make<mirel::view::ClothLayer>(cloth, part);
                // Entries are keyed by layer, so a later part on the same layer would take over
                // the earlier one's entry. The garments worn together in these tests lie on
                // different layers.
                figure->layers[shown->layer()] = shown;
                figure->addChild(shown);
            }
        }
        // A start away from 0 gives the slide something to do: the first test expects x to be 0
        // once it has ended.
        figure->setX(154);
        auto panel = make<GradePanel>([this] { ++continued; });
        panel->task = record->enterTask(taskId);
        panel->poseMan = figure;
        panel->zuobi = zuobi;
        // The task, the figure and the forced-pass flag are set before the panel is prepared, and
        // it is prepared before it is shown.
        panel->preparePanel();
        common::center::PopCenter::POP(panel);
        return panel;
    }
    // Goes through the host's click rather than calling the callback, so a button that is not yet
    // listening shows up as an unchanged continued counter.
    void clickContinue(const GradePanel& panel)
    {
        const auto box = panel.ui->btn_continue->getBounds(stage.get());
        host->click(box.x + box.width / 2, box.y + box.height / 2);
    }

    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    Ref<mirel::element::MasterVo> record;
    int continued = 0;
};

TEST_F(GradePanelTest, TheCountEndsInTheGradeAndTheRewardsBeforeContinueWorks)
{
    record->curCard = make<mirel::element::CardVo>(5);
    // Taken before the panel runs, so that the later checks compare gains and do not depend on
    // what a new record starts with.
    const auto exp = record->exp();
    const auto money = record->money1();
    const auto ml = record->ml();
    const auto panel = grade(kWorked, {kSweetDress, kCoolDress});

    host->advance(kSlideMs);
    EXPECT_EQ(panel->poseMan->parent(), panel->ui->mc_pose.get());
    EXPECT_EQ(panel->poseMan->x(), 0);
    EXPECT_EQ(panel->poseMan->alpha(), 1);

    host->advance(kBeforeEndMs);
    // Clicked too early on purpose: neither the callback nor the rewards may come before the count
    // has ended.
    clickContinue(*panel);
    EXPECT_EQ(continued, 0) << "the count is still running";
    EXPECT_EQ(record->exp(), exp);
    EXPECT_FALSE(record->task(kWorked)->complete);

    host->advance(kPastEndMs);
    EXPECT_EQ(panel->ui->text_grade->text(), "300");
    EXPECT_EQ(panel->getLevel, 2);
    EXPECT_EQ(panel->ui->mc_abc->currentFrame(), 2);
    EXPECT_EQ(panel->ui->mc_abc->alpha(), 1);
    EXPECT_GT(panel->ui->mc_getLevel->currentFrame(), 1) << "the flash plays";
    EXPECT_EQ(panel->ui->text_exp->text(), "50  +25%");
    EXPECT_EQ(panel->ui->text_money->text(), "95");
    EXPECT_EQ(panel->ui->text_ml->text(), "150");
    EXPECT_EQ(record->exp(), exp + 50);
    EXPECT_EQ(record->money1(), money + 95);
    EXPECT_EQ(record->ml(), ml + 150);
    EXPECT_TRUE(record->task(kWorked)->complete);

    EXPECT_EQ(panel->ui->btn_continue->text_text->text(), "继续");
    clickContinue(*panel);
    EXPECT_EQ(continued, 1);
}

// The garment's layer has no grade weight, so the score is 0 and the grade 7, which is also the
// badge's frame. The card's bonus is still written behind the zero, and the continue button works
// after a failure too.
TEST_F(GradePanelTest, AFailingGradeCreditsNothingAndLeavesTheTaskOpen)
{
    record->curCard = make<mirel::element::CardVo>(6);
    const auto money = record->money1();
    const auto panel = grade(kWorked, {kUnweighted});
    host->advance(kSlideMs + kBeforeEndMs + kPastEndMs);

    EXPECT_EQ(panel->ui->text_grade->text(), "0");
    EXPECT_EQ(panel->ui->mc_abc->currentFrame(), 7);
    EXPECT_EQ(panel->ui->text_exp->text(), "0");
    EXPECT_EQ(panel->ui->text_money->text(), "0  +20%");
    EXPECT_EQ(panel->ui->text_ml->text(), "0");
    EXPECT_EQ(record->money1(), money);
    EXPECT_FALSE(record->task(kWorked)->complete);
    clickContinue(*panel);
    EXPECT_EQ(continued, 1);
}

// The same garment would score 0 by itself; the flag replaces that with twice the target, 2 x 240
// = 480. Charm is 480 x 0.8 = 384 and the coins are 95 x 1.2 = 114, while the experience stays at
// 40 without a bonus text.
TEST_F(GradePanelTest, TheForcedPassGradesBestAndOnlyTheCardsRewardShowsItsBonus)
{
    record->curCard = make<mirel::element::CardVo>(6);
    const auto panel = grade(kWorked, {kUnweighted}, true);
    host->advance(kSlideMs + kBeforeEndMs + kPastEndMs);

    EXPECT_EQ(panel->ui->text_grade->text(), "480");
    EXPECT_EQ(panel->ui->mc_abc->currentFrame(), 1);
    EXPECT_EQ(panel->ui->text_exp->text(), "40");
    EXPECT_EQ(panel->ui->text_money->text(), "114  +20%");
    EXPECT_EQ(panel->ui->text_ml->text(), "384");
    EXPECT_TRUE(record->task(kWorked)->complete);
}

// The task asks for nothing and the garment has no words, so each part counts its plain 100 on a
// layer of weight 1. Two parts stay below the cap of six, so the sum is not scaled.
TEST_F(GradePanelTest, AGarmentDrawnInTwoPartsScoresOncePerPart)
{
    const auto panel = grade(kNothing, {kTwoPart});
    host->advance(kSlideMs + kBeforeEndMs + kPastEndMs);
    EXPECT_EQ(panel->point, 200) << "100 for each part";
    EXPECT_EQ(panel->ui->text_grade->text(), "200");
}

} // namespace
} // namespace mirel_test
