/*
 * Drives Game's rules over a few rows of small sheets and checks what they leave behind: the
 * record, the open dialogs, the floating messages, the sounds and the number of saves. A test that
 * needs a record adds its own sheets first and then calls start(), which builds them and hands
 * Game a new record; a sheet changed later counts only after another build(). From there the test
 * sets the clock by hand and calls the rule. Dialogs can be read at once, while reading the
 * messages runs the host.
 */
#include "mirel/Game.h"
#include "GameRulesFixture.h"

#include "common/center/SoundCenter.h"
#include "common/system/AppLayer.h"
#include "common/view/alert/YesPanel.h"
#include "runtime/core/Json.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mirel_test {
namespace {

using common::center::SoundCenter;
using mirel::Game;
using mirel::element::MasterVo;
using mirel::element::TaskVo;
using runtime::core::make;
using runtime::core::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kNow = 50000;

// Counts the broadcasts it hears. It is registered by raw pointer, so the test keeps its own Ref
// for as long as it counts.
struct Heard : runtime::core::Object {
    int count = 0;
    void heard() { ++count; }
};

// The rules over a new game on a started application, whose dialogs a test reads off the panel layer.
class Rules : public GameRulesFixture {
protected:
    Rules()
    {
        // Finishing 12 reaches 13 and 14 and gives garments 1 and 3. Rows 30 to 32 are contracts,
        // and their different pay tells their cancelling fees apart.
        sheets["tasks"] = R"({"tasks": [
            {"id": 10, "type": 1, "unlock": true},
            {"id": 12, "name": "发布会", "type": 1, "award": [1, 3], "nextTask": [13, 14]},
            {"id": 13, "name": "采访", "type": 2},
            {"id": 14, "name": "拍摄", "type": 2},
            {"id": 30, "type": 3, "money": 95},
            {"id": 31, "type": 3, "money": 200},
            {"id": 32, "type": 3, "money": 10}]})";
        // The task that earns a title is text in one row and a number in the other; no task here
        // has the id 99.
        sheets["titles"] = R"({"titles": [{"level": 1, "name": "新人", "getTask": "12"},
            {"level": 2, "name": "明星", "getTask": 99}]})";
    }

    // Builds the sheets and gives Game a new game started at kNow.
    Ref<MasterVo> start()
    {
        // The order matters: the record is made from the built sheets, and its times count from
        // the clock set just before.
        build();
        setClock(kNow);
        play(newRecord());
        return game->master;
    }

    // Title and plain text of each open one-button dialog, oldest first.
    static std::vector<std::pair<std::string, std::string>> dialogs()
    {
        std::vector<std::pair<std::string, std::string>> open;
        for (const auto& child : common::system::AppLayer::app()->LAYER_PANEL->children()) {
            // Any other kind of child on the layer casts to null and is passed over.
            if (auto dialog = std::dynamic_pointer_cast<common::view::alert::YesPanel>(child)) {
                open.emplace_back(dialog->ui->text_title->text(), dialog->ui->text_content->text());
            }
        }
        return open;
    }

    // The floating messages in the order they rise, read while the queue releases them.
    std::vector<std::string> messages() { return risenMessages(*host, *stage); }
};

TEST_F(Rules, ExperienceForTwoLevelsGivesADialogForEachInRisingOrder)
{
    // Each level spends its own row: 260 less 100 leaves 160, less 150 leaves 10, and 10 is short
    // of the 200 for a third level.
    sheets["levels"] = R"({"datas": [{"exp": 100}, {"exp": 150}, {"exp": 200}]})";
    const auto master = start();
    master->setExp(260);
    const std::string chime(Game::kLevelUpSound);
    // The sound centre is shared, so the chime is measured as a rise over this count and not as a
    // total.
    const auto chimes = SoundCenter::getInstance()->soundCount(chime);
    game->checkLevelUp();
    EXPECT_EQ(master->level, 2);
    EXPECT_EQ(master->exp(), 10);
    using Dialog = std::pair<std::string, std::string>;
    EXPECT_THAT(
        dialogs(), ElementsAre(Dialog{"升级！", "恭喜！等级提升到：1"}, Dialog{"升级！", "恭喜！等级提升到：2"}));
    EXPECT_EQ(SoundCenter::getInstance()->soundCount(chime), chimes + 1) << "one chime for both levels";
    game->checkLevelUp();
    EXPECT_EQ(SoundCenter::getInstance()->soundCount(chime), chimes + 1) << "none without a level";
}

TEST_F(Rules, AFinishedTaskUnlocksItsNextTasksGivesItsGarmentsAndItsTitle)
{
    const auto master = start();
    // Task 13 is held and already complete, while 14 is not put in the record here, so the loop
    // below covers both ways a next task can be met.
    auto held = make<TaskVo>(13);
    held->complete = true;
    master->putTask(held);
    // Moved on from the start so that the time given to the awarded garment differs from the
    // record's own start.
    setClock(kNow + 77);

    // The object passed in is made on the spot; the checks look the task up in the record by its
    // id.
    game->finishTask(make<TaskVo>(12));
    EXPECT_TRUE(master->task(12)->complete);
    EXPECT_TRUE(master->task(12)->unlock);
    for (const int next : {13, 14}) {
        EXPECT_TRUE(master->task(next)->unlock) << next;
        EXPECT_FALSE(master->task(next)->complete) << "a held task is unlocked afresh: " << next;
    }
    EXPECT_TRUE(master->ownsCloth(3));
    EXPECT_EQ(master->clothesTime["3"].toInt(), kNow + 77);
    EXPECT_EQ(master->clothesTime["2"].toInt(), 0) << "a garment held from the start keeps its time";
    EXPECT_EQ(master->titleLevel, 1) << "granted by the title whose task is the text 12";
    using Dialog = std::pair<std::string, std::string>;
    EXPECT_THAT(dialogs(), ElementsAre(Dialog{"恭喜你！", "获得了新的称号【新人】！"}));
    EXPECT_THAT(messages(), ElementsAre("解锁了新的任务 【采访】", "解锁了新的任务 【拍摄】"));
    // finishTask leaves saving to its caller.
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(Rules, FinishingAContractRestartsTheWorkersPeriodOnlyWhenTheListWasFull)
{
    const auto master = start();
    // Three periods of 600 seconds have passed, one contract for each, which fills the list.
    setClock(kNow + 3 * 600);
    ASSERT_EQ(master->worker->autoCheck(*master), 3);
    const std::int32_t periodStart = master->worker->startFindTime;
    setClock(kNow + 2000);

    // The list goes from three to two, so the search begins anew at this moment and the countdown
    // shows a whole period of 600.
    game->finishTask(master->workerTask[1]);
    EXPECT_EQ(master->worker->startFindTime, kNow + 2000) << "the list held max_work";
    EXPECT_EQ(master->workerTask.size(), 2u);
    EXPECT_EQ(master->worker->getCountDown(), 600);

    // With two contracts held the worker was already searching; restarting here would lose the 100
    // seconds since the last restart.
    setClock(kNow + 2100);
    game->finishTask(master->workerTask[0]);
    EXPECT_EQ(master->worker->startFindTime, kNow + 2000) << "a list that was not full leaves the period";
    EXPECT_EQ(master->workerTask.size(), 1u);
    EXPECT_NE(periodStart, master->worker->startFindTime);
}

TEST_F(Rules, CancellingAContractPaysItsFeeDownToNoCoinsAndFreesTheTask)
{
    const auto master = start();
    const auto heard = make<Heard>();
    tkit::utils::broadcast::GlobalBroadcast::addEventListener(Game::ROLE_INFO_CHANGE, {heard.get(), &Heard::heard});
    // The contract of 200 coins stands first, so cancelling it also shows that the one behind it
    // stays.
    master->workerTask.push_back(master->enterTask(31));
    master->workerTask.push_back(master->enterTask(30));
    master->setMoney1(40);

    game->abandonTask("31");
    EXPECT_EQ(master->money1(), 0) << "a fee of 60 on 40 coins";
    ASSERT_EQ(master->workerTask.size(), 1u);
    EXPECT_EQ(master->workerTask[0]->id, 30);
    EXPECT_FALSE(master->task(31)) << "the worker can find it again";
    EXPECT_EQ(heard->count, 1);
    EXPECT_THAT(messages(), ElementsAre("解除了任务合约"));

    // Having no coins left does not keep a contract from being cancelled.
    game->abandonTask("30");
    EXPECT_EQ(master->money1(), 0);
    EXPECT_THAT(master->workerTask, IsEmpty());

    // Coins are put back first, since on an empty purse a wrongly charged fee would not show. No
    // row of the sheet has the id 77.
    master->setMoney1(40);
    master->workerTask.push_back(master->enterTask(77));
    game->abandonTask("77");
    EXPECT_EQ(master->money1(), 40) << "a contract whose row is gone costs nothing";
    EXPECT_THAT(master->workerTask, IsEmpty());
}

TEST_F(Rules, AGainedCardEntersItsTasksWithoutTouchingThoseHeld)
{
    sheets["cards"] = R"({"cards": [{"id": 5, "addType": "money", "addValue": 0.2, "tasks": [10, 13]}]})";
    const auto master = start();
    // Marked complete so that entering the card's tasks again over the held one would show.
    master->task(10)->complete = true;
    game->getCard(5);
    ASSERT_TRUE(master->card(5));
    EXPECT_EQ(master->card(5)->typeCount, 0);
    EXPECT_EQ(Game::getCardNum(), 1);
    EXPECT_TRUE(master->task(10)->complete);
    ASSERT_TRUE(master->task(13));
    EXPECT_FALSE(master->task(13)->unlock);
}

TEST_F(Rules, TheFashionWordIsDrawnAtOnceAndAgainOnEachNewWeekday)
{
    // The zone is fixed because the weekday depends on it: five hours behind UTC, one o'clock on
    // Sunday morning is still Saturday evening.
    setenv("TZ", "UTC", 1);
    tzset();
    sheets["fashions"] = R"({"fashions": [{"type": "清新"}, {"type": "街头"}]})";
    const auto master = start();
    // 1970-01-04 was a Sunday.
    constexpr std::int32_t kSunday = 3 * 86400 + 3600;
    // Sunday is day 0, so a new record must not pass for one that has already drawn on day 0.
    setClock(kSunday);
    const std::string first = game->weekWordType();
    EXPECT_THAT(first, ::testing::AnyOf("清新", "街头")) << "a new record draws on a Sunday too";
    EXPECT_EQ(master->weekWordDay, 0);
    EXPECT_EQ(saver->saves, 1);

    setClock(kSunday + 3600);
    EXPECT_EQ(game->weekWordType(), first);
    EXPECT_EQ(saver->saves, 1) << "the same weekday keeps its word";

    // The new word is not compared with the first, as a draw from two words may repeat; the day
    // and the save show that it was drawn.
    setClock(kSunday + 86400);
    game->weekWordType();
    EXPECT_EQ(master->weekWordDay, 1);
    EXPECT_EQ(saver->saves, 2);

    // The missing saver must be noticed before the record changes, so the day stays at Monday's 1
    // after the throw.
    game->setSaver(nullptr);
    setClock(kSunday + 2 * 86400);
    EXPECT_THROW(game->weekWordType(), std::logic_error);
    EXPECT_EQ(master->weekWordDay, 1) << "a word that cannot be kept is not drawn";
}

TEST_F(Rules, WithoutAnyFashionTheWordStaysEmptyAndIsSavedOncePerWeekday)
{
    sheets["fashions"] = R"({"fashions": []})";
    start();
    EXPECT_EQ(game->weekWordType(), "");
    // Counted after the first call: an empty word must still pass for today's, or each further
    // call would draw and save again.
    const int saves = saver->saves;
    game->weekWordType();
    EXPECT_EQ(saver->saves, saves);
}

TEST_F(Rules, AmountsAreMarkedUpBoldInTheirCoinsColourAndTheDebugSwitchIsTheSettingOne)
{
    EXPECT_EQ(Game::color_money("100"), "<b><font color='#ff6600'>100</font></b>");
    EXPECT_EQ(Game::color_money2("5"), "<b><font color='#0066FF'>5</font></b>");
    for (const auto& [setting, on] :
        std::vector<std::pair<std::string, bool>>{{"1", true}, {"0", false}, {"", false}}) {
        // The sheet's text is left open after max_work so that the switch can be added or, for the
        // empty case, left out altogether, which reads as off.
        sheets["setting2"] = R"({"max_work": 3)" + (setting.empty() ? "" : ", \"trace_mode\": " + setting) + "}";
        build();
        EXPECT_EQ(Game::traceMode(), on) << "trace_mode " << setting;
    }
}

} // namespace
} // namespace mirel_test
