// The title screen over the device portal: the opening and the notice on a device's first run only, the
// credits' way back, and the start in each of the four pairs of modes up to the name input.

#include "mirel/panel/start/StartFixture.h"

#include "common/center/SoundCenter.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/main/MainPanel.h"

#include "common/driver/ClockDriver.h"
#include "common/view/alert/YesPanel.h"
#include "mirel/Game.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/start/CharaNamePanel.h"
#include "mirel/panel/start/OPPanel.h"
#include "mirel/panel/start/StaffPanel.h"
#include "mirel/panel/start/StartPanel.h"
#include "portal/PortalEvent.h"
#include "portal/device/Fault.h"
#include "portal/device/LocalTime.h"
#include "runtime/core/Clock.h"
#include "tgu/TGUWaitingPanel.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The hub street, with every child its class requires and nothing more.
constexpr const char* kHubSkin = R"(clip ui.MainPanelUI frames 1
  place hub.Layer as mc_sky
  place hub.Layer as mc_back
  place hub.Layer as mc_mid
  place hub.Front as mc_front
  place hub.Light as mc_light
  place hub.Info as ui_info
clip hub.Layer frames 1
  shape rect=0,0,900,700 fill=#eeeeee
clip hub.Light frames 60
  shape rect=0,0,10,10 fill=#ffffff
sprite hub.Front
  place hub.Layer as mc_company
  place hub.Layer as mc_mall
  place hub.Layer as mc_home
  place t.Button as btn_company at 0,100
  place t.Button as btn_mall at 200,100
  place t.Button as btn_home at 400,100
sprite hub.Info
  text text_money1 dynamic 0,0,80,20 ""
  text text_money2 dynamic 80,0,80,20 ""
  text text_exp dynamic 160,0,80,20 ""
  place st.Bar as bar_exp at 240,0
  text text_ml dynamic 0,20,80,20 ""
  text text_level dynamic 80,20,80,20 ""
  place hub.Img as container_img at 160,20
  place t.Button as btn_add1 at 0,40
  place t.Button as btn_add2 at 100,40
  place t.Button as btn_setting at 200,40
  place t.Button as btn_card at 300,40
sprite hub.Img
  shape rect=0,0,50,50 fill=#ffffff
clip ui.Cursor frames 1
  shape rect=0,0,16,16 fill=#000000
)";

using common::center::PopCenter;
using mirel::panel::start::CharaNamePanel;
using mirel::panel::start::OPPanel;
using mirel::panel::start::StaffPanel;
using mirel::panel::start::StartPanel;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::utils::Saver;

class StartPanelTest : public starttest::StartFixture {
protected:
    // The title screen as the loading screen hands over to it, once it takes the pointer.
    Ref<StartPanel> showTitle()
    {
        // The title is a singleton, so this yields the existing screen until that one has been
        // removed; after that a new one is made.
        const auto title = StartPanel::getIns();
        PopCenter::POP(title);
        settle();
        return title;
    }
    void logInThroughTheWindow()
    {
        settle();
        // A failed ASSERT in a helper returns from the helper only. The test goes on, and its own
        // later checks fail as well.
        ASSERT_NE(portal->loginPanel(), nullptr) << "the portal's login window is up";
        const auto ui = portal->loginPanel()->ui;
        clickOn(*ui->text_name);
        host->type("Lina");
        clickOn(*ui->btn_add);
        host->frames(1);
    }
    // Waits for the window by itself, so callers need no settle() after the press on start.
    void pickFirstSlot()
    {
        settle();
        ASSERT_NE(portal->slotPanel(), nullptr) << "the save-slot window is up";
        clickOn(*portal->slotPanel()->ui->slotButtons().at(0));
        host->frames(1);
    }
    static std::int32_t clock() { return common::driver::ClockDriver::timestamp(); }
};

// Depends on the two keys being absent, which is why seenBefore() is not called here. The settling
// in showTitle() already covers the 100 ms before the opening appears.
TEST_F(StartPanelTest, AFirstRunPlaysTheOpeningAfterAMomentAndShowsTheNoticeOnce)
{
    build();
    const auto title = showTitle();
    EXPECT_TRUE(title->ui->mc_update->visible());
    EXPECT_EQ(Saver::getAuto("update11"), Value(true));
    ASSERT_EQ(stacked<OPPanel>(), 1) << "the movie button's action ran after 100 ms";
    EXPECT_EQ(Saver::getAuto("playop"), Value(true)) << "stored as soon as the opening is built";
    EXPECT_FALSE(title->freemovie->visible());
    EXPECT_TRUE(title->ui->mouseChildren()) << "the skin takes the pointer again";
}

TEST_F(StartPanelTest, ALaterRunShowsNeitherTheOpeningNorTheNotice)
{
    build();
    seenBefore();
    const auto title = showTitle();
    // Far past the 100 ms after which a first run would open the movie, so its absence here means
    // it is not coming.
    host->advance(1000);
    EXPECT_EQ(stacked<OPPanel>(), 0);
    EXPECT_FALSE(title->ui->mc_update->visible());
    EXPECT_FALSE(title->ui->btn_update->visible());
    clickOn(*title->ui->btn_updateShow);
    // The notice fades in; the alpha of exactly 1 holds only once the fade is done.
    host->advance(600);
    EXPECT_TRUE(title->ui->mc_update->visible());
    EXPECT_DOUBLE_EQ(title->ui->mc_update->alpha(), 1);
}

TEST_F(StartPanelTest, AClickEndsTheOpeningAtOnceAndGivesTheTitleItsDecorationsBack)
{
    build();
    const auto title = showTitle();
    const auto opening = top<OPPanel>();
    ASSERT_NE(opening, nullptr);
    // The opening has to be settled before it can take the click, and the frame is noted after
    // that, directly before the click.
    settle();
    const int frame = opening->op->currentFrame();
    // The middle of the stage, well away from the close button at 690,10: a click anywhere on the
    // movie is enough.
    host->click(400, 300);
    host->frames(5);
    EXPECT_FALSE(opening->op->isPlaying());
    EXPECT_EQ(opening->op->currentFrame(), frame) << "the movie does not go on";
    // Checked before the next settle(), so the decorations return at the click and do not wait for
    // the opening to leave the stack.
    EXPECT_TRUE(title->freemovie->visible());
    settle();
    EXPECT_EQ(stacked<OPPanel>(), 0);
    EXPECT_EQ(stacked<StartPanel>(), 1);
}

TEST_F(StartPanelTest, TheOpeningClosesByItselfAtItsEnd)
{
    build();
    showTitle();
    // The movie has 30 frames and reports its end on the last, so 40 frames pass it without any
    // click.
    host->frames(40);
    settle();
    EXPECT_EQ(stacked<OPPanel>(), 0);
}

TEST_F(StartPanelTest, TheCreditsLeadBackToANewTitleThatDoesNotReplayTheOpening)
{
    build();
    const auto first = showTitle();
    settle();
    // Ends the first-run opening, which would otherwise lie over the credits button.
    host->click(400, 300);
    settle();
    clickOn(*first->ui->btn_staff);
    settle();
    ASSERT_EQ(stacked<StaffPanel>(), 1);
    EXPECT_EQ(stacked<StartPanel>(), 0) << "the title left";
    clickOn(*top<StaffPanel>()->ui->btn_close);
    settle();
    // Gives the new title time to open the movie if it wanted to. It does not, because the first
    // title already stored playop.
    host->advance(1000);
    ASSERT_EQ(stacked<StartPanel>(), 1);
    EXPECT_NE(top<StartPanel>(), first) << "a new title screen";
    EXPECT_EQ(stacked<StaffPanel>(), 0);
    EXPECT_EQ(stacked<OPPanel>(), 0);
}

struct ModeRow {
    const char* saveMode;
    const char* apiMode;
    bool logsIn;
    // Where the clock is once the record is there: the server's time, the device's, or left alone.
    enum { Server, Device, Untouched } clock;
};

class StartModes : public StartPanelTest, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(StartModes, StartSetsTheClockOrLogsInThenLoadsAndLeadsANewPlayerToTheName)
{
    const ModeRow row = GetParam();
    build(row.saveMode, row.apiMode);
    seenBefore();
    constexpr std::int32_t kStartUp = 1000;
    // A small value far from the device's time, so a clock that was left alone can be told from
    // one that was set.
    common::driver::ClockDriver::getInstance()->setTimestamp(kStartUp);
    // The portal's server keeps a time of its own, a day and an hour ahead of this device's.
    constexpr double kServerAhead = 90000;
    // Rewrites the time inside the event on its way through the stage. The high priority puts this
    // listener ahead of the game's, which then reads the later time.
    stage->addEventListener(
        portal::PortalEvent::SERVER_TIME,
        [](runtime::core::Event& event) {
            auto& time = static_cast<portal::PortalEvent&>(event);
            time.data = Value(portal::device::LocalTime::format(runtime::core::Clock::wallSeconds() + kServerAhead));
        },
        false, 1000);
    const auto title = showTitle();
    clickOn(*title->ui->btn_start);
    host->frames(1);
    if (row.logsIn) {
        logInThroughTheWindow();
        pickFirstSlot();
    }
    host->frames(2);
    ASSERT_EQ(stacked<CharaNamePanel>(), 1);
    // A flag of 0 marks a record that has not passed the first task; with 1 the start leads to the
    // hub street instead.
    EXPECT_EQ(mirel::Game::currentMaster()->flag, 0);
    EXPECT_FALSE(tgu::TGUWaitingPanel::getIns()->stage() != nullptr && stacked<tgu::TGUWaitingPanel>() > 0)
        << "the waiting panel left once the base garments were ready";
    switch (row.clock) {
    case ModeRow::Server:
        EXPECT_NEAR(clock(), portaltest::kWallStart + kServerAhead, 5);
        break;
    case ModeRow::Device:
        EXPECT_NEAR(clock(), portaltest::kWallStart, 5);
        break;
    case ModeRow::Untouched:
        // The clock keeps running from 1000, so the check allows just under a minute of progress
        // instead of asking for the exact value.
        EXPECT_LT(clock(), kStartUp + 60);
        break;
    }
}

// The save mode alone decides the login. For the clock, net gives the server's time in both save
// modes, while local gives the device's time with local saves and leaves the clock alone with
// portal saves.
INSTANTIATE_TEST_SUITE_P(EachModeRow, StartModes,
    ::testing::Values(ModeRow{"local", "net", false, ModeRow::Server},
        ModeRow{"local", "local", false, ModeRow::Device}, ModeRow{"portal", "net", true, ModeRow::Server},
        ModeRow{"portal", "local", true, ModeRow::Untouched}));

TEST_F(StartPanelTest, ASecondPressAndLaterServerTimesDoNotStartTheLoadingAgain)
{
    build("local", "net");
    seenBefore();
    const auto title = showTitle();
    clickOn(*title->ui->btn_start);
    // Pressed again before any frame has run, while the first start is still under way.
    clickOn(*title->ui->btn_start);
    EXPECT_TRUE(title->starting());
    host->frames(3);
    const auto asked = std::count_if(
        heard.begin(), heard.end(), [](const portaltest::Heard& h) { return h.type == "serverTimeEvent"; });
    EXPECT_EQ(asked, 1) << "the second press asked nothing";
    ASSERT_EQ(stacked<CharaNamePanel>(), 1);
    // A server time that arrives after the start is over must only be heard; if it began the
    // loading again, a second name input would join the stack.
    portal->askServerTime();
    host->frames(3);
    EXPECT_EQ(stacked<CharaNamePanel>(), 1);
}

TEST_F(StartPanelTest, ARecordThatCannotBeReadKeepsThePlayerOnTheTitleAndTheNextStartBeginsANewGame)
{
    build();
    seenBefore();
    // A plain string under the key where a stored record is expected, so reading it fails.
    Saver::saveAuto("master", "not a record");
    const auto title = showTitle();
    clickOn(*title->ui->btn_start);
    host->frames(2);
    EXPECT_EQ(stacked<CharaNamePanel>(), 0);
    EXPECT_NE(top<common::view::alert::YesPanel>(), nullptr) << "the player is told";
    EXPECT_FALSE(title->starting()) << "the start is over, so it can be pressed again";
    // The message must be settled to take the click, and gone before the title's start button can
    // be reached again.
    settle();
    clickOn(*top<common::view::alert::YesPanel>()->ui->btn_yes);
    settle();
    clickOn(*title->ui->btn_start);
    host->frames(2);
    EXPECT_EQ(stacked<CharaNamePanel>(), 1);
}

TEST_F(StartPanelTest, APortalLoadThatFailsLeavesTheStartPressableAndTheNextStartOpensTheSlots)
{
    build("portal", "net");
    seenBefore();
    const auto title = showTitle();
    struct Failure {
        const char* what;
        std::function<void()> fail;
        // Whether the save-slot window opens, for the player to pick the slot.
        bool picks;
        std::string told;
    };
    // All three rows run on one title screen, so each also proves that the failure before it left
    // the start usable. Only the last gets as far as the slots, since there the list reads well
    // and the record in slot 0 does not.
    const Failure failures[] = {
        {"the slots cannot be read", [this] { portal->failNext(portal::device::Fault::ReadFailed); }, false,
            "游戏读取存档出错！请检查网络并重试。"},
        {"the account is refused", [this] { portal->failNext(portal::device::Fault::AccountRefused); }, false,
            "账号错误：账号异常"},
        {"the slot's record cannot be read",
            [this] {
                portal->saveToSlot("Lina LV:9", "{not json", false, 0);
                host->frames(1);
            },
            true, "游戏读取存档出错！请检查网络并重试。"},
    };
    bool loggedIn = false;
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        failure.fail();
        clickOn(*title->ui->btn_start);
        host->frames(1);
        // exchange() returns the old value, so the login runs in the first round only. The player
        // stays logged in for the later starts, even after the refused account.
        if (!std::exchange(loggedIn, true)) {
            logInThroughTheWindow();
        }
        if (failure.picks) {
            pickFirstSlot();
        }
        host->frames(2);
        EXPECT_EQ(stacked<CharaNamePanel>(), 0);
        const auto told = top<common::view::alert::YesPanel>();
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->ui->text_content->text(), failure.told);
        EXPECT_FALSE(title->starting()) << "the start is over, so it can be pressed again";
        settle();
        clickOn(*told->ui->btn_yes);
        settle();
    }
    clickOn(*title->ui->btn_start);
    // Slot 0 held the broken record a moment ago, and choosing it now leads to the name input
    // instead of another error.
    pickFirstSlot();
    host->frames(2);
    EXPECT_EQ(stacked<CharaNamePanel>(), 1) << "a new game in the emptied slot";
}

TEST_F(StartPanelTest, APlayerPastTheFirstTaskGoesToTheHubStreetAndTheTitleIsGone)
{
    // Read only here, because this is the one start in these tests that goes on to the hub.
    runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kHubSkin, "hub.clip", {});
    build();
    seenBefore();
    auto record = runtime::core::make<mirel::element::MasterVo>();
    record->init();
    record->flag = 1;
    record->name = "语桐";
    // Past every tutorial step of the street.
    record->guide = 20;
    // Stored in the form the game saves, under the key that a start in local mode loads from.
    Saver::saveAuto("master", record->toObject());
    const auto title = showTitle();
    clickOn(*title->ui->btn_start);
    settle();
    EXPECT_EQ(stacked<CharaNamePanel>(), 0);
    EXPECT_EQ(stacked<mirel::panel::main::MainPanel>(), 1);
    EXPECT_EQ(stacked<StartPanel>(), 0);
    // Leaving the stack is not enough: the singleton must be released too, or the next getIns()
    // would return the old screen.
    EXPECT_FALSE(tkit::utils::core::Singleton::hasIns<StartPanel>()) << "the title screen was removed";
    EXPECT_EQ(common::center::SoundCenter::getInstance()->bgmName(), std::optional<std::string>(StartPanel::kHubMusic));
    EXPECT_EQ(mirel::Game::currentMaster()->name, "语桐");
    // The decorations' fade ends after the screen has gone.
    host->advance(1500);
}

} // namespace
