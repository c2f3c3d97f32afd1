/*
 * Checks the phone services behind the wrapper: store pages, game service, dialogs, notifications,
 * sharing and the picture button. A case picks a system and language with useSystem, calls the
 * wrapper, and compares what the recording extensions were asked with the lines that were logged.
 * Replies are sent by Calls::notify, so a case can play the phone's part after the request was
 * made. The call lists and log lines grow through a case, which is why some cases clear them
 * before the step they measure.
 */
#include "event/GlobalEvent.h"
#include "mobile/android/NE.h"
#include "mobile/support/Ear.h"
#include "mobile/support/WrapperFixture.h"
#include "phone/Dialogs.h"
#include "phone/GameService.h"
#include "phone/Notifications.h"
#include "phone/Share.h"
#include "runtime/core/Clock.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

namespace mobile_test {
namespace {

using event::GlobalEvent;
using phone::GameService;

class ServicesTest : public WrapperFixture {
protected:
    void SetUp() override
    {
        // Each table begins with its default key: "product" for Android, "dev-1" for iOS. The
        // tables are filled before the base set-up runs, so whatever it does with the settings
        // already sees them.
        settings.androidPages = {
            "product", {{"dev-a", "https://store.example/a"}, {"product", "https://store.example/p"}}};
        settings.iosPages = {"dev-1", {{"dev-1", "https://apps.example/1"}, {"dev-2", "https://apps.example/2"}}};
        WrapperFixture::SetUp();
    }
};

// ---- more games ----

TEST_F(ServicesTest, MoreGamesOpensThePageOfTheSystemsTable)
{
    struct Case {
        const char* os;
        std::optional<std::string> iosKey, androidKey;
        const char* opened;
    };
    // A missing key falls back to the default page on both systems. An unknown key differs:
    // "unknown" on Android opens the default page /p, while "dev-a", which is not in the iOS
    // table, opens nothing. Windows uses the Android table and key.
    const Case cases[] = {
        {kAndroid, "dev-2", "dev-a", "https://store.example/a"},
        {kAndroid, std::nullopt, std::nullopt, "https://store.example/p"},
        {kAndroid, "dev-1", "unknown", "https://store.example/p"},
        {kWindows, "dev-1", "dev-a", "https://store.example/a"},
        {kIOS, "dev-2", "dev-a", "https://apps.example/2"},
        {kIOS, std::nullopt, std::nullopt, "https://apps.example/1"},
        {kIOS, "dev-a", "dev-a", nullptr},
    };
    for (const auto& c : cases) {
        useSystem(c.os, "en");
        // Cleared for each row because the whole list is compared, so a second or unwanted open
        // call would show up too.
        browser->calls.list.clear();
        ane().moreGames(c.iosKey, c.androidKey);
        const auto expected = c.opened ? std::vector<std::string>{std::string("open ") + c.opened + " _blank"}
                                       : std::vector<std::string>{};
        EXPECT_EQ(browser->calls.list, expected) << c.os << " " << c.iosKey.value_or("-");
    }
    // The line is written once per row, also for the row that opens no page.
    EXPECT_EQ(count("more games"), std::size(cases));
}

// ---- game service ----

TEST_F(ServicesTest, GameServiceOffIOSDoesNothingAtAll)
{
    for (const char* os : {kAndroid, kWindows}) {
        useSystem(os, "en");
        // Cleared after the system change, so any line found below must come from the four game
        // service calls.
        lines.clear();
        ane().initGameCenter("board", "ach");
        ane().reportScore(runtime::core::Value(10));
        ane().reportAchievement("ach");
        ane().showLeaderboard();
        EXPECT_TRUE(lines.empty()) << os;
        EXPECT_TRUE(games->calls.list.empty()) << os;
        // The identifier stays unset as well: off iOS the start-up leaves before it stores its
        // arguments.
        EXPECT_FALSE(ane().leaderboard_id);
    }
}

TEST_F(ServicesTest, GameServiceStartsAndSignsIn)
{
    useSystem(kIOS, "en");
    ane().initGameCenter("board", "ach");
    EXPECT_EQ(games->calls.list, (std::vector<std::string>{"create", "signIn"}));
    for (auto line : {"initializing GameCenter...", "GameCenter Initialized.", "Checking os level support...",
             "try auth user.", "waiting for auth...", "Game Center is ready."}) {
        EXPECT_TRUE(logged(line)) << line;
    }
    // Set before the notice is sent, so the service already counts as signed in when the success
    // handler asks for the player.
    games->signedInNow = true;
    Calls::notify(*games, GameService::AUTH_SUCCEEDED);
    // The arguments after the type are data, subject, code and category. The log line puts them in
    // another order: message "offline", code 7, score 120, category "board".
    Calls::notify(*games, GameService::SCORE_FAILED, "offline", "120", "7", "board");
    Calls::notify(*games, GameService::ACHIEVEMENT_REPORTED, "", "ach");
    Calls::notify(*games, GameService::LEADERBOARD_CLOSED);
    for (auto line : {"Auth succeeded!", "auth player:Nell=G:42,underage?false",
             "score report failed:msg=offline,cd=7,scr=120,cat=board", "achievement report success:ach",
             "gamecenter view closed."}) {
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(ServicesTest, AServiceThatBreaksInsideItsOwnNoticeIsLogged)
{
    useSystem(kIOS, "en");
    ane().initGameCenter("board", "ach");
    // Makes the player lookup throw inside the success handler. "Auth succeeded!" is still logged
    // because that line is written before the player is read.
    games->playerBroken = true;
    EXPECT_NO_THROW(Calls::notify(*games, GameService::AUTH_SUCCEEDED));
    EXPECT_TRUE(logged("Auth succeeded!"));
    EXPECT_TRUE(loggedStarting("GameCenter notice failed: no player"));
}

TEST_F(ServicesTest, GameServiceStopsEarlyWhereItCannotRun)
{
    useSystem(kIOS, "en");
    games->available = false;
    ane().initGameCenter("board");
    EXPECT_TRUE(logged("this ios version doesn't have gameCenter."));
    ane().showAchievements();
    ane().resetAchievements();
    ane().reportScore(runtime::core::Value(5));
    // The start-up ends after create, without signIn, and the three later calls do not reach the
    // service either.
    EXPECT_EQ(games->calls.list, (std::vector<std::string>{"create"}));

    // A second start-up calls create again, and its failure is logged instead of reaching the
    // caller.
    games->calls.failing = "create";
    ane().initGameCenter("board");
    EXPECT_TRUE(logged("ERROR:create broke"));
}

TEST_F(ServicesTest, ScoresGoUpSignedInOrNotAchievementsOnlySignedIn)
{
    useSystem(kIOS, "en");
    ane().initGameCenter("board");
    // Drops the create and signIn entries of the start-up, so that the lists below hold just the
    // reports.
    games->calls.list.clear();
    ane().reportScore(runtime::core::Value(120));
    ane().reportAchievement("ach-1");
    // The order shows who did what: reportScore asks for the sign-in view and then still sends
    // 120, while reportAchievement, called second, adds nothing. Both log that nobody is logged
    // in, hence the count of 2.
    EXPECT_EQ(games->calls.list, (std::vector<std::string>{"showSignInView", "reportScore 120 board"}));
    EXPECT_EQ(count("not logged in!"), 2U);
    EXPECT_TRUE(logged("################# GameCenter ################### Report Score- 120"));

    games->signedInNow = true;
    games->calls.list.clear();
    ane().reportAchievement("ach-1");
    // The caller gives just the identifier; the wrapper adds the 100.
    EXPECT_EQ(games->calls.list, (std::vector<std::string>{"reportAchievement ach-1 100"}));
}

TEST_F(ServicesTest, TheBadgeIsOneObjectThatOpensTheViews)
{
    useSystem(kIOS, "en");
    ane().initGameCenter("board", "ach");
    games->signedInNow = true;
    auto badge = ane().getGamecenterBadge();
    EXPECT_TRUE(badge->visible());
    EXPECT_DOUBLE_EQ(badge->scaleX(), 0.8);
    badge->dispatch(runtime::display::MouseEvent::CLICK);
    // One click asks for both views, the leaderboard first. Both identifiers were given at
    // start-up, which the click needs to reach the service.
    EXPECT_EQ(
        games->calls.list, (std::vector<std::string>{"create", "signIn", "showLeaderboard board", "showAchievements"}));
    EXPECT_TRUE(logged("showing achievements..."));

    useSystem(kAndroid, "en");
    // Asking again on Android returns the same object and hides it, so a badge obtained earlier on
    // iOS changes with it.
    EXPECT_EQ(ane().getGamecenterBadge(), badge);
    EXPECT_FALSE(badge->visible());
    EXPECT_TRUE(logged("gamecenterMc.visiblefalse"));
}

TEST_F(ServicesTest, ABadgeWithoutIdentifiersOnlyWritesItsLines)
{
    useSystem(kIOS, "en");
    ane().initGameCenter();
    games->calls.list.clear();
    ane().getGamecenterBadge()->dispatch(runtime::display::MouseEvent::CLICK);
    EXPECT_TRUE(games->calls.list.empty());
    // The heading is written before the identifiers are checked: one click gives it twice, once
    // for each view, though neither view is requested.
    EXPECT_EQ(count("################# Show GameCenter ###################"), 2U);
}

// ---- dialogs ----

TEST_F(ServicesTest, QuitQuestionFollowsTheGamesLanguage)
{
    struct Case {
        std::optional<std::string> chosen;
        const char* device;
        const char* question;
    };
    // The chosen language wins over the device: "fr" on a zh-CN device gives English. With nothing
    // chosen the device decides, and here zh-HK counts as Chinese. There is a single Chinese text,
    // in traditional characters, even for zh-CN.
    const Case cases[] = {
        {"zh-CN", "en", "確認退出遊戲？"},
        {"zh-TW", "en", "確認退出遊戲？"},
        {std::nullopt, "zh-HK", "確認退出遊戲？"},
        {"fr", "zh-CN", "Are you sure to quit game?"},
        {std::nullopt, "en", "Are you sure to quit game?"},
    };
    for (const auto& c : cases) {
        useSystem(kAndroid, c.device);
        ane().SpecifiedLanguage = c.chosen;
        ane().quitGameDialog();
        // The recorded text is the dialog id 0, the question, an empty part between the two bars,
        // and then the buttons.
        EXPECT_EQ(dialogs->calls.list.back(), std::string("choice 0 ") + c.question + "||OK|Cancel") << c.device;
    }
}

TEST_F(ServicesTest, OkQuitsOnceAndCancelLeavesAllAsItWas)
{
    auto ear = runtime::core::make<Ear>();
    ear->listen({GlobalEvent::QUIT});
    ane().quitGameDialog();
    // The button number follows the order of the labels, so "1" is Cancel and "0" is OK. The
    // second "0" is the dialog id.
    Calls::notify(*dialogs, phone::Dialogs::CLOSED, "1", "0");
    EXPECT_TRUE(ear->events.empty());
    EXPECT_TRUE(logged("Dialog Closed: id=0 button=1"));

    ane().quitGameDialog();
    Calls::notify(*dialogs, phone::Dialogs::CLOSED, "0", "0");
    EXPECT_EQ(ear->events, (std::vector<std::string>{"QUIT"}));
    EXPECT_TRUE(logged("dispatchEvent(new GlobalEvent(GlobalEvent.QUIT))"));
    // Nothing listens for the quit request until the background handler runs.
    EXPECT_FALSE(runtime::host::Application::instance().exitRequested());
}

TEST_F(ServicesTest, OkEndsTheApplicationWhereTheHandlerRuns)
{
    // The handler must be started before the answer arrives, since it is what turns the QUIT event
    // into an exit request.
    mobile::android::NE::getIns().init();
    ane().quitGameDialog();
    Calls::notify(*dialogs, phone::Dialogs::CLOSED, "0", "0");
    EXPECT_TRUE(runtime::host::Application::instance().exitRequested());
}

TEST_F(ServicesTest, MessageDialogAndServiceReport)
{
    ane().invokeDialog("Saved");
    EXPECT_EQ(dialogs->calls.list, (std::vector<std::string>{"alert 0 Saved||OK"}));
    EXPECT_TRUE(logged("invokeDialog...Saved"));
    // The notice has no data, so the logged line ends right after "data=".
    Calls::notify(*dialogs, phone::Dialogs::CANCELLED, "", "0");
    EXPECT_TRUE(logged("Dialog Cancelled: id=0 data="));

    dialogs->calls.failing = "isSupported";
    ane().run_dialog_server();
    ane().run_dialog_server();
    // The report is tried once for the two calls. A failed try counts as done, so the second call
    // neither asks again nor logs a second error.
    EXPECT_EQ(count("ERROR::isSupported broke"), 1U);
    EXPECT_FALSE(loggedStarting("Dialog Version: "));
}

// ---- notification, share, picture button ----

TEST_F(ServicesTest, TheNotificationIsReplacedOnEachCall)
{
    constexpr double kWallStart = 1.8e9;
    // Pins the wall clock so the firing time can be checked as a number.
    runtime::core::Clock::setWallStart(kWallStart);
    ane().sendLocalNotification("First");
    // Five seconds pass between the calls. The second notification is due at start + 5 + 3600,
    // above the start + 3604 checked below; the first, due at about start + 3600, would fail that
    // check.
    host->advance(5000);
    ane().sendLocalNotification("Second");
    ASSERT_EQ(notifications->scheduled.size(), 1U);
    // Both calls use the fixed id 1234, which is why one entry is left and it carries the second
    // title.
    const auto& notification = notifications->scheduled.at(1234);
    EXPECT_EQ(notification.title, "Second");
    EXPECT_EQ(notification.body, "Hello World!");
    EXPECT_NEAR(notification.fireAt, runtime::core::Clock::wallSeconds() + 3600, 0.01);
    EXPECT_GT(notification.fireAt, kWallStart + 3600 + 4);
    EXPECT_EQ(notification.repeat, phone::Notifications::Repeat::Daily);
    EXPECT_EQ(notifications->badge, 1);

    Calls::notify(*notifications, phone::Notifications::CHOSEN, "back", "1234");
    // Choosing the notification also removes the schedule, so the daily repeat ends there.
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_TRUE(logged("notificationChosen::[1234]::back"));
}

TEST_F(ServicesTest, AFailingScheduleIsLoggedWithoutAColon)
{
    notifications->calls.failing = "schedule";
    ane().sendLocalNotification("First");
    // The prefix and the message are joined without a separator, unlike the "ERROR:" and "ERROR::"
    // lines of other services.
    EXPECT_TRUE(logged("ERRORschedule broke"));
}

TEST_F(ServicesTest, ShareTakesTheTextAndTitleOfTheDevice)
{
    struct Case {
        const char* device;
        std::optional<std::string> simplified, traditional, english;
        std::optional<std::string> text;
        const char* title;
    };
    // Text and title are picked separately. zh-TW without a traditional text falls back to the
    // English one but keeps its Chinese title; zh-HK takes the traditional text under the English
    // title. With no text given at all, none is shared.
    const Case cases[] = {
        {"zh-TW", std::nullopt, std::nullopt, "Nice", "Nice", "這遊戲不錯"},
        {"zh-TW", "简", "繁", "Nice", "繁", "這遊戲不錯"},
        {"zh-CN", "简", "繁", std::nullopt, "简", "这游戏不错"},
        {"zh-HK", "简", "繁", std::nullopt, "繁", "This game is cool"},
        {"en", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "This game is cool"},
    };
    // Stays zh-CN for all rows, so a choice made by the game language would fail on the other
    // devices.
    ane().SpecifiedLanguage = "zh-CN";
    for (const auto& c : cases) {
        useSystem(kAndroid, c.device);
        ane().nativeShare(c.simplified, c.traditional, c.english, nullptr, "https://game.example");
        EXPECT_EQ(share->text, c.text) << c.device;
        EXPECT_EQ(share->options.title, c.title) << c.device;
        EXPECT_EQ(share->link, "https://game.example");
        EXPECT_FALSE(share->options.openInOtherApp);
        EXPECT_EQ(share->options.position.x, 100);
        EXPECT_EQ(share->options.position.height, 0);
    }
}

TEST_F(ServicesTest, ADeviceWithoutSharingIgnoresShares)
{
    share->sharing = false;
    // Removes the lines logged so far, so the check proves that the ignored share writes nothing.
    lines.clear();
    ane().nativeShare(std::nullopt, std::nullopt, "Nice", nullptr, "");
    EXPECT_FALSE(share->calls.has("share"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(ServicesTest, ShareReportAndResults)
{
    ane().initNativeShare();
    EXPECT_TRUE(logged("Share Supported: true"));
    EXPECT_TRUE(logged("Share Version:   3.0"));
    // The empty argument is the subject and "mail" the category. The line names the category first
    // and the data last.
    Calls::notify(*share, phone::Share::FAILED, "no network", "", "mail");
    EXPECT_TRUE(logged("shareFailed::mail::no network"));
}

TEST_F(ServicesTest, ThePictureButtonIsOneAndSavesNothing)
{
    auto button = ane().getSaveImgBtn();
    EXPECT_EQ(ane().getSaveImgBtn(), button);
    button->dispatch(runtime::display::MouseEvent::CLICK);
    auto other = runtime::core::make<runtime::display::Sprite>();
    // Gives an object from outside the same click handler as the wrapper's own button. Each is
    // clicked once, which makes the two lines counted below.
    ane().enableSaveImage(other);
    other->dispatch(runtime::display::MouseEvent::CLICK);
    EXPECT_EQ(count("SaveImageToCameraRoll..."), 2U);
}

} // namespace
} // namespace mobile_test
