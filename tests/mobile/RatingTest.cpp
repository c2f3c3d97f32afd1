/*
 * Runs the wrapper's rating calls against a recording prompt and compares the recorded calls and
 * the logged lines. A case normally starts with RateBox, which creates and configures the prompt;
 * the later operations and the launch notices then act on that set-up. Answers travel the other
 * way: Calls::notify sends them from the prompt, and the wrapper's handlers turn them into log
 * lines. Options of the fake, such as systemView and supported, are set before RateBox because
 * they shape what it does.
 */
#include "mobile/support/WrapperFixture.h"
#include "phone/RatingPrompt.h"
#include "runtime/host/Application.h"
#include "runtime/host/InvokeEvent.h"

namespace mobile_test {
namespace {

using phone::RatingPrompt;
using RatingTest = WrapperFixture;

TEST_F(RatingTest, TextsFollowTheDeviceNotTheGameLanguage)
{
    struct Case {
        const char* device;
        const char* title;
        const char* never;
    };
    // Just zh-CN and zh-TW have Chinese texts here; zh-HK gets English, although it is a Chinese
    // region.
    const Case cases[] = {
        {"zh-CN", "评价我们", "别再问啦"},
        {"zh-TW", "評價我們", "別再問啦"},
        {"zh-HK", "Rate Us", "Don't ask again"},
        {"en", "Rate Us", "Don't ask again"},
    };
    // The chosen language stays Chinese for all rows, so the two English rows pass only if the
    // device language decides.
    ane().SpecifiedLanguage = "zh-CN";
    for (const auto& c : cases) {
        useSystem(kAndroid, c.device);
        ane().RateBox("store-1");
        EXPECT_EQ(rating->texts.title, c.title) << c.device;
        EXPECT_EQ(rating->texts.never, c.never) << c.device;
        ane().showRatingDialog();
        EXPECT_EQ(rating->calls.list.back(), "show " + rating->texts.title + " " + rating->texts.message) << c.device;
    }
}

TEST_F(RatingTest, SetUpCreatesTellsAndCountsEveryLaunch)
{
    // RateBox reads the flag while it runs. The flag is static, so it is put back straight after
    // the call, and useAmazonStore must still be in the list.
    mobile::RudAne::isForAmazon(true);
    // The 0 goes through to the create call; when the argument is left out the recorded number is
    // 3.
    ane().RateBox("store-1", 0);
    mobile::RudAne::isForAmazon(false);
    EXPECT_EQ(rating->calls.list, (std::vector<std::string>{"create store-1 0", "useSystemView", "useAmazonStore"}));
    EXPECT_TRUE(logged("RateBox v2.1"));

    runtime::host::Application::instance().hostInvoke({});
    runtime::host::Application::instance().hostInvoke({"again"});
    EXPECT_EQ(rating->calls.count("launched"), 2U);
}

// The launch notice is the application's, shared with the game: a prompt that breaks on it must neither
// stop the game's own listeners nor reach the loop.
TEST_F(RatingTest, APromptThatBreaksOnALaunchIsLoggedAndTheOthersHearIt)
{
    struct Game : runtime::core::Object {
        int launches = 0;
        void launched() { ++launches; }
    };
    // The fake records the call first and then throws "launched broke", the text expected at the
    // end of the log line.
    rating->calls.failing = "launched";
    ane().RateBox("store-1");
    auto game = runtime::core::make<Game>();
    // The game registers after RateBox, so a throw that escaped the prompt's handler would keep
    // this listener from being reached.
    runtime::host::Application::instance().addEventListener(
        runtime::host::InvokeEvent::INVOKE, {game.get(), &Game::launched});
    EXPECT_NO_THROW(runtime::host::Application::instance().hostInvoke({}));
    EXPECT_EQ(game->launches, 1);
    EXPECT_TRUE(loggedStarting("RateBox launch failed: launched broke"));
}

TEST_F(RatingTest, AmazonFlagSetAfterTheSetUpChangesNothing)
{
    // Without a system view the useSystemView call is not made, which leaves the create call alone
    // in the list.
    rating->systemView = false;
    ane().RateBox("store-1");
    mobile::RudAne::isForAmazon(true);
    EXPECT_EQ(rating->calls.list, (std::vector<std::string>{"create store-1 3"}));
}

TEST_F(RatingTest, AnswersAreOnlyLogged)
{
    ane().RateBox("store-1");
    const std::pair<std::string_view, const char*> answers[] = {
        {RatingPrompt::RATED, "User did rate!"},
        {RatingPrompt::DECLINED, "user declined to rate."},
        {RatingPrompt::NEVER, "user will never rate!"},
        {RatingPrompt::UNAVAILABLE, "Prompt could not be shown (internet connection?)"},
        {RatingPrompt::SHOWN, "Prompt is showing"},
    };
    for (const auto& [notice, line] : answers) {
        Calls::notify(*rating, notice);
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(RatingTest, WithoutTheExtensionNothingIsSetUp)
{
    rating->supported = false;
    ane().RateBox("store-1");
    ane().showRatingDialog();
    ane().incrementEventCounter();
    EXPECT_TRUE(logged("RateBox is not supported on this platform (not android or ios!)"));
    // Not even create is recorded, so the later calls have to cope with a prompt that was never
    // set up.
    EXPECT_TRUE(rating->calls.list.empty());
}

TEST_F(RatingTest, OtherOperationsReachThePrompt)
{
    ane().RateBox("store-1");
    ane().showRatingsPageNow();
    ane().incrementEventCounter();
    ane().showInfo();
    ane().enableInlineStoreView();
    ane().disableInlineStoreView();
    EXPECT_TRUE(rating->calls.has("openRatingPage"));
    EXPECT_TRUE(rating->calls.has("countEvent"));
    EXPECT_TRUE(logged("Showing ratings page now..."));
    EXPECT_TRUE(logged("incremented event count."));
    EXPECT_TRUE(logged("did rate this=false,Conditions met=true"));
    EXPECT_TRUE(logged("Will use inline store view."));
    EXPECT_TRUE(logged("will not use inline store view."));
    EXPECT_EQ(rating->calls.list.back(), "inline off");
}

} // namespace
} // namespace mobile_test
