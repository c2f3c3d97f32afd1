// The work list's rules without a screen: the rows it shows, the quick fill (a full list and short
// premium coins change nothing), the cancel with its fee and the search clock, and the countdown's text.

#include "WorkFixture.h"
#include "mirel/FloatingMessages.h"

#include "common/center/StartUpCenter.h"
#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/element/WorkerVo.h"
#include "mirel/panel/task/WorkList.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::Game;
using mirel::element::MasterVo;
using mirel::element::WorkerVo;
using mirel::panel::task::WorkList;
using runtime::core::Ref;

// Fixed at build time by the MIREL_CONTENT macro, so the clips are found from whatever directory
// the tests are run in.
const std::filesystem::path kContent = MIREL_CONTENT;

TEST(WorkListCountdown, MinutesAndSecondsUnderAnHourAndTheHoursFromThereOn)
{
    // The rows sit on both sides of each change of form. 3599 is the last value without hours and
    // 3600 the first with them. 3725 is 3600 + 2 × 60 + 5, hence "1:02:05": minutes and seconds
    // keep two digits while the hour is not padded. A negative count, as from a deadline already
    // past, reads as zero.
    const struct {
        std::int32_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},
        {65, "01:05"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {3725, "1:02:05"},
        {36000 + 59, "10:00:59"},
        {-4, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorkList::countdownText(c.seconds), c.text) << c.seconds;
    }
}

class WorkRules : public WorkFixture {
protected:
    void SetUp() override
    {
        // A cancel tells the player so in a floating message, which rises on a started application.
        runtime::core::Clock::useVirtual();
        // Built here and not in a member initialiser, which would run in the constructor, before
        // the clock has been made virtual.
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true));
        auto& library = *runtime::clip::Library::shared();
        for (const char* clip : {"controls.clip", "app.clip"}) {
            runtime::clip::ClipReader::readFile(library, kContent / "skins" / clip, kContent);
        }
        // The player's worker is reached right after this call, so the search time below has to be
        // set after it and not before.
        buildWork();
        // A start 100 before kNow lets the tests tell the two results apart: a restarted search
        // reads kNow, an untouched one still reads kNow - 100.
        player().worker->startFindTime = kNow - 100;
    }
    // A message still queued keeps the queue's timer, and so its centre, alive: let the queue run out.
    void TearDown() override { host->advance(kMessageSteps * kMessageStepMs); }

    // Declared before the host, which is built on it; members are destroyed in reverse order, so
    // the host goes first.
    Ref<runtime::display::Stage> stage = runtime::core::make<runtime::display::Stage>(800, 600);
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
};

TEST_F(WorkRules, TheWorkerIsTheLastRowWhileTheListHasRoom)
{
    hold({301, 302});
    auto rows = WorkList::rows(player()).asArray();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].as<mirel::element::TaskVo>()->id, 301);
    EXPECT_EQ(rows[1].as<mirel::element::TaskVo>()->id, 302);
    // Compares the object itself, so the row must be the player's own worker and not an equal one.
    EXPECT_EQ(rows[2].as<WorkerVo>(), player().worker);

    // hold() adds to what is already held: 301 and 302 stay, and 303 takes the last of the three
    // places.
    hold({303});
    rows = WorkList::rows(player()).asArray();
    EXPECT_EQ(rows.size(), 3u) << "a full list has no worker row";
    // The size cannot show the difference, being 3 both times: two contracts and the worker
    // before, three contracts now. The cast gives null for a row that is a contract.
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row.template as<WorkerVo>(); }));
}

TEST_F(WorkRules, AQuickFillFindsUntilTheListIsFullRestartsTheSearchAndIsPaid)
{
    hold({301});
    // One of three places is taken, so two finds are needed. The price is still taken once for the
    // whole fill, not once for each contract found.
    player().setMoney2(12);
    const auto result = WorkList::quickFill(player());
    EXPECT_EQ(result.outcome, WorkList::Fill::Done);
    EXPECT_EQ(result.found, 2);
    EXPECT_FALSE(result.ranOut);
    EXPECT_EQ(player().workerTask.size(), 3u);
    EXPECT_EQ(player().worker->startFindTime, kNow);
    EXPECT_EQ(player().money2(), 12 - kPrice);
}

TEST_F(WorkRules, AQuickFillThatRunsOutOfContractsFillsWhatItCanAndIsStillPaid)
{
    // 301 and 302 stay in the task table, done, so 304 alone is left to find for two places.
    player().enterTask(301);
    player().enterTask(302);
    hold({303});
    // Exactly the price is enough and leaves 0; the test below covers one coin less.
    player().setMoney2(kPrice);
    const auto result = WorkList::quickFill(player());
    EXPECT_EQ(result.outcome, WorkList::Fill::Done);
    EXPECT_EQ(result.found, 1);
    EXPECT_TRUE(result.ranOut);
    EXPECT_EQ(contracts(), (std::vector<std::int32_t>{303, 304}));
    EXPECT_EQ(player().worker->startFindTime, kNow);
    EXPECT_EQ(player().money2(), 0);
}

TEST_F(WorkRules, AQuickFillOnAFullListOrWithoutThePriceChangesNothing)
{
    // The full list comes with 50 coins, and 12 already paid for a fill above, so a shortage
    // cannot be what stops it. The second row has two free places, which leaves the price as the
    // one obstacle.
    const struct {
        const char* what;
        std::initializer_list<std::int32_t> held;
        std::int32_t premium;
        WorkList::Fill outcome;
    } cases[] = {
        {"full", {301, 302, 303}, 50, WorkList::Fill::ListFull},
        {"short of the price", {301}, kPrice - 1, WorkList::Fill::NotEnoughCoins},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list and the task table both have to be emptied. A contract left in the table from
        // the row before would no longer count as open, even with the list cleared.
        player().workerTask.clear();
        player().tasks = runtime::core::Value::object();
        hold(c.held);
        player().setMoney2(c.premium);
        // Taken after hold(), so that the comparison below covers the fill alone.
        const std::vector<std::int32_t> before = contracts();
        const auto result = WorkList::quickFill(player());
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.found, 0);
        EXPECT_EQ(contracts(), before);
        EXPECT_EQ(player().money2(), c.premium);
        EXPECT_EQ(player().worker->startFindTime, kNow - 100) << "the search clock is not restarted";
    }
}

TEST_F(WorkRules, ACancelTakesItsFeeDownToNothingAndFreesTheContractForALaterFind)
{
    const struct {
        std::int32_t contract;
        std::int32_t coins;
        std::int32_t coinsAfter;
    } cases[] = {
        {301, 100, 55}, // 150 × 0.3
        {302, 100, 54}, // 155 × 0.3 = 46.5, cut to 46
        {303, 40, 0},   // a fee of 66 above the coins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contract);
        // No reset is needed between rows: the cancel of the row before has already emptied the
        // list, so back() is the contract just added.
        hold({c.contract});
        player().setMoney1(c.coins);
        WorkList::cancel(player(), *player().workerTask.back());
        EXPECT_EQ(player().money1(), c.coinsAfter);
        EXPECT_TRUE(contracts().empty());
        EXPECT_FALSE(player().task(c.contract)) << "the task leaves the player's task table";
        // Asks the worker directly what is open, since a real find might pick another contract.
        const auto open = player().worker->candidates(player());
        EXPECT_NE(std::find(open.begin(), open.end(), c.contract), open.end()) << "the worker can find it again";
    }
}

TEST_F(WorkRules, ACancelRestartsTheSearchOnlyWhenTheListWasFull)
{
    hold({301, 302});
    // Two of three places were taken, so a place was free before the cancel and the search was
    // already running.
    WorkList::cancel(player(), *player().workerTask.front());
    EXPECT_EQ(player().worker->startFindTime, kNow - 100) << "the running search goes on";

    hold({303, 304});
    // The premise of the second half: 302 was left by the first cancel, and 303 and 304 fill the
    // other two places. Cancelling the last one, 304, leaves 302 and 303.
    ASSERT_EQ(player().workerTask.size(), 3u);
    WorkList::cancel(player(), *player().workerTask.back());
    EXPECT_EQ(player().worker->startFindTime, kNow) << "the freed place starts a fresh search";
    EXPECT_EQ(contracts(), (std::vector<std::int32_t>{302, 303}));
}

} // namespace
} // namespace mirel_test
