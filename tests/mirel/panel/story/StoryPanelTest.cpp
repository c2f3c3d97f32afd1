// The order book over the game's own skin: each tab's rows and their order, the locks by level and
// charm, finished rows greyed once however often they are shown, a reused slot shown afresh, the slider's
// handle, the tutorial clip and its hole over the first row, the trace-mode cheat, and close.

#include "../Rounds.h"
#include "../StreetScreenFixture.h"

#include "common/driver/TipDriver.h"
#include "common/view/tip/TextTip.h"
#include "mirel/Game.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/story/StoryPanel.h"
#include "mirel/panel/story/StoryTaskItem.h"
#include "mirel/panel/story/StoryTasks.h"
#include "mirel/view/GuideMovie.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/Keyboard.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Filter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::panel::company::CompanyPanel;
using mirel::panel::story::StoryPanel;
using mirel::panel::story::StoryTaskItem;
using mirel::panel::story::StoryTasks;
using runtime::core::make;
using runtime::core::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Long enough for a screen to fade out and go while the next fades in.
constexpr std::int64_t kSettledMs = 1000;

// Main tasks 1 to 6 (6 asks level 4 and charm 100), side tasks 7 and 8, a work contract 9.
constexpr const char* kTasks = R"({"tasks": [
    {"id": 1, "name": "开张第一天", "type": 1, "story": "s1", "money": 95, "exp": 40},
    {"id": 2, "name": "花市的约会", "type": 1, "story": "s2", "money": 120, "exp": 60},
    {"id": 3, "name": "雨天的面试", "type": 1, "story": "s3", "money": 150, "exp": 80},
    {"id": 4, "name": "老裁缝的顶针", "type": 1, "story": "s4", "money": 160, "exp": 85},
    {"id": 5, "name": "橱窗里的秘密", "type": 1, "story": "s5", "money": 180, "exp": 90},
    {"id": 6, "name": "缎带街的新面孔", "type": 1, "story": "s6", "money": 300, "exp": 120, "needLevel": 4, "ml": 100},
    {"id": 7, "name": "面包房的围裙", "type": 2, "story": "s7", "money": 60, "exp": 20},
    {"id": 8, "name": "迷路的小猫", "type": 2, "story": "s8", "money": 40, "exp": 15},
    {"id": 9, "name": "制服新款", "type": 3, "story": "s9", "money": 80, "exp": 20}]})";

// Loads the panel's skin and a small task sheet, and gives the player an empty task list at level
// 1. A test fills that list with hold(), shows the screen with open(), then reads it back through
// shown(), ids() and rowOf(), which look at the row objects on the screen and not at the player's
// record. A test that changes the record after open() also needs a tab click or a role change
// event before it looks at the rows.
class StoryLists : public StreetScreenFixture {
protected:
    void SetUp() override
    {
        startScreens({});
        readAgencyScreen("storylist.clip");
        // The sheet goes in before build(), and traceMode() keeps the same order: change a sheet,
        // then build.
        sheets["tasks"] = kTasks;
        build();
        Game::getIns()->master = newRecord();
        // Starts with no tasks, so the rows a test sees come from its own hold() calls.
        player().tasks = runtime::core::Value::object();
        player().level = 1;
    }

    // Looks up the current master at each call instead of keeping a reference, so it still gives
    // the right record after the master is replaced. There must be a current master, since the
    // pointer is dereferenced unchecked.
    mirel::element::MasterVo& player() { return *Game::currentMaster(); }

    // Gives the player the task, finished or not.
    void hold(std::int32_t id, bool complete = false)
    {
        // The flag is set before the task is put in the record. Holding an id again puts in a
        // fresh object, which is how a loop can give the same task for each of its cases.
        auto task = make<mirel::element::TaskVo>(id);
        task->complete = complete;
        player().putTask(task);
    }
    void traceMode(int mode)
    {
        std::string& settings = sheets["setting2"];
        // 15 is the length of the text searched for, from the opening quote to the 0. The setting
        // must still be 0: if the text is not found, find() gives npos and replace() throws
        // std::out_of_range. A second call after mode 1 would therefore throw.
        settings.replace(settings.find(R"("trace_mode": 0)"), 15, R"("trace_mode": )" + std::to_string(mode));
        build();
    }

    Ref<StoryPanel> open() { return show(StoryPanel::getIns()); }
    // Tab 0 holds the main tasks and tab 1 the side tasks. An index past the last button throws
    // from at().
    void pickTab(const StoryPanel& panel, std::size_t tab) { click(*panel.ui->switch_task->buttons.at(tab)); }

    // The rows shown, in slot order.
    static std::vector<Ref<StoryTaskItem>> shown(const StoryPanel& panel)
    {
        std::vector<Ref<StoryTaskItem>> rows;
        for (const auto& item : panel.ui->list_task->itemArray()) {
            auto row = std::dynamic_pointer_cast<StoryTaskItem>(item);
            // The slots are a fixed set that the tabs share, so a slot may be hidden or hold no
            // task. Both kinds are left out, and the cast comes first so that an item of another
            // type is skipped and not dereferenced.
            if (row && row->visible() && row->task()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    static std::vector<std::int32_t> ids(const StoryPanel& panel)
    {
        std::vector<std::int32_t> result;
        for (const auto& row : shown(panel)) {
            result.push_back(row->task()->id);
        }
        return result;
    }
    static Ref<StoryTaskItem> rowOf(const StoryPanel& panel, std::int32_t id)
    {
        // Searches the filled slots only, so a task the player holds gives null when it is on the
        // other tab or scrolled out of the slots. Tests assert the result before using it where a
        // missing row is a likely failure.
        for (const auto& row : shown(panel)) {
            if (row->task()->id == id) {
                return row;
            }
        }
        return nullptr;
    }
    // The tutorial clips on the screen, bottom to top.
    static std::vector<Ref<mirel::view::GuideMovie>> guideClips(const StoryPanel& panel)
    {
        std::vector<Ref<mirel::view::GuideMovie>> clips;
        for (const auto& child : panel.children()) {
            // The screen's children come in drawing order, so the last clip found is the topmost.
            if (auto guide = std::dynamic_pointer_cast<mirel::view::GuideMovie>(child)) {
                clips.push_back(guide);
            }
        }
        return clips;
    }
    static int greyFilters(const runtime::display::DisplayObject& object)
    {
        int count = 0;
        for (const auto& filter : object.filters()) {
            auto matrix = std::dynamic_pointer_cast<runtime::display::ColorMatrixFilter>(filter);
            // Counts matches instead of stopping at the first. A row greyed twice gives 2, which a
            // yes-or-no answer would hide.
            count += matrix && matrix->matrix == tkit::utils::Filter::kGreyMatrix ? 1 : 0;
        }
        return count;
    }

    // Counts the starts a row sends, and keeps them from the screen, which would begin a task run.
    struct Starts : runtime::core::Object {
        std::vector<std::int32_t> ids;
        void heard(runtime::core::Event& event)
        {
            // An event of another type is not recorded, but it is stopped all the same.
            if (auto* start = dynamic_cast<tkit::event::QoEvent*>(&event)) {
                ids.push_back(start->data.as<mirel::element::TaskVo>()->id);
            }
            event.stopPropagation();
        }
    };
    Ref<Starts> listenToStarts(const StoryPanel& panel)
    {
        auto starts = make<Starts>();
        for (const auto& item : panel.ui->list_task->itemArray()) {
            // Listens on every slot, filled or empty, so a start is still heard after a tab click
            // has put another task in the slot. The listener is tied to this screen's items: a
            // test that opens a new screen must call this again. The caller keeps the returned
            // object to read the ids from it.
            item->addEventListener(StoryPanel::START_TASK, {starts.get(), &Starts::heard});
        }
        return starts;
    }
};

TEST_F(StoryLists, EachTabListsItsTasksInItsOwnOrder)
{
    // Held in mixed order, so the expected order cannot come from the order of the calls. On the
    // main tab the open tasks 3 and 5 show as 5, 3, and the finished 1 and 2 follow as 1, 2. Task
    // 8 is finished and task 9 is of type 3, so the side tab is left with 7.
    hold(3);
    hold(1, true);
    hold(7);
    hold(5);
    hold(8, true);
    hold(2, true);
    hold(9);
    auto panel = open();
    EXPECT_THAT(ids(*panel), ElementsAre(5, 3, 1, 2)) << "open ones newest first, then finished ones oldest first";
    pickTab(*panel, 1);
    EXPECT_THAT(ids(*panel), ElementsAre(7)) << "only the open side tasks; no work contract on either tab";
    pickTab(*panel, 0);
    EXPECT_THAT(ids(*panel), ElementsAre(5, 3, 1, 2));
}

TEST_F(StoryLists, ATaskIsLockedWhileTheLevelOrTheCharmFallsShortOfItsNeeds)
{
    struct Case {
        std::int32_t level;
        std::int32_t charm;
        bool locked;
    };
    // Task 6 needs level 4 and charm 100. The first case is short of the level alone and the
    // second of the charm alone, and each locks the row. The third meets both numbers exactly, so
    // a need counts as met at equality.
    const Case cases[] = {{3, 500, true}, {5, 90, true}, {4, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", charm " << c.charm);
        player().level = c.level;
        player().setMl(c.charm);
        hold(6);
        auto panel = open();
        auto row = rowOf(*panel, 6);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->mc_unlock->visible(), c.locked);
        EXPECT_EQ(row->btn_select->hasTip, c.locked);
        // Set up before the click, so that the unlocked case records its start without beginning a
        // task run.
        auto starts = listenToStarts(*panel);
        click(*row->btn_select);
        EXPECT_EQ(starts->ids.size(), c.locked ? 0u : 1u);
        // Ends this case's screen before the next case changes the level and charm and opens its
        // own.
        discard(panel);
    }
}

TEST_F(StoryLists, ALockedRowsTipNamesBothNeedsInBoldOnTwoLines)
{
    player().level = 3;
    // Charm 500 is well above the 100 needed, so only the level locks the row. The tip must name
    // both needs even so.
    player().setMl(500);
    hold(6);
    auto panel = open();
    const auto row = rowOf(*panel, 6);
    ASSERT_TRUE(row);
    const auto button = row->btn_select->getBounds(stage.get());
    // The bounds are taken in the stage's coordinates, which the pointer uses, and the middle of
    // the button is aimed at. The second that follows gives the tip time to appear.
    host->pointerMove(button.x + button.width / 2, button.y + button.height / 2);
    host->advance(1000);
    auto tip =
        std::dynamic_pointer_cast<common::view::tip::TextTip>(common::driver::TipDriver::getInstance()->currentTip());
    ASSERT_TRUE(tip) << "a tip shows over the locked row";
    // The first check reads the tip's source with its tags, the second the text as laid out, where
    // the bold tags are gone and the break has become a line feed.
    EXPECT_EQ(StoryTasks::lockTip(*row->task()), "需要等级:<b>4</b><br/>需要魅力:<b>100</b>");
    EXPECT_EQ(tip->textField()->text(), "需要等级:4\n需要魅力:100");
}

TEST_F(StoryLists, AFinishedMainTaskIsGreyedOnceStampedAndDeafHoweverOftenItIsShown)
{
    hold(1, true);
    // Gives the side tab a row, so slot 0 goes from task 1 to task 7 and back on each pass instead
    // of just being hidden.
    hold(7);
    auto panel = open();
    auto starts = listenToStarts(*panel);
    for (int shows = 1; shows <= 3; ++shows) {
        SCOPED_TRACE(testing::Message() << "show " << shows);
        auto row = rowOf(*panel, 1);
        ASSERT_TRUE(row);
        // A filter added at each show without removing the last would give 2 on the second pass
        // and 3 on the third.
        EXPECT_EQ(greyFilters(*row->mc_bg), 1);
        EXPECT_TRUE(row->mc_finish->visible());
        EXPECT_FALSE(row->mc_unlock->visible());
        EXPECT_FALSE(row->btn_select->hasTip);
        click(*row->btn_select);
        // Away to the side tasks and back: the same slot shows the same finished task again.
        pickTab(*panel, 1);
        pickTab(*panel, 0);
    }
    // One list gathers the clicks of all three passes, so a single start from any of them fails
    // here.
    EXPECT_THAT(starts->ids, IsEmpty());
}

TEST_F(StoryLists, AReusedSlotShowsItsNewTaskInFullColourWithoutTheStampOrTheOldTip)
{
    player().level = 3;
    hold(1, true);
    hold(6);
    hold(7);
    auto panel = open();
    const auto slots = panel->ui->list_task->itemArray();
    auto first = std::dynamic_pointer_cast<StoryTaskItem>(slots.at(0));
    auto second = std::dynamic_pointer_cast<StoryTaskItem>(slots.at(1));
    // Fixes the starting point: slot 0 shows the locked task 6 with its tip, slot 1 the finished
    // task 1 in grey. The later checks mean something only if both marks were there to be cleared.
    ASSERT_EQ(first->task()->id, 6);
    ASSERT_EQ(second->task()->id, 1);
    ASSERT_TRUE(first->btn_select->hasTip);
    ASSERT_EQ(greyFilters(*second->mc_bg), 1);

    // Level 4 opens task 6; the side tab then puts task 7 in the slot that showed the finished task.
    player().level = 4;
    player().setMl(100);
    pickTab(*panel, 1);
    ASSERT_EQ(first->task()->id, 7);
    EXPECT_FALSE(first->btn_select->hasTip) << "an open row has no lock tip";
    // Slot 0 has now gone from 6 to 7 and back to 6. With level 4 and charm 100 the task is open,
    // so neither the lock nor its tip may return.
    pickTab(*panel, 0);
    EXPECT_FALSE(first->btn_select->hasTip);
    EXPECT_FALSE(first->mc_unlock->visible());

    // Replaces the finished task 1 with a fresh one under the same id. Both main tasks are then
    // open and sort as 6, 1, so task 1 stays in slot 1 and that slot must drop the grey and the
    // stamp it had before.
    player().putTask(make<mirel::element::TaskVo>(1));
    pickTab(*panel, 1);
    pickTab(*panel, 0);
    ASSERT_EQ(second->task()->id, 1);
    EXPECT_EQ(greyFilters(*second->mc_bg), 0);
    EXPECT_FALSE(second->mc_finish->visible());
}

TEST_F(StoryLists, TheSliderHandleShowsOnlyWhileTheRowsDoNotFitTheSlots)
{
    player().level = 4;
    player().setMl(100);
    for (const std::int32_t id : {1, 2, 3, 4, 5, 6}) {
        hold(id);
    }
    auto panel = open();
    const auto& handle = *panel->ui->slider_task->btn_slider;
    // Newest first, so task 1 is the row left outside the five slots.
    EXPECT_THAT(ids(*panel), ElementsAre(6, 5, 4, 3, 2)) << "six rows, five slots";
    EXPECT_TRUE(handle.visible());
    pickTab(*panel, 1);
    EXPECT_THAT(ids(*panel), IsEmpty()) << "no side task open";
    EXPECT_FALSE(handle.visible());
}

TEST_F(StoryLists, TheRowsFollowTheHeroinesValuesWhileTheScreenIsShown)
{
    player().level = 3;
    player().setMl(100);
    hold(6);
    auto panel = open();
    ASSERT_TRUE(rowOf(*panel, 6)->mc_unlock->visible());
    player().level = 4;
    Game::sendRoleChangeEvent();
    // The row is looked up again after the event, so the check does not depend on the slot that
    // held task 6 before.
    EXPECT_FALSE(rowOf(*panel, 6)->mc_unlock->visible());
}

TEST_F(StoryLists, EscapeGivesEveryMainTaskOfTheSheetInTraceModeOnly)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "trace mode " << mode);
        // Only the second pass rebuilds the game, since the sheet already starts with trace mode
        // 0.
        if (mode == 1) {
            traceMode(1);
        }
        // Empties the record so that tasks given in one pass cannot be counted in the next.
        player().tasks = runtime::core::Value::object();
        hold(2, true);
        auto panel = open();
        host->key(true, runtime::display::Keyboard::ESCAPE);
        host->key(false, runtime::display::Keyboard::ESCAPE);
        host->frames(1);
        // Task 2 is left out because both passes hold it from the start.
        for (const std::int32_t main : {1, 3, 4, 5, 6}) {
            EXPECT_EQ(player().task(main) != nullptr, mode == 1) << "main task " << main;
        }
        EXPECT_TRUE(player().task(2)->complete) << "a finished task stays finished";
        EXPECT_FALSE(player().task(7)) << "no side task is given";
        // Asks the list for its total and not for the filled slots: with six tasks only five rows
        // would be visible.
        EXPECT_EQ(panel->ui->list_task->totalItems(), mode == 1 ? 6 : 1) << "the rows are built again";
        discard(panel);
    }
}

TEST_F(StoryLists, TheTutorialsThirdStepLeadsThePlayerThroughItsHoleToTheOpenTask)
{
    // Opening the screen at this step shows the clip and moves the record on to the next step at
    // once, so the step must be set before open().
    player().guide = StoryPanel::kGuideStep;
    hold(1, true);
    hold(2);
    auto panel = open();
    ASSERT_EQ(player().guide, StoryPanel::kGuideAfterStep);
    const auto clips = guideClips(*panel);
    ASSERT_EQ(clips.size(), 1u);
    const auto& guide = clips.front();
    ASSERT_TRUE(guide->mv);
    EXPECT_EQ(guide->mv->symbol()->name, "ui.GuideUI_3");
    EXPECT_EQ(panel->getChildIndex(*guide), panel->numChildren() - 1) << "the clip lies over the status bar";
    auto starts = listenToStarts(*panel);
    const auto row = rowOf(*panel, 2);
    ASSERT_TRUE(row);
    // Three frames wait for a click on the clip; a click on the first row meanwhile starts nothing.
    for (int frame = 1; frame <= 3; ++frame) {
        // The click is aimed at the row's button but lands on the clip above it. Each one moves
        // the clip on by a frame, from 1 to 2, 3 and 4.
        click(*row->btn_select);
        EXPECT_EQ(guide->mv->currentFrame(), frame + 1);
    }
    EXPECT_THAT(starts->ids, IsEmpty());
    // The last frame leaves the first row bare: the player's click there starts its task and ends the clip.
    click(*row->btn_select);
    // Task 2 is the open one, so it stands before the finished task 1 in the first row, where the
    // hole is.
    EXPECT_THAT(starts->ids, ElementsAre(2));
    EXPECT_FALSE(guide->parent());
    discard(panel);

    EXPECT_THAT(guideClips(*open()), IsEmpty()) << "no clip at step 4";
}

TEST_F(StoryLists, RoundsFromTheAgencyThroughTheListsLeaveTheCountOfLiveObjectsFlat)
{
    hold(1, true);
    hold(2);
    hold(6);
    hold(7);
    // Each round starts and ends on the agency, so the rounds can be repeated and their counts
    // compared.
    show(CompanyPanel::getIns());
    const auto round = [&] {
        click(*CompanyPanel::getIns()->ui->btn_story);
        host->advance(kFadeInMs);
        // Held only inside the round. A reference kept outside it would hold the discarded screen
        // alive and raise the count.
        auto panel = StoryPanel::getIns();
        pickTab(*panel, 1);
        pickTab(*panel, 0);
        click(*panel->ui->btn_close);
        // The lists fade out and go, the agency fades in.
        host->advance(kSettledMs);
    };
    expectRoundsLeaveNothing(round, 2, 20);
}

TEST_F(StoryLists, CloseDiscardsItAndShowsTheAgencyWhichTakesTheStatusBarAlive)
{
    auto panel = open();
    // A reference of the test's own, so the bar can still be examined after the screen has gone.
    const auto bar = mirel::panel::main::MainPanel::getIns()->ui->ui_info;
    EXPECT_EQ(bar->parent(), panel.get());
    EXPECT_EQ(panel->getChildIndex(*bar), panel->numChildren() - 1);
    click(*panel->ui->btn_close);
    host->advance(kFadeInMs);
    EXPECT_FALSE(panel->parent());
    // The test still holds the old screen, so the new one cannot share its address and the
    // comparison is sound.
    EXPECT_NE(StoryPanel::getIns(), panel) << "the next opening builds a new screen";
    EXPECT_EQ(bar->parent(), CompanyPanel::getIns().get()) << "the agency is shown again, with the bar on it";
    EXPECT_TRUE(bar->text_money1->parent()) << "the bar's own parts are not disposed with the screen";
}

} // namespace
} // namespace mirel_test
