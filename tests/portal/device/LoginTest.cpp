// The device portal's login window and server time: profiles picked or added by name, the account in the
// answer, signing out, and the device's clock as the portal's time.

#include "PortalTestSupport.h"

#include "portal/device/Fault.h"
#include "portal/device/LoginPanel.h"
#include "runtime/display/Keyboard.h"

using namespace portaltest;
using portal::device::Fault;
using portal::device::LoginPanel;
using portal::device::Profiles;

namespace {
// Long enough for a floating message to rise and go.
constexpr std::int64_t kMessageGoneMs = 5000;
} // namespace

// Each test gets its own data folder from PortalFixture, so profiles do not carry over between
// tests.
class LoginTest : public PortalFixture {};

// The fixture fixes the time zone to UTC and the wall clock to a known start, which is what makes
// the exact strings below possible.
TEST_F(LoginTest, ServerTimeIsTheDeviceClockInLocalTimeAndArrivesOnlyAfterTheCall)
{
    portal->askServerTime();
    EXPECT_TRUE(heard.empty()) << "answered inside the call";
    auto time = answer();
    EXPECT_EQ(time.type, PortalEvent::SERVER_TIME);
    EXPECT_EQ(time.data, Value("2026-03-05 10:20:30"));

    // 3600 * 1000 ms is one hour, which takes 10:20:30 to 11:20:30 in the last check.
    host->advance(3600 * 1000);
    portal->failNext(Fault::NoServerTime);
    portal->askServerTime();
    // The operation still answers when there is no time; the data is an empty string, not a
    // missing event.
    EXPECT_EQ(answer().data, Value("")) << "a portal without a time";
    portal->askServerTime();
    EXPECT_EQ(answer().data, Value("2026-03-05 11:20:30")) << "the fault is spent, and the clock ran on";
}

TEST_F(LoginTest, AddingANameLogsInAndTheProfileIsOfferedFromThenOn)
{
    const Value account = logIn("Lina");
    EXPECT_EQ(account["name"], Value("Lina"));
    EXPECT_TRUE(account["uid"].isNumber());
    EXPECT_EQ(portal->loginPanel(), nullptr) << "the window left";
    ASSERT_TRUE(portal->account());
    EXPECT_EQ(portal->account()->name, "Lina");

    // A later run of the game offers the stored profile; picking it gives the same account.
    auto later = newPortal();
    // The second portal shares the data folder but not the first one's login, so what it offers
    // comes from storage.
    later->showLogin();
    settle();
    auto ui = later->loginPanel()->ui;
    EXPECT_EQ(ui->text_title->text(), LoginPanel::kTitle);
    EXPECT_TRUE(ui->btn_1->visible());
    EXPECT_EQ(ui->btn_1->inText, "Lina");
    // One stored profile fills the first button, and the unused ones are hidden.
    EXPECT_FALSE(ui->btn_2->visible());
    clickOn(*ui->btn_1);
    auto again = answer();
    EXPECT_EQ(again.type, PortalEvent::LOG_RETURN);
    // The uid identifies the account, so equality here means the stored profile was reused and not
    // made anew.
    EXPECT_EQ(again.ret["uid"], account["uid"]);
}

TEST_F(LoginTest, AddingANameThatIsThereAlreadyPicksThatProfile)
{
    const Value first = logIn("Lina");
    // Signing out sends its own event, which is taken here so that the next logIn finds just one
    // answer.
    portal->signOut();
    EXPECT_EQ(answer().type, PortalEvent::USER_LOGIN_OUT);
    EXPECT_FALSE(portal->account());
    EXPECT_EQ(logIn("Lina")["uid"], first["uid"]);
    // Lina is still logged in at this point; logging in over her sends the new login alone, as
    // logIn expects a single answer.
    EXPECT_NE(logIn("Mira")["uid"], first["uid"]);
}

TEST_F(LoginTest, EnterInTheNameFieldAddsAsTheButtonDoes)
{
    portal->showLogin();
    settle();
    // The click gives the field the focus, without which the typed text and Enter would not reach
    // it.
    clickOn(*portal->loginPanel()->ui->text_name);
    host->type("Lina");
    host->pressKey(runtime::display::Keyboard::ENTER);
    EXPECT_EQ(answer().ret["name"], Value("Lina"));
}

TEST_F(LoginTest, ARefusedNameKeepsTheWindowOpenWithNoAnswer)
{
    // Fills every place first. The empty and the long name are then tried against a full list and
    // still get their own messages, which shows that both are checked before the room left.
    for (int i = 0; i < static_cast<int>(Profiles::kMaxProfiles); ++i) {
        logIn("P" + std::to_string(i));
    }
    struct Case {
        std::string typed;
        const char* message;
    };
    // The long name is eleven characters, or 33 bytes in UTF-8; the last name is acceptable in
    // itself and is refused for lack of room.
    for (const Case& c : {Case{"", LoginPanel::kEmptyName}, Case{"一二三四五六七八九十一", LoginPanel::kLongName},
             Case{"Seventh", LoginPanel::kFull}}) {
        SCOPED_TRACE(c.message);
        portal->showLogin();
        settle();
        auto ui = portal->loginPanel()->ui;
        clickOn(*ui->text_name);
        host->type(c.typed);
        clickOn(*ui->btn_add);
        EXPECT_TRUE(answers().empty());
        // messages() lists what is on show, and the last entry is taken as the message for this
        // case.
        EXPECT_EQ(messages().back(), c.message);
        EXPECT_NE(portal->loginPanel(), nullptr);
        EXPECT_EQ(ui->text_name->text(), c.typed) << "the typed name stays to be mended";
        // The refused window stays open, so it is closed by hand before the next case opens its
        // own, and the wait clears the old message.
        portal->loginPanel()->showOutAndRemove();
        host->advance(kMessageGoneMs);
    }
}

TEST_F(LoginTest, AProfileThatCannotBeStoredIsNotAddedAndCanBeAddedOnceTheDiskWorks)
{
    portal->showLogin();
    settle();
    auto ui = portal->loginPanel()->ui;
    clickOn(*ui->text_name);
    host->type("Lina");
    // Broken only after the window is open, so the failure falls on storing the new profile.
    disk->failing = true;
    clickOn(*ui->btn_add);
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(messages().back(), LoginPanel::kNotStored);
    EXPECT_FALSE(portal->account());
    disk->failing = false;
    // The same window is used and the name is not typed again, so this also shows that the field
    // kept it.
    clickOn(*ui->btn_add);
    EXPECT_EQ(answer().ret["name"], Value("Lina"));
    // A new Profiles object reads the list back from storage; a size of one means that the failed
    // attempt left no entry.
    EXPECT_EQ(Profiles(std::make_shared<portal::device::PortalArea>()).list().size(), 1u);
}
