// The work list over the game's own skin on the headless host and its virtual clock: the contract and
// worker rows, the worker's finds on its ticks and after a long absence, the quick fill and the cancel
// through their dialogs, a started contract, the way out, the tutorial clip, and the status bar and the
// worker row's ticking when the screen is discarded.

#include "../Rounds.h"
#include "../main/HubSkin.h"
#include "WorkFixture.h"
#include "mirel/FloatingMessages.h"

#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "common/view/alert/YesNoPanel.h"
#include "common/view/alert/YesNoPanelUI.h"
#include "common/view/alert/YesPanel.h"
#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/element/WorkerVo.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/task/TaskItem.h"
#include "mirel/panel/task/TaskPanel.h"
#include "mirel/panel/task/TaskStartPanel.h"
#include "mirel/view/GuideMovie.h"
#include "reel/KodReel.h"
#include "reel/Registration.h"
#include "runtime/audio/Mixer.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/Storage.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::panel::company::CompanyPanel;
using mirel::panel::main::MainPanel;
using mirel::panel::task::TaskItem;
using mirel::panel::task::TaskPanel;
using mirel::panel::task::TaskStartPanel;
using runtime::core::make;
using runtime::core::Ref;

// The content folder's path is a macro that the build must define.
const std::filesystem::path kContent = MIREL_CONTENT;

// In seconds, like findTime and startFindTime, while the three constants below are in milliseconds
// for the host's clock.
constexpr std::int32_t kPeriod = 600;
constexpr std::int64_t kPastFadeMs = 350;
constexpr std::int64_t kMessagesOverMs = 10000;
constexpr std::int64_t kSecondMs = 1000;

// The story box the engine plays a contract's story in.
constexpr const char* kStoryBox = R"(clip ui.KodReelDialogUI frames 1
  text text_content dynamic 20,430,760,100 size=16 ""
  place w.Name as ui_name at 20,400
sprite w.Name
  place w.NameBg as mc_bg
  text text_name dynamic 2,2,76,20 ""
sprite w.NameBg
  shape rect=0,0,80,24 fill=#f5b3c1
)";

// Puts the work list on a headless stage whose time moves only when a test advances the host, so
// countdowns can be checked to the second. Tests set up the record first, call open(), act through
// click() and agree(), then compare the rows with the record. Each test has a data folder of its
// own, and TearDown fails it if the host counted an uncaught error.
class WorkScreen : public WorkFixture {
protected:
    void SetUp() override
    {
        // The virtual clock and the silent mixer are chosen before the stage and host are made, so
        // nothing starts on real time or real sound.
        runtime::core::Clock::useVirtual();
        runtime::audio::Mixer::instance().useSilent();
        tkit::utils::core::registerFrameworkClasses();
        stage = make<runtime::display::Stage>(800, 600);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true, true, true));
        auto& library = *runtime::clip::Library::shared();
        for (const char* clip : {"controls.clip", "app.clip"}) {
            runtime::clip::ClipReader::readFile(library, kContent / "skins" / clip, kContent);
        }
        readHubSkin();
        // The heroine is the agency's: its skin first, then the work list's, which includes it.
        readSkinWithoutGuides("company.clip");
        // Marked as read under its full normalised path, so that the include in work.clip does not
        // read the file again and bring back the guides left out above.
        library.markRead(std::filesystem::weakly_canonical(kContent / "skins" / "company.clip"));
        readSkinWithoutGuides("work.clip");

        // The process id and the test's name keep tests that run side by side out of each other's
        // saves. A folder left by an earlier run with the same name is removed first, or saved()
        // could find an old record.
        folder = std::filesystem::temp_directory_path() /
            ("work-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        runtime::io::Storage::setDataFolder(folder);
        tkit::utils::Saver::setGlobalSite("mirel");

        buildWork();
        // With both flags set the tutorial clip stays away, where it would otherwise lie over the
        // rows and take the clicks. The last test clears them to see the clip.
        player().spFlag["work"] = true;
        player().spFlag["work2"] = true;
    }
    void TearDown() override
    {
        // Lets messages still rising finish first, so an error raised on their way out is counted
        // by the check below.
        host->advance(kMessagesOverMs);
        EXPECT_EQ(host->errors(), 0u) << "uncaught errors";
        std::filesystem::remove_all(folder);
    }

    Ref<TaskPanel> open()
    {
        auto screen = TaskPanel::getIns();
        common::center::PopCenter::POP(screen);
        // The fade must be over before the rows are read or clicked. It takes less than a second,
        // so no countdown step is lost to it.
        host->advance(kPastFadeMs);
        return screen;
    }
    // The rows the list shows, in slot order.
    static std::vector<Ref<TaskItem>> rows(const TaskPanel& screen)
    {
        std::vector<Ref<TaskItem>> shown;
        for (const auto& item : screen.ui->list_task->itemArray()) {
            if (item->visible()) {
                // The cast is unchecked: it relies on the list holding nothing but TaskItem rows.
                shown.push_back(std::static_pointer_cast<TaskItem>(item));
            }
        }
        return shown;
    }
    static Ref<TaskItem> workerRow(const TaskPanel& screen)
    {
        // Gives null when the list is full, because the worker then has no row.
        for (const auto& row : rows(screen)) {
            if (row->worker()) {
                return row;
            }
        }
        return nullptr;
    }
    void click(const runtime::display::DisplayObject& control)
    {
        // Clicks the middle of the control in stage coordinates. The click goes through the host
        // like a real one, so whatever lies on top there receives it, be it a dialog or a clip.
        const auto box = control.getBounds(stage.get());
        host->click(box.x + box.width / 2, box.y + box.height / 2);
    }
    template <class T>
    static Ref<T> dialog()
    {
        // Looks at the topmost panel only. The result is null if no panel is open or the top one
        // is of another type, so a test can also use it to show that no question was asked.
        const auto& panels = common::center::PopCenter::getInstance()->panels();
        return panels.empty() ? nullptr : std::dynamic_pointer_cast<T>(panels.back());
    }
    // Answers the open two-button dialog with yes and gives the messages that rose.
    std::vector<std::string> agree()
    {
        const auto asked = dialog<common::view::alert::YesNoPanel>();
        EXPECT_TRUE(asked) << "no question was asked";
        // Without a dialog the test is marked as failed but goes on, and the messages are still
        // returned.
        if (asked) {
            click(*asked->ui->btn_yes);
        }
        return risenMessages(*host, *stage);
    }
    // The folder starts empty for each test, so a record found here was written during this test.
    static bool saved() { return !tkit::utils::Saver::getAuto("master").isNothing(); }
    static bool has(const std::vector<std::string>& messages, const std::string& text)
    {
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }

    // The stage is declared before the host that was built on it. Members are destroyed in reverse
    // order, so the host goes first.
    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    std::filesystem::path folder;
};

TEST_F(WorkScreen, ContractRowsShowTheirContractAndTheLastRowCountsTheSearchDown)
{
    hold({301, 302});
    // A countdown of an hour or more shows its hours.
    player().worker->findTime = 4000;
    player().worker->startFindTime = kNow - 399;
    const auto screen = open();
    const auto shown = rows(*screen);
    // Two contracts and the worker's own row, which comes last.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(screen->ui->slider_task->btn_slider->visible()) << "every row fits: the slider has no handle";

    const TaskItem& first = *shown[0];
    EXPECT_EQ(first.text_name->text(), "面包房的新橱窗");
    EXPECT_EQ(first.text_exp->text(), "40");
    EXPECT_EQ(first.text_money->text(), "150");
    EXPECT_EQ(first.mc_icon->currentFrame(), 1);
    EXPECT_EQ(shown[1]->mc_icon->currentFrame(), 2);
    // A contract row and the worker row are the same type and show opposite parts: buttons and
    // icon here, the clock below. Both sides are checked, so a part left visible from the other
    // kind is caught.
    EXPECT_TRUE(first.btn_yes->visible() && first.btn_drop->visible() && first.mc_icon->visible());
    EXPECT_EQ(first.btn_drop->text_text->text(), TaskItem::kDropLabel);
    EXPECT_FALSE(first.text_time->visible() || first.mc_timeFont->visible() || first.mc_get->visible());

    const TaskItem& worker = *shown[2];
    EXPECT_EQ(worker.worker(), player().worker);
    EXPECT_EQ(worker.text_name->text(), TaskItem::kSearching);
    EXPECT_EQ(worker.text_exp->text(), "???");
    EXPECT_EQ(worker.text_money->text(), "???");
    EXPECT_FALSE(worker.btn_yes->visible() || worker.btn_drop->visible() || worker.mc_icon->visible());
    EXPECT_TRUE(worker.text_time->visible() && worker.mc_timeFont->visible());
    EXPECT_EQ(worker.text_time->text(), "1:00:01");

    // With the 350 ms of open() this makes 2350 ms, so two whole seconds have passed: 3601 - 2 =
    // 3599, which is 59:59 with the hour gone.
    host->advance(kSecondMs * 2);
    EXPECT_EQ(worker.text_time->text(), "59:59") << "the countdown ticks every second";
}

TEST_F(WorkScreen, AFullListHasNoWorkerRow)
{
    hold({301, 302, 303});
    // Five searches' worth of time has gone by, so finds would be due if the list had room. Three
    // contracts fill it.
    player().worker->startFindTime = kNow - 5 * kPeriod;
    const auto screen = open();
    const auto shown = rows(*screen);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(workerRow(*screen));
    host->advance(kSecondMs * 2);
    EXPECT_EQ(contracts(), (std::vector<std::int32_t>{301, 302, 303})) << "the worker rests while the list is full";
}

TEST_F(WorkScreen, TheWorkerRowTakesWhatItsSearchFindsAndTheNextSearchBegins)
{
    hold({301});
    // The search began 598 seconds ago and is due two seconds from now.
    player().worker->startFindTime = kNow - kPeriod + 2;
    const auto screen = open();
    host->advance(kSecondMs * 3);
    ASSERT_EQ(player().workerTask.size(), 2u);
    // The next search counts from the moment the last one ended and not from the tick that noticed
    // it: -598 + 600 = 2.
    EXPECT_EQ(player().worker->startFindTime, kNow + 2);
    const auto shown = rows(*screen);
    ASSERT_EQ(shown.size(), 3u) << "the rows are built again";
    // Compares with the record's own object, since the test does not fix which contract the search
    // finds.
    EXPECT_EQ(shown[1]->task(), player().workerTask[1]);
    EXPECT_EQ(shown[2]->worker(), player().worker);
    // Three seconds have passed and the new search began at the second one, so 600 - 1 = 599
    // seconds are left.
    EXPECT_EQ(shown[2]->text_time->text(), "09:59");
}

TEST_F(WorkScreen, AfterALongAbsenceOneContractIsFoundPerSearchUntilTheListIsFull)
{
    const struct {
        std::int32_t periodsAgo;
        std::size_t found;
        const char* countdown;
    } cases[] = {
        {2, 2, "09:30"},
        {9, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.periodsAgo);
        player().workerTask.clear();
        // Contracts once entered are not found again, so the entered tasks are cleared along with
        // the list. Otherwise the second case could run out of contracts before the list is full.
        player().tasks = runtime::core::Value::object();
        player().worker->startFindTime = kNow - c.periodsAgo * kPeriod - 30;
        const auto screen = open();
        EXPECT_EQ(player().workerTask.size(), c.found);
        const auto worker = workerRow(*screen);
        if (c.countdown) {
            ASSERT_TRUE(worker);
            EXPECT_EQ(worker->text_time->text(), c.countdown);
        } else {
            EXPECT_FALSE(worker);
        }
        screen->closeHandler();
        host->advance(kPastFadeMs);
    }
}

TEST_F(WorkScreen, AWorkerWithNothingLeftToFindSaysSoOncePerRow)
{
    hold({301});
    // Contract 301 is in the list and the other three are entered, so nothing is left to find even
    // though the list has room.
    for (const std::int32_t done : {302, 303, 304}) {
        player().enterTask(done);
    }
    player().worker->startFindTime = kNow - 3 * kPeriod;
    const auto screen = open();
    const auto worker = workerRow(*screen);
    ASSERT_TRUE(worker);
    EXPECT_EQ(worker->text_name->text(), TaskItem::kNothingLeft);
    EXPECT_TRUE(player().worker->empty);
    EXPECT_FALSE(worker->text_time->visible() || worker->mc_timeFont->visible());
    EXPECT_TRUE(has(risenMessages(*host, *stage), TaskItem::kNothingLeftMsg));
    // The row drops this flag once it has given its message. That keeps the update() below from
    // raising the message again.
    EXPECT_FALSE(worker->firstEmpty);

    screen->update();
    EXPECT_FALSE(has(risenMessages(*host, *stage), TaskItem::kNothingLeftMsg)) << "once for the row";
    EXPECT_EQ(contracts(), std::vector<std::int32_t>{301});
}

TEST_F(WorkScreen, AQuickFillAsksForItsPriceThenFillsTheListChargesAndSaves)
{
    hold({301});
    player().setMoney2(12);
    const auto screen = open();
    EXPECT_EQ(screen->ui->btn_fill->text_text->text(), "5") << "the ticket shows its price";
    click(*screen->ui->btn_fill);
    host->advance(kPastFadeMs);
    const auto asked = dialog<common::view::alert::YesNoPanel>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->ui->text_content->text(), "确定要消费 5 M币来快速寻找业务？");
    // The question is answered only after its text has been read, as the answer closes the dialog.
    agree();
    EXPECT_EQ(player().workerTask.size(), 3u);
    // 12 - 5 = 7: one price for the whole fill, though two contracts were added.
    EXPECT_EQ(player().money2(), 7);
    EXPECT_EQ(player().worker->startFindTime, kNow);
    EXPECT_TRUE(saved());
    EXPECT_EQ(rows(*screen).size(), 3u);
    EXPECT_FALSE(workerRow(*screen));
}

TEST_F(WorkScreen, AQuickFillOnAFullListChargesNothingAndLeavesTheSearch)
{
    // Full when the button is pressed: nothing to pay for, so nothing is asked.
    hold({301, 302, 303});
    player().setMoney2(12);
    // Ten seconds back and not kNow, because a fill sets the start to kNow. A search restarted by
    // mistake would show.
    player().worker->startFindTime = kNow - 10;
    const auto screen = open();
    click(*screen->ui->btn_fill);
    EXPECT_FALSE(dialog<common::view::alert::YesNoPanel>());
    EXPECT_TRUE(has(risenMessages(*host, *stage), TaskPanel::kListFull));
    EXPECT_EQ(player().money2(), 12);
    EXPECT_EQ(player().worker->startFindTime, kNow - 10);

    // Full by the time the question is answered.
    player().workerTask.pop_back();
    screen->update();
    click(*screen->ui->btn_fill);
    host->advance(kPastFadeMs);
    // Fills the list while the question is open. The yes must look at the list again: relying on
    // the check made at the press would charge for nothing.
    hold({304});
    const auto messages = agree();
    EXPECT_TRUE(has(messages, TaskPanel::kListFull));
    EXPECT_EQ(player().money2(), 12);
    EXPECT_EQ(player().worker->startFindTime, kNow - 10);
    // The fourth contract is the one the test itself added, and the fill put nothing beside it.
    EXPECT_EQ(contracts(), (std::vector<std::int32_t>{301, 302, 304}));
}

TEST_F(WorkScreen, AQuickFillShortOfPremiumCoinsOrWithNothingToFindChangesNothing)
{
    hold({301});
    player().setMoney2(4);
    const auto screen = open();
    click(*screen->ui->btn_fill);
    host->advance(kPastFadeMs);
    // The question comes up even with 4 coins against a price of 5. The coins are checked at the
    // yes, which changes nothing and says why.
    EXPECT_TRUE(has(agree(), TaskPanel::kNotEnoughCoins));
    EXPECT_EQ(contracts(), std::vector<std::int32_t>{301});
    EXPECT_EQ(player().money2(), 4);
    EXPECT_EQ(player().worker->startFindTime, kNow);

    for (const std::int32_t done : {302, 303, 304}) {
        player().enterTask(done);
    }
    click(*screen->ui->btn_fill);
    host->advance(kPastFadeMs);
    // With nothing to find, the press leads to a plain notice with one button. This is decided
    // before the price comes into it, since the player is still short of coins here.
    const auto told = dialog<common::view::alert::YesPanel>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->ui->text_content->text(), "当前头衔似乎接不到更多的任务了，完成 剧情任务 来取得更高的头衔吧！");
    click(*told->ui->btn_yes);
    EXPECT_EQ(player().money2(), 4);
}

TEST_F(WorkScreen, ACancelAsksWithTheFeeThenTakesItAndSaves)
{
    hold({301, 302});
    player().setMoney1(100);
    const auto screen = open();
    // The temporary vector lives until the end of this statement, so the row and its button stay
    // valid during the click.
    click(*rows(*screen)[0]->btn_drop);
    host->advance(kPastFadeMs);
    const auto asked = dialog<common::view::alert::YesNoPanel>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->ui->text_content->text(), "解除合约需要支付违约金 45！确定要解除合约么？");
    EXPECT_TRUE(has(agree(), "解除了任务合约"));
    EXPECT_EQ(contracts(), std::vector<std::int32_t>{302});
    // The fee named in the question is the one taken: 100 - 45 = 55.
    EXPECT_EQ(player().money1(), 55);
    // The contract leaves the player's tasks as well as the work list.
    EXPECT_FALSE(player().task(301));
    EXPECT_TRUE(saved());
    // The rows are built again after the cancel, so the second contract has moved up to the first
    // slot.
    EXPECT_EQ(rows(*screen)[0]->task()->id, 302);
}

TEST_F(WorkScreen, CloseDiscardsTheScreenWhoseWorkerRowStopsTickingAndKeepsTheStatusBar)
{
    hold({301});
    auto screen = open();
    const auto& bar = MainPanel::getIns()->ui->ui_info;
    EXPECT_EQ(bar->parent(), screen.get()) << "the screen carries the status bar";
    // Held weakly, so that the test does not keep the row alive itself. The reference returned by
    // workerRow() ends with this statement.
    std::weak_ptr<TaskItem> ticking = workerRow(*screen);
    ASSERT_FALSE(ticking.expired());

    click(*screen->ui->btn_close);
    host->advance(kPastFadeMs);
    // hasIns() only asks. Calling getIns() here would build a new screen.
    EXPECT_FALSE(tkit::utils::core::Singleton::hasIns<TaskPanel>());
    EXPECT_EQ(bar->parent(), CompanyPanel::getIns().get()) << "the bar outlives the screen, and the agency takes it";
    std::weak_ptr<TaskPanel> gone = screen;
    // Drops the test's own reference, after which only a leftover tick or listener could keep the
    // screen or its row alive. Two more seconds pass before the check, to give such a tick time to
    // run.
    screen.reset();
    host->advance(kSecondMs * 2);
    EXPECT_TRUE(ticking.expired()) << "the worker row no longer ticks";
    EXPECT_TRUE(gone.expired());

    player().setMoney1(777);
    // The bar must still answer a role change after the screen that carried it has gone.
    Game::sendRoleChangeEvent();
    EXPECT_EQ(bar->text_money1->text(), "777");
    EXPECT_NE(open(), nullptr);
    EXPECT_EQ(bar->parent(), TaskPanel::getIns().get()) << "a new screen takes the bar again";
}

TEST_F(WorkScreen, AStartedContractRunsTheRecordsOwnTaskAndTheRunDiscardsTheScreen)
{
    reel::registerClasses();
    // The run needs its own skin and a box for the story text, neither of which SetUp reads.
    auto& library = *runtime::clip::Library::shared();
    runtime::clip::ClipReader::readFile(library, kContent / "skins" / "task.clip", kContent);
    runtime::clip::ClipReader::readText(library, kStoryBox, "story.clip", folder);
    // Puts a text straight into the resource manager under the id with .json added, so that the
    // story engine finds it there without a file on disk.
    auto store = [](const std::string& id, const std::string& text) {
        auto record = make<common::net::resource::ResourceVo>(id + ".json");
        record->setData(runtime::core::Value(text));
        common::manager::RM::getInstance()->add(record);
    };
    store(reel::KodReel::kProjectId, R"({"init": {"imgLayer": [], "soundChannel": []}})");
    // Names the single story w301, whose script below is one line of text. The records must be
    // stored before startUp(), which works from them.
    store(reel::KodReel::kFileListId, R"({"files": [{"name": "w301", "src": "w301.json", "para": {}}]})");
    store("w301", R"({"exps": [{"key": "text", "para": {"charaName": "", "nameSide": "left", "text": "早。[l]"}}]})");
    reel::KodReel::getIns()->startUp();

    hold({301, 302});
    const auto screen = open();
    const auto& bar = MainPanel::getIns()->ui->ui_info;
    click(*rows(*screen)[0]->btn_yes);
    // Asked before getIns(), which would otherwise create the run and hide that the click had
    // started nothing.
    ASSERT_TRUE(TaskStartPanel::hasIns());
    const auto run = TaskStartPanel::getIns();
    // A second start before the run has taken over starts nothing more.
    rows(*screen)[1]->clickHandler();
    EXPECT_EQ(TaskStartPanel::getIns(), run);
    // The run works on the very object in the player's record and not on a copy, so what it
    // changes there is kept.
    EXPECT_EQ(run->task, player().task(301));
    EXPECT_EQ(run->panel, screen);
    host->advance(kPastFadeMs * 2);
    EXPECT_FALSE(tkit::utils::core::Singleton::hasIns<TaskPanel>()) << "the run discards the screen";
    EXPECT_EQ(screen->parent(), nullptr);
    // With no screen to carry it, the bar goes back to the main panel and is not disposed with the
    // work list.
    EXPECT_EQ(bar->parent(), MainPanel::getIns().get());
}

TEST_F(WorkScreen, RoundsThroughTheListLeaveTheLiveObjectsFlat)
{
    hold({301});
    // As the agency's door opens the list: the agency shows out, and close brings it back.
    const auto round = [&] {
        // On the first round there may be no agency yet. Asking with hasIns() avoids creating one
        // just to show it out.
        if (tkit::utils::core::Singleton::hasIns<CompanyPanel>()) {
            CompanyPanel::getIns()->showOut();
            host->advance(kPastFadeMs);
        }
        auto screen = open();
        host->advance(kSecondMs * 2);
        click(*screen->ui->btn_close);
        host->advance(kPastFadeMs);
    };
    // The first rounds make what lives on after them: the agency, shown out and in again.
    expectRoundsLeaveNothing(round, 3, 10);
}

TEST_F(WorkScreen, TheTutorialClipComesOnceTheGiftHasBeenGivenAndOnlyOnce)
{
    const auto guides = [](const TaskPanel& screen) {
        int count = 0;
        for (const auto& child : screen.children()) {
            auto guide = std::dynamic_pointer_cast<mirel::view::GuideMovie>(child);
            // The clip is told by its symbol's name, so a guide for another step does not count. A
            // guide without a movie is skipped and not dereferenced.
            count += guide && guide->mv && guide->mv->symbol()->name == "ui.GuideUI_work2" ? 1 : 0;
        }
        return count;
    };
    // Takes back the two flags set in SetUp, since the clip depends on them: work stands for the
    // gift given, work2 for the clip already shown.
    player().spFlag = runtime::core::Value::object();
    auto screen = open();
    EXPECT_EQ(guides(*screen), 0) << "not before the gift";
    // Each opening is closed before the next, so the flags are read by a newly opened screen.
    screen->closeHandler();
    host->advance(kPastFadeMs);

    player().spFlag["work"] = true;
    screen = open();
    EXPECT_EQ(guides(*screen), 1);
    // Showing the clip sets the second flag in the record, and that flag alone keeps the clip from
    // the third opening below.
    EXPECT_TRUE(player().spFlag["work2"].toBoolean());
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::view::GuideMovie>(screen->getChildAt(screen->numChildren() - 1)))
        << "the clip is on top, over the status bar";
    screen->closeHandler();
    host->advance(kPastFadeMs);

    screen = open();
    EXPECT_EQ(guides(*screen), 0);
}

} // namespace
} // namespace mirel_test
