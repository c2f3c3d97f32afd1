// The saving layer over the device portal on the headless host: where the record lives in each mode,
// the clock from the server time, what happens to a record that cannot be read or a save that fails,
// the wipe, the portal's notices and the name check.

#include "../../portal/device/PortalTestSupport.h"

#include "common/driver/ClockDriver.h"
#include "common/system/AppLayer.h"
#include "common/view/alert/YesPanel.h"
#include "mirel/Game.h"
#include "mirel/MIRELProject.h"
#include "mirel/data/Table.h"
#include "mirel/element/PlayerRecordFixture.h"
#include "mirel/net/NetCenter.h"
#include "portal/device/Fault.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using mirel::Game;
using mirel::element::MasterVo;
using mirel::net::NetCenter;
using portal::device::Fault;
using portaltest::kWallStart;
using portaltest::PortalFixture;
using runtime::core::Ref;
using runtime::core::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tkit::utils::Saver;

using Dialog = std::pair<std::string, std::string>;

// Title first and body second, the order in which dialogs() builds its pairs, so a whole dialog is
// compared in one step.
const Dialog kSaveError{"出错", "游戏存档出错！请检查网络并重试。"};
const Dialog kGetError{"出错", "游戏读取存档出错！请检查网络并重试。"};
constexpr const char* kSaved = "游戏自动保存成功!";

// The one-button dialog the alarms use.
constexpr const char* kDialogSkin = R"(sprite skin.YesPanelUI
  shape rect=0,0,400,250 fill=#ffffff
  text text_title dynamic 10,0,380,30 "t"
  text text_content dynamic 10,40,380,100 multiline wrap html "c"
  place t.Button as btn_yes at 150,200
)";

using mirel_test::RecordSheets;

// Runs NetCenter against the fixture's portal and disk. A test calls start() first, because that
// builds the tables with the wanted modes before the saving layer is asked for; portal games then
// log in and pick a slot before they save. Outcomes are read from outside the layer: the current
// record in Game, the stored values in Saver or a portal slot, the floating messages, the open
// dialogs and the pointer flags of the app.
class NetCenterTest : public PortalFixture {
protected:
    NetCenterTest()
    {
        // The skin has to be in the shared library before an alarm opens a YesPanel. dialogs()
        // reads its text_title and text_content, so those names in the skin text must stay.
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kDialogSkin, "dialog.clip", {});
        Saver::setGlobalSite("mirel");
        // serviceHold is static and outlives the fixture, so the destructor sets it back to null;
        // otherwise the next test would begin with this test's portal still in place.
        mirel::MIRELProject::serviceHold = portal;
    }
    ~NetCenterTest() override { mirel::MIRELProject::serviceHold = nullptr; }
    // A floating message still rising when the process ends keeps the message centre alive past it, which the leak
    // check reports: let the messages finish.
    void TearDown() override { host->advance(10000); }

    // The sheets with these two modes, and the saving layer made over them.
    NetCenter& start(const std::string& saveMode, const std::string& apiMode)
    {
        // The sheet is edited as text, so the modes string has to match the fixture's JSON
        // exactly. If it is not found, find() gives npos and replace() throws std::out_of_range,
        // so a reworded sheet stops the test instead of running it in the wrong mode. start("net",
        // "local") turns the text into "save_mode": "net", "api_mode": "local".
        std::string& settings = sheets.sheets["setting2"];
        const std::string modes = R"("save_mode": "local", "api_mode": "local")";
        settings.replace(
            settings.find(modes), modes.size(), R"("save_mode": ")" + saveMode + R"(", "api_mode": ")" + apiMode + '"');
        // Building comes after the edit, so that the tables are made from the changed modes, and
        // before getIns(), which hands out the layer that works with them.
        sheets.build();
        // A small known start value lets tests expect exact times in fresh records, such as
        // startTime 1000, and makes a clock moved by the server easy to tell apart.
        common::driver::ClockDriver::getInstance()->setTimestamp(kStartUp);
        return *NetCenter::getIns();
    }

    // Loads, and tells whether the callback ran (once).
    bool load(NetCenter& net)
    {
        // A counter instead of a flag, so that a callback run twice fails the check below rather
        // than passing as one load.
        int loaded = 0;
        net.load([&loaded] { ++loaded; });
        host->frames(1);
        EXPECT_LE(loaded, 1);
        return loaded == 1;
    }
    // Logs in as Lina through the portal's window.
    void logInAsLina(NetCenter& net)
    {
        bool result = false;
        net.login([&result](bool ok) { result = ok; });
        host->frames(1);
        // Read after one frame and before logIn() spends more time. It is therefore exactly the
        // server time when the net clock is on and still exactly kStartUp when it is off, while a
        // reading after the login may be a tick further on.
        clockAtLogin = common::driver::ClockDriver::timestamp();
        heard.clear();
        logIn("Lina");
        EXPECT_TRUE(result);
    }
    // Opens the save-slot window from a load and picks a slot (from 0); whether the load completed.
    bool loadSlot(NetCenter& net, int index)
    {
        int loaded = 0;
        net.load([&loaded] { ++loaded; });
        settle();
        // The ASSERT macros return without a value and cannot stand in a function returning bool.
        // The check is therefore a non-fatal EXPECT, and the return below keeps a missing window
        // from being dereferenced.
        EXPECT_NE(portal->slotPanel(), nullptr);
        if (!portal->slotPanel()) {
            return false;
        }
        // Index 2 clicks the third button. at() throws on an index past the last button instead of
        // clicking something undefined.
        clickOn(*portal->slotPanel()->ui->slotButtons().at(static_cast<std::size_t>(index)));
        host->frames(1);
        return loaded == 1;
    }
    // Saves, and tells whether the callback ran, after the answer had time to arrive.
    bool save(NetCenter& net)
    {
        // Stays false when the save fails, because only a successful save runs the callback. The
        // frame that follows is for portal saves, whose answer comes later; a local save has
        // already called back by then.
        bool saved = false;
        net.save([&saved] { saved = true; });
        host->frames(1);
        return saved;
    }
    // A load that the portal fails with the fault.
    void loadFailing(Fault fault)
    {
        // The fault is armed before the request, since it applies to the next portal operation.
        // The layer is fetched through getIns() so that the case table below can call this with
        // nothing but the fixture captured.
        portal->failNext(fault);
        NetCenter::getIns()->load([] { ADD_FAILURE() << "a failed load completed"; });
    }
    std::string slotData(int index) const { return portal->slot(index).data; }
    // A copy of an unreadable record kept under the key.
    static Value setAside(const std::string& key) { return Saver::get(NetCenter::asideArea(), key); }

    static Ref<MasterVo> record() { return Game::currentMaster(); }
    static bool inputOn()
    {
        // Both flags must be on for play to go on; one of them switched off already counts as a
        // stopped pointer.
        const auto& app = common::system::AppLayer::app();
        return app->mouseEnabled() && app->mouseChildren();
    }
    // Title and plain text of each open one-button dialog, oldest first.
    static std::vector<Dialog> dialogs()
    {
        std::vector<Dialog> open;
        for (const auto& child : common::system::AppLayer::app()->LAYER_PANEL->children()) {
            if (auto dialog = std::dynamic_pointer_cast<common::view::alert::YesPanel>(child)) {
                open.emplace_back(dialog->ui->text_title->text(), dialog->ui->text_content->text());
            }
        }
        return open;
    }
    void closeDialogs()
    {
        // const auto takes a copy of the child list, so a dialog that leaves the layer while
        // closing cannot disturb the loop. settle() then lets the closing finish, and the next
        // dialogs() call starts from none.
        const auto open = common::system::AppLayer::app()->LAYER_PANEL->children();
        for (const auto& child : open) {
            if (auto dialog = std::dynamic_pointer_cast<common::view::alert::YesPanel>(child)) {
                dialog->showOut();
            }
        }
        settle();
    }
    // A stored record of a game with 777 coins and the given fields replaced.
    static Value storedGame(const std::vector<std::pair<std::string, Value>>& changes = {})
    {
        // The 777 coins differ from the 500 of a new game, so one look at the money tells whether
        // a load used the stored record or began afresh.
        auto game = runtime::core::make<MasterVo>();
        game->init();
        game->setMoney1(777);
        Value stored = game->toObject();
        for (const auto& [key, value] : changes) {
            // Replaces a whole top-level field: {"worker", 5} puts the number where the worker's
            // record was and leaves the other fields readable, so a failed load can be put down to
            // that field.
            stored[key] = value;
        }
        return stored;
    }

    // The two times lie far apart, so a clock reading shows at once whether the server time was
    // applied.
    static constexpr std::int32_t kStartUp = 1000;
    static constexpr std::int32_t kServerNow = static_cast<std::int32_t>(kWallStart);
    RecordSheets sheets;
    // The game clock once the login's server time had arrived.
    std::int32_t clockAtLogin = 0;
};

// --- local storage ------------------------------------------------------------------------------

TEST_F(NetCenterTest, ALocalGameStartsNewIsSavedUnderMasterAndComesBackAsStored)
{
    auto& net = start("local", "net");
    EXPECT_TRUE(Saver::getAuto("master").isNothing());
    ASSERT_TRUE(load(net));
    EXPECT_EQ(record()->money1(), 500) << "the first game's coins";
    EXPECT_EQ(record()->startTime, kStartUp);

    record()->setMoney1(321);
    record()->name = "Lina";
    bool called = false;
    net.save([&called] { called = true; });
    EXPECT_TRUE(called) << "a local save completes at once";
    EXPECT_THAT(messages(), ElementsAre(kSaved));
    EXPECT_EQ(Saver::getAuto("master")["r_money1"], Value(record()->r_money1));

    // Holding the old record keeps it alive through the load. If it were released, the new one
    // could be placed at the same address and the comparison of pointers would prove nothing.
    const auto saved = record();
    ASSERT_TRUE(load(net));
    EXPECT_NE(record(), saved) << "a new record, read from storage";
    EXPECT_EQ(record()->money1(), 321);
    EXPECT_EQ(record()->randomkey, saved->randomkey);
    EXPECT_EQ(record()->name, "Lina");
    EXPECT_THAT(dialogs(), IsEmpty());
}

// No save is called here. weekWordType() has to save by itself, and both the stored field and the
// success message show that it went through NetCenter.
TEST_F(NetCenterTest, TheRulesSaveThroughTheSavingLayer)
{
    auto& net = start("local", "local");
    ASSERT_TRUE(load(net));
    Game::getIns()->weekWordType();
    EXPECT_EQ(Saver::getAuto("master")["weekWordType"], Value(record()->weekWordType));
    EXPECT_THAT(messages(), ElementsAre(kSaved));
}

TEST_F(NetCenterTest, ALocalSaveThatFailsShowsTheSaveErrorAndNeverTheSuccessMessage)
{
    auto& net = start("local", "net");
    ASSERT_TRUE(load(net));
    // The flag stays up until it is lowered, unlike the portal's failNext(), so it is switched off
    // by hand before the save that should succeed.
    disk->failing = true;
    EXPECT_FALSE(save(net));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(dialogs(), ElementsAre(kSaveError));
    EXPECT_TRUE(inputOn()) << "play goes on";

    disk->failing = false;
    EXPECT_TRUE(save(net)) << "the next save may succeed";
    EXPECT_THAT(messages(), ElementsAre(kSaved));
}

TEST_F(NetCenterTest, AStoredRecordThatCannotBeReadIsMovedAsideAndTheNextStartBeginsANewGame)
{
    auto& net = start("local", "net");
    // Each value is damaged in one place only, from text that is no record down to a single task
    // of the wrong kind. A reader that quietly skipped any one of them would load the record, and
    // the save after that would write the loss to storage.
    const std::pair<const char*, Value> unreadable[] = {
        {"not a record", Value("{broken")},
        {"a record class nobody knows", storedGame({{"___classTypeName", Value("net.tesmo.mirel.element.Gone")}})},
        {"a task of a class nobody knows",
            storedGame({{"tasks", runtime::core::json::parse(R"({"10": {"___classTypeName": "x.Gone"}})")}})},
        {"a worker that is a number", storedGame({{"worker", Value(5)}})},
        // Fields of the wrong kind, which a later save would have emptied.
        {"marks that are a number", storedGame({{"spFlag", Value(5)}})},
        {"tasks that are a number", storedGame({{"tasks", Value(5)}})},
        {"garments that are a text", storedGame({{"clothes", Value("abc")}})},
        {"a task that is a number", storedGame({{"tasks", runtime::core::json::parse(R"({"10": 5})")}})},
    };
    std::vector<std::string> kept;
    for (const auto& [what, stored] : unreadable) {
        SCOPED_TRACE(what);
        Saver::saveAuto("master", stored);
        // The round before left a new game behind. Without clearing it, the check for a null
        // record could not tell a load that set nothing from one that failed halfway.
        Game::getIns()->master = nullptr;
        EXPECT_FALSE(load(net)) << "the player stays on the title screen";
        EXPECT_EQ(record(), nullptr) << "nothing of it is used";
        EXPECT_THAT(dialogs(), ElementsAre(kGetError));
        closeDialogs();
        kept.push_back(runtime::core::json::stringify(stored));

        // No change to storage is made between the two loads, so this one succeeds only because
        // the failed load took the bad value away from "master".
        ASSERT_TRUE(load(net)) << "the next start";
        EXPECT_EQ(record()->money1(), 500) << "a new game";
    }
    // Each one is kept, none over another.
    const auto aside = [](const std::string& key) { return runtime::core::json::stringify(setAside(key)); };
    // The first copy has the plain key and later ones a number counted from 2: kept[1] is under
    // the key with "_2" and kept[7], the last of the eight, under "_8". A fixed key would leave
    // only the newest copy.
    EXPECT_EQ(aside(std::string(NetCenter::kUnreadableKey)), kept[0]);
    for (std::size_t i = 1; i < kept.size(); ++i) {
        EXPECT_EQ(aside(std::string(NetCenter::kUnreadableKey) + "_" + std::to_string(i + 1)), kept[i]);
    }
}

TEST_F(NetCenterTest, ARecordThatOnlyLacksMarksStoriesWorkerOrContractsGetsFreshOnes)
{
    auto& net = start("local", "net");
    // A missing key and a null are separate cases in the reader, yet both mean that there is
    // nothing to lose. That is the line between this test and the one above, where a value of the
    // wrong kind fails the load.
    for (const bool asNull : {false, true}) {
        SCOPED_TRACE(asNull ? "stored as null" : "left out");
        Value stored = storedGame();
        for (const char* key : {"spFlag", "worker", "storyRead", "workerTask"}) {
            if (asNull) {
                stored[key] = Value(nullptr);
            } else {
                stored.asObject().erase(key);
            }
        }
        Saver::saveAuto("master", stored);
        ASSERT_TRUE(load(net));
        EXPECT_EQ(record()->money1(), 777);
        EXPECT_TRUE(record()->spFlag.isObject());
        EXPECT_TRUE(record()->storyRead.isObject());
        ASSERT_NE(record()->worker, nullptr);
        EXPECT_EQ(record()->worker->startFindTime, kStartUp) << "a new worker starts its search now";
        EXPECT_THAT(record()->workerTask, IsEmpty());
        EXPECT_THAT(dialogs(), IsEmpty());
    }
}

// Ids 97 to 99 have no row in the sheets. Such entries must live through reading as well as
// writing, because dropping them in either step would cost the player things that a later table
// may know again. Code that shows a task therefore has to ask hasTable() first.
TEST_F(NetCenterTest, TasksCardsAndGarmentsWithoutARowStayInTheRecord)
{
    auto& net = start("local", "net");
    Value stored = storedGame();
    stored["tasks"]["99"] = runtime::core::make<mirel::element::TaskVo>(99)->toObject();
    stored["cards"]["98"] = runtime::core::make<mirel::element::CardVo>(98)->toObject();
    stored["clothes"]["97"] = Value(true);
    Saver::saveAuto("master", stored);
    ASSERT_TRUE(load(net));
    ASSERT_NE(record()->task(99), nullptr);
    EXPECT_FALSE(record()->task(99)->hasTable()) << "what the screens ask before they show one";
    ASSERT_NE(record()->card(98), nullptr);
    EXPECT_TRUE(record()->ownsCloth(97));

    // The second half looks at what is written back, since a record can hold the entries in memory
    // and still leave them out of toObject().
    ASSERT_TRUE(save(net));
    const Value again = Saver::getAuto("master");
    EXPECT_TRUE(again["tasks"].has("99"));
    EXPECT_TRUE(again["cards"].has("98"));
    EXPECT_TRUE(again["clothes"].has("97"));
}

TEST_F(NetCenterTest, TheWipeEmptiesTheStorageTellsThePlayerAndStopsThePointer)
{
    auto& net = start("local", "net");
    // A failed load comes first so that a copy set aside exists before the wipe. The new game
    // saved after it gives the wipe a real record to remove, and "playop" stands for the stored
    // values outside the record.
    Saver::saveAuto("master", Value("{broken"));
    EXPECT_FALSE(load(net));
    closeDialogs();
    ASSERT_TRUE(load(net));
    ASSERT_TRUE(save(net));
    Saver::saveAuto("playop", Value(true));
    net.remove();
    EXPECT_TRUE(Saver::getAuto("master").isNothing());
    EXPECT_TRUE(Saver::getAuto("playop").isNothing()) << "the opening movie plays again";
    EXPECT_EQ(setAside(std::string(NetCenter::kUnreadableKey)), Value("{broken")) << "the copy set aside stays";
    EXPECT_THAT(dialogs(), ElementsAre(Dialog{"删除档案", "档案已经被清除，请刷新页面重新游戏。"}));
    EXPECT_FALSE(inputOn());
}

// --- the clock ----------------------------------------------------------------------------------

TEST_F(NetCenterTest, TheServerTimeSetsTheClockToThatCalendarDateInLocalTime)
{
    auto& net = start("local", "net");
    // The seconds are these dates at UTC, so the test needs a host whose local zone is UTC. The
    // last two rows are 16 hours apart, 57600 seconds, across the end of a month; a conversion
    // that miscounts the month would break that distance.
    const std::pair<const char*, std::int32_t> times[] = {
        {"2026-03-05 10:20:30", 1772706030},
        {"2026-12-31 23:59:59", 1798761599},
        {"2027-01-31 08:00:00", 1801382400},
        // The day after: the clock never runs back at a month's end.
        {"2027-02-01 00:00:00", 1801440000},
    };
    for (const auto& [text, seconds] : times) {
        portal::PortalEvent event(portal::PortalEvent::SERVER_TIME, {}, Value(text));
        net.serverTimeHandler(event);
        EXPECT_EQ(common::driver::ClockDriver::timestamp(), seconds) << text;
    }
    // An empty text, a word, a date without a time, and a month 13 with a stray letter at the end.
    // The clock keeps the last good value, 1801440000, where a half-parsed date would have moved
    // it.
    for (const char* nothing : {"", "soon", "2027-02-01", "2027-13-01 00:00:00x"}) {
        portal::PortalEvent event(portal::PortalEvent::SERVER_TIME, {}, Value(nothing));
        net.serverTimeHandler(event);
        EXPECT_EQ(common::driver::ClockDriver::timestamp(), 1801440000) << "'" << nothing << "' changes nothing";
    }
}

TEST_F(NetCenterTest, ARecordKeptOnTheOldClockFindsItsWorkerSearchingFromNow)
{
    auto& net = start("local", "net");
    // The old clock ran a month ahead: the search began after the server's now.
    Value stored = storedGame();
    // 31 * 86400 puts the start 2678400 seconds after the server's now. The server time is handed
    // over before the load, so the stored start lies in the future of the running clock; the
    // search must then count its full worker_time from now instead of waiting the month out as
    // well.
    stored["worker"]["startFindTime"] = Value(kServerNow + 31 * 86400);
    Saver::saveAuto("master", stored);
    portal::PortalEvent time(portal::PortalEvent::SERVER_TIME, {}, Value("2026-03-05 10:20:30"));
    net.serverTimeHandler(time);
    ASSERT_TRUE(load(net));
    EXPECT_EQ(record()->worker->getCountDown(), mirel::data::Table::settings2().worker_time.get());
    EXPECT_EQ(record()->worker->startFindTime, kServerNow);
}

// --- portal slots -------------------------------------------------------------------------------

TEST_F(NetCenterTest, APortalGameLogsInTakesItsClockFromTheServerAndSavesIntoTheSlotItTook)
{
    auto& net = start("net", "net");
    logInAsLina(net);
    EXPECT_FALSE(net.account.isNothing());
    EXPECT_EQ(clockAtLogin, kServerNow);

    ASSERT_TRUE(loadSlot(net, 2)) << "an empty slot taken";
    EXPECT_EQ(net.dataslot, 2);
    EXPECT_EQ(record()->money1(), 500);
    // No save has been called yet: taking an empty slot writes the new record into it at once.
    EXPECT_NE(slotData(2).find("net.tesmo.mirel.element.MasterVo"), std::string::npos) << "the fresh record";

    record()->name = "Lina";
    record()->level = 3;
    record()->setMoney1(640);
    ASSERT_TRUE(save(net));
    EXPECT_THAT(messages(), ElementsAre(kSaved));
    EXPECT_EQ(portal->slot(2).title, "Lina LV:3");

    // Every later server time sets the clock again.
    host->advance(60000);
    // The clock is pushed to a wrong value first, so that only a fresh answer from the portal can
    // explain the right one. The 60000 ms advanced above are the 60 seconds added below, with one
    // second of room for the frames in between.
    common::driver::ClockDriver::getInstance()->setTimestamp(5);
    portal->askServerTime();
    host->frames(1);
    EXPECT_NEAR(common::driver::ClockDriver::timestamp(), kServerNow + 60, 1);

    // The next run opens that slot and goes on saving into it.
    ASSERT_TRUE(loadSlot(net, 2));
    EXPECT_EQ(record()->money1(), 640);
    EXPECT_EQ(record()->name, "Lina");
    record()->setMoney1(10);
    ASSERT_TRUE(save(net));
    // The slot holds text, so the raw r_money1 is searched for in it. Slot 0 being empty shows
    // that the second save also followed the chosen slot.
    EXPECT_NE(slotData(2).find(std::to_string(record()->r_money1)), std::string::npos);
    EXPECT_TRUE(slotData(0).empty());
    EXPECT_TRUE(Saver::getAuto("master").isNothing()) << "nothing in local storage";
}

TEST_F(NetCenterTest, WithoutTheNetClockAPortalGameLeavesTheClockCounting)
{
    auto& net = start("net", "local");
    logInAsLina(net);
    EXPECT_EQ(clockAtLogin, kStartUp);
    EXPECT_NEAR(common::driver::ClockDriver::timestamp(), kStartUp, 1) << "only the ticks moved it";
}

TEST_F(NetCenterTest, APortalSaveThatFailsOrHasNoSlotShowsTheSaveErrorAndANewerSaveReplacesAPendingOne)
{
    auto& net = start("net", "net");
    logInAsLina(net);
    // Before a slot is chosen there is none to save into: slot 0 may hold another of her games.
    portal->saveToSlot("Mira LV:7", R"({"level":7})", false, 0);
    host->frames(1);
    // A record is put in place by hand so that the save has something to write. What makes it fail
    // is then the missing slot alone, not a missing record.
    Game::getIns()->master = runtime::core::make<MasterVo>();
    EXPECT_FALSE(save(net));
    EXPECT_EQ(slotData(0), R"({"level":7})");
    EXPECT_THAT(dialogs(), ElementsAre(kSaveError));

    ASSERT_TRUE(loadSlot(net, 1));
    portal->failNext(Fault::SaveFailed);
    EXPECT_FALSE(save(net));
    EXPECT_THAT(messages(), IsEmpty());
    // The first error dialog was never closed, so the second failure adds to it.
    EXPECT_THAT(dialogs(), ElementsAre(kSaveError, kSaveError));

    std::vector<int> called;
    net.save([&called] { called.push_back(1); });
    // Both saves are asked for before a frame passes, so the first is still waiting when the
    // second takes over its callback. Two frames give both answers time to come, and still there
    // is one call and one message.
    net.save([&called] { called.push_back(2); });
    host->frames(2);
    EXPECT_THAT(called, ElementsAre(2));
    EXPECT_THAT(messages(), ElementsAre(kSaved)) << "the second answer finds no listener";
}

TEST_F(NetCenterTest, AnUnreadableSlotIsKeptBesideTheLocalRecordAndTheSlotStartsANewGame)
{
    auto& net = start("net", "net");
    logInAsLina(net);
    portal->saveToSlot("Lina LV:9", "{not json", false, 1);
    host->frames(1);
    heard.clear();
    Game::getIns()->master = nullptr;
    EXPECT_FALSE(loadSlot(net, 1));
    EXPECT_THAT(dialogs(), ElementsAre(kGetError));
    // One more frame lets the emptying of the slot reach the portal, because it is a request of
    // its own that follows the failed load.
    host->frames(1);
    EXPECT_EQ(setAside(std::string(NetCenter::kUnreadableKey)), Value("{not json"));
    EXPECT_TRUE(slotData(1).empty());

    ASSERT_TRUE(loadSlot(net, 1)) << "the next start takes the emptied slot";
    EXPECT_EQ(net.dataslot, 1);
    EXPECT_EQ(record()->money1(), 500);
}

TEST_F(NetCenterTest, ThePortalWipeEmptiesTheSlotTooAndOnlyThenSaysTheRecordIsGone)
{
    auto& net = start("net", "net");
    logInAsLina(net);
    ASSERT_TRUE(loadSlot(net, 4));
    ASSERT_TRUE(save(net));
    messages();

    // The fault for a failed save also fails the wipe. The layer must wait for the portal's
    // answer: saying the record is gone and stopping the pointer at once would lock the player out
    // of a game that still exists.
    portal->failNext(Fault::SaveFailed);
    net.remove();
    host->frames(1);
    EXPECT_THAT(dialogs(), ElementsAre(kSaveError));
    EXPECT_FALSE(slotData(4).empty()) << "the record is still there";
    EXPECT_TRUE(inputOn());

    net.remove();
    host->frames(1);
    EXPECT_TRUE(slotData(4).empty());
    // The error dialog of the first attempt is still open below this one, so only the newest is
    // compared.
    EXPECT_EQ(dialogs().back(), (Dialog{"删除档案", "档案已经被清除，请刷新页面重新游戏。"}));
    EXPECT_FALSE(inputOn());
}

TEST_F(NetCenterTest, ThePortalsAlarmsBecomeDialogsAndSomeStopThePointer)
{
    struct Case {
        const char* what;
        std::function<void()> raise;
        Dialog dialog;
        bool inputStays;
    };
    // The lambdas are made before start() and run in the loop, after the login. inputStays marks
    // the alarms after which the player can go on, such as a failed read, against those that end
    // the session.
    const Case cases[] = {
        {"slots unreadable", [this] { loadFailing(Fault::ReadFailed); }, kGetError, true},
        {"open twice", [this] { loadFailing(Fault::OpenTwice); }, {"出错", "游戏多开！"}, false},
        {"account refused", [this] { loadFailing(Fault::AccountRefused); }, {"出错", "账号错误：账号异常"}, true},
        {"signed out", [this] { portal->signOut(); }, {"登出", "账号已登出，请刷新页面。"}, false},
        {"clock cheat",
            [] {
                tkit::utils::broadcast::GlobalBroadcast::dispatchEvent(
                    tkit::event::QoEvent(tkit::event::QoEvent::TIME_CHEAT));
            },
            {"cheat!", "error:1"}, false},
    };
    auto& net = start("net", "net");
    logInAsLina(net);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& app = *common::system::AppLayer::app();
        // An earlier case may have stopped the pointer, so both flags are switched on again;
        // otherwise every later case would look stopped. Dialogs pile up as well, which is why the
        // count is compared with the one before.
        app.setMouseEnabled(true);
        app.setMouseChildren(true);
        const auto before = dialogs().size();
        c.raise();
        host->frames(1);
        ASSERT_EQ(dialogs().size(), before + 1);
        EXPECT_EQ(dialogs().back(), c.dialog);
        EXPECT_EQ(inputOn(), c.inputStays);
    }
}

// --- the name check -----------------------------------------------------------------------------

TEST_F(NetCenterTest, TheNameCheckStartsTheToolsOnceAndAnswersCleanOrBanned)
{
    auto& net = start("local", "net");
    std::vector<std::pair<std::string, bool>> verdicts;
    const auto check = [&](const std::string& name) {
        // The name is captured by value and stored with its verdict, so an answer that reached the
        // wrong callback would show up as a wrong pair. The third name has its letters set apart
        // and must still be refused.
        net.checkWords(name, [&verdicts, name](bool clean) { verdicts.emplace_back(name, clean); });
        host->frames(2);
    };
    check("Lina");
    check("大坏蛋");
    check("B a d girl");
    const auto started = std::count_if(
        heard.begin(), heard.end(), [](const portaltest::Heard& h) { return h.type == "tools:init_service"; });
    EXPECT_EQ(started, 1) << "the tools start with the first check only";
    EXPECT_THAT(verdicts,
        ElementsAre(std::pair<std::string, bool>{"Lina", true}, std::pair<std::string, bool>{"大坏蛋", false},
            std::pair<std::string, bool>{"B a d girl", false}));
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(NetCenterTest, ToolsThatCannotStartRefuseTheNameWithADialog)
{
    auto& net = start("local", "net");
    portal->failNext(Fault::ToolsFailed);
    // An optional keeps "no answer yet" apart from "refused": a callback that never ran leaves it
    // empty, and the comparison with false fails.
    std::optional<bool> verdict;
    net.checkWords("Lina", [&verdict](bool clean) { verdict = clean; });
    host->frames(2);
    EXPECT_EQ(verdict, false);
    EXPECT_THAT(dialogs(), ElementsAre(Dialog{"出错", "初始化检测敏感词功能出错。"}));

    // Cleared so that the old refusal cannot pass for a new answer. The fault was used up by the
    // first check, and a failed start must not be remembered as done, or this name would never be
    // checked.
    verdict.reset();
    net.checkWords("Lina", [&verdict](bool clean) { verdict = clean; });
    host->frames(2);
    EXPECT_EQ(verdict, true) << "the next check starts the tools again";
}

} // namespace
