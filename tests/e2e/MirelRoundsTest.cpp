// Rounds through every screen behind Mirel's hub street, clicked as a player goes through them: the
// agency with its story lists, work list and media screen, the shop, the card album and a card's view,
// the coin exchange, the settings and the dressing room. Once the first round has built what lives for
// the whole game, later rounds leave the count of live objects as it was and the resident memory within
// a small margin, and the status bar that every one of these screens carries is still the street's own.

#include "MirelSession.h"

#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/main/MainPanelUI.h"
#include "mirel/panel/main/RoleInfoUI.h"
#include "runtime/core/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using mirel::element::MasterVo;
using runtime::core::Value;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a round takes about 1.9 s against 0.1 s, so that 200 rounds would take six
// minutes: 40 keep the test near 80 s there. Their allocator holds freed memory in quarantine, so only
// the objects are counted.
constexpr int kRounds = 40;
constexpr bool kResidentCounts = false;
#else
constexpr int kRounds = 200;
constexpr bool kResidentCounts = true;
#endif
// What the resident memory may grow by after the first round. The allocator keeps the pages it has used
// and lays later rounds' blocks out a little differently, so the figure settles some rounds later: in
// every run measured it grew by 0.6 to 0.8 MiB within the first 140 rounds and then stayed. A media
// screen left behind each round adds about 320 KiB a round, 63 MiB over 200 rounds.
constexpr long kResidentMarginKiB = 4096;

// A tab, a sort or a dialog is there within this.
constexpr int kStepMs = 300;
// A floating message rises and goes within this, so that none is counted among the objects.
constexpr int kMessagesMs = 10000;

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class MirelRounds : public e2e::MirelSession {
protected:
    // The record the rounds play: past the tutorial and the agency's first visits, with the first title, a
    // full work list, a theme card and the first task done, so that every screen opens and has rows to show.
    static void storeTheRecord()
    {
        storeARecordPastTheTutorial([](MasterVo& record) {
            record.level = 1;
            record.titleLevel = 1;
            // The first task opens the reading night.
            mirel::Game::getIns()->finishTask(record.task(101));
            // As many contracts as the list holds, so that the worker rests through every round.
            for (const std::int32_t contract : {301, 302, 303}) {
                mirel::Game::getIns()->getTask(contract);
                record.workerTask.push_back(record.task(contract));
            }
            mirel::Game::getIns()->getCard(1);
        });
    }
    // Goes through a door of the street, which follows the pointer.
    void enter(const std::string& path)
    {
        door(path);
        run("wait " + std::to_string(kFadeMs));
    }
    // Whether a screen of this class is shown; a failure names the click that should have shown it.
    void expectShown(std::string_view screen, std::string_view after)
    {
        EXPECT_FALSE(node(tree(), screen).isUndefined()) << screen << " after " << after;
    }
    // The same for a full screen, which carries the street's status bar on top of it.
    void expectCarrying(std::string_view screen, std::string_view after)
    {
        const Value shown = node(tree(), screen);
        ASSERT_TRUE(shown.isObject()) << screen << " after " << after;
        EXPECT_FALSE(node(shown, "ui_info").isUndefined()) << screen << " carries the status bar";
    }

    void throughTheAgency()
    {
        enter("btn_company");
        expectCarrying("CompanyPanel", "the agency's door");

        pressAndWait("btn_story", kFadeMs);
        expectCarrying("StoryPanel", "the order book");
        pressAndWait("switch_task/btn_2", kStepMs);
        pressAndWait("switch_task/btn_1", kStepMs);
        pressAndWait("StoryPanel/btn_close", kFadeMs);

        pressAndWait("btn_task", kFadeMs);
        expectCarrying("TaskPanel", "the pinboard");
        pressAndWait("item_1/btn_drop", kStepMs);
        pressAndWait("YesNoPanel/btn_no", kStepMs);
        pressAndWait("TaskPanel/btn_close", kFadeMs);

        pressAndWait("btn_media", kFadeMs);
        expectCarrying("MediaPanel", "the newspaper rack");
        pressAndWait("switch_media/btn_2", kStepMs);
        pressAndWait("switch_media/btn_1", kStepMs);
        pressAndWait("MediaPanel/btn_close", kFadeMs);

        pressAndWait("CompanyPanel/btn_close", kFadeMs);
        expectCarrying("MainPanel", "the agency's close");
    }
    void throughTheShop()
    {
        enter("btn_mall");
        expectCarrying("MallPanel", "the shop's door");
        pressAndWait("btn_fz", kFadeMs);
        pressAndWait("list_leftMenu/item_2/btn_select", kStepMs);
        // Each sort turns round at every press: pressed twice, each shows both of its orders and leaves
        // its direction as the round found it, so that every round is the same round.
        for (const char* sort : {"btn_arq", "btn_arq", "btn_ajg", "btn_ajg"}) {
            pressAndWait(sort, kStepMs);
        }
        pressAndWait("ui_shop/btn_close", kFadeMs);
        // The screen's own close, labelled "回街上": the box's close has the same name.
        pressAndWait("MallBtnLeave", kFadeMs);
        expectCarrying("MainPanel", "the shop's close");
    }
    void throughTheStatusBar()
    {
        pressAndWait("btn_card", kFadeMs);
        expectShown("CardListPanel", "the card button");
        pressAndWait("CardListItem/btn_select", kFadeMs);
        expectShown("CardViewPanel", "a card of the album");
        pressAndWait("CardViewPanel/btn_close", kFadeMs);
        pressAndWait("CardListPanel/btn_close", kFadeMs);

        pressAndWait("btn_add1", kFadeMs);
        expectShown("ChangeMoneyPanel", "the exchange button");
        pressAndWait("ChangeMoneyPanel/btn_close", kFadeMs);
        pressAndWait("btn_setting", kFadeMs);
        expectShown("SettingPanel", "the settings button");
        pressAndWait("SettingPanel/btn_close", kFadeMs);
    }
    void throughTheHome()
    {
        enter("btn_home");
        expectShown("DressPanel", "the home's door");
        pressAndWait("DressPanel/btn_close", kFadeMs);
        expectCarrying("MainPanel", "the dressing room's close");
    }
    void round()
    {
        throughTheAgency();
        throughTheShop();
        throughTheStatusBar();
        throughTheHome();
        run("wait " + std::to_string(kMessagesMs));
    }
};

TEST_F(MirelRounds, RoundsThroughEveryScreenLeaveTheObjectsAndTheMemoryAsTheFirstRoundDid)
{
    // Without the portal's interface no ranking is asked for, so that the rounds hold only the screens'
    // own objects: the ranking's visits are counted by the media screen's own test, against the portal.
    startGame({"--set", "api_mode=local"});
    // The opening movie of a first run on this device, closed; the record is stored before the start.
    press("OPPanel/btn_close");
    run("until StartPanel/btn_start " + std::to_string(kScreenMs));
    storeTheRecord();
    press("StartPanel/btn_start");
    run("until btn_company " + std::to_string(kScreenMs));
    const auto& hub = mirel::panel::main::MainPanel::getIns();
    const runtime::core::Ref<mirel::panel::main::RoleInfoUI> bar = hub->ui->ui_info;

    round();
    ASSERT_FALSE(HasFailure()) << "the first round did not go through";
    const auto afterFirst = run("stats")["objects"].toNumber();
    const long resident = residentKiB();
    // What a screen's first showing left to be replaced (the shop's first shelf, say) may go in the second
    // round; from there on every round leaves exactly what it found.
    round();
    const auto objects = run("stats")["objects"].toNumber();
    EXPECT_LE(objects, afterFirst) << "objects left behind by the second round";
    for (int done = 2; done < kRounds && !HasFailure(); ++done) {
        round();
    }
    EXPECT_EQ(run("stats")["objects"].toNumber(), objects) << "objects left behind by " << kRounds - 2 << " rounds";
    if (kResidentCounts) {
        EXPECT_LE(residentKiB() - resident, kResidentMarginKiB) << "KiB resident after the first round";
    }

    EXPECT_EQ(mirel::Game::currentMaster()->workerTask.size(), 3U) << "every cancel question was answered no";

    // The bar is the street's own, on the street, and still shows every change of the heroine's values.
    EXPECT_EQ(hub->ui->ui_info, bar);
    EXPECT_EQ(bar->parent(), hub.get());
    mirel::Game::currentMaster()->setMoney1(4321);
    mirel::Game::sendRoleChangeEvent();
    run("frames 1");
    EXPECT_EQ(field(tree(), "text_money1", "text"), Value("4321"));
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);
}

} // namespace
