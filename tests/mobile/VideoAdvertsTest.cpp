/*
 * Checks the video adverts of the wrapper and the counter that decides which requests are shown. A
 * request raises the counter and compares it with the given frequency; when it comes due the
 * counter goes back to 0 and the network is asked for a video. Interstitials of the other network
 * use the same counter, so the order of mixed requests matters. An Ear listens to the broadcaster,
 * which separates events sent to the game from lines that are just logged.
 */
#include "event/EventBroadcaster.h"
#include "event/GlobalEvent.h"
#include "mobile/android/NE.h"
#include "mobile/support/Ear.h"
#include "mobile/support/WrapperFixture.h"
#include "phone/VideoAds.h"

namespace mobile_test {
namespace {

using event::GlobalEvent;

class VideoAdvertsTest : public WrapperFixture {
protected:
    void SetUp() override
    {
        WrapperFixture::SetUp();
        ear = runtime::core::make<Ear>();
        // Load notices and failures are listened for as well as rewards, so an empty list proves
        // that none of the three was sent.
        ear->listen({GlobalEvent::VIDEO_REWARDED, GlobalEvent::VIDEO_RECEIVED, GlobalEvent::VIDEO_LOADFAILED});
    }
    // Which requests came due, as a text of '+' (due) and '.' (not).
    std::string requests(const std::vector<unsigned>& frequencies)
    {
        std::string pattern;
        for (unsigned frequency : frequencies) {
            // A due request asks isVideoReady whether or not a video is there, and one that is not
            // due does not ask. A rise of that count therefore marks a due request, independent of
            // showing.
            const auto before = video->calls.count("isVideoReady");
            ane().showUnityAdVideo(frequency);
            pattern += video->calls.count("isVideoReady") > before ? '+' : '.';
        }
        return pattern;
    }
    runtime::core::Ref<Ear> ear;
};

TEST_F(VideoAdvertsTest, StartUpOnAndroidStartsTheHandlerAndGivesTheAndroidId)
{
    ane().initUnityAds("and-1", "ios-1");
    EXPECT_TRUE(mobile::android::NE::getIns().started());
    EXPECT_EQ(video->calls.list, (std::vector<std::string>{"setGameId and-1"}));
    EXPECT_EQ(stage->quality(), runtime::display::Stage::Quality::Best);
    for (auto line :
        {"initUnityAds...", "setDisplayQuality...", "initAndroid...", "support device", "androidGameID set"}) {
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(VideoAdvertsTest, StartUpOnIOSGivesTheIOSIdAndLeavesTheHandler)
{
    useSystem(kIOS, "en");
    ane().initUnityAds("and-1", "ios-1");
    EXPECT_FALSE(mobile::android::NE::getIns().started());
    EXPECT_EQ(video->calls.list, (std::vector<std::string>{"setGameId ios-1"}));
    EXPECT_TRUE(logged("iOSGameID set"));
}

TEST_F(VideoAdvertsTest, AnUnsupportedDeviceSubscribesNothingButStillCounts)
{
    video->supported = false;
    ane().initUnityAds("and-1", "ios-1");
    EXPECT_TRUE(logged("not support device"));
    // Without support no notice handlers are attached, but the counter and the readiness question
    // still work.
    EXPECT_FALSE(video->hasEventListener(phone::VideoAds::VIDEO_LOADED));
    EXPECT_EQ(requests({1, 1}), "++");
}

TEST_F(VideoAdvertsTest, NoticesOnlyLog)
{
    ane().initUnityAds("and-1", "ios-1");
    Calls::notify(*video, phone::VideoAds::VIDEO_LOADED, "v1");
    Calls::notify(*video, phone::VideoAds::BANNER_ERROR, "no fill");
    Calls::notify(*video, phone::VideoAds::VIDEO_COMPLETED);
    EXPECT_TRUE(logged("onAdReceivedv1"));
    EXPECT_TRUE(logged("onAdReceived "));
    EXPECT_TRUE(logged("onadFail   no fill bannerError"));
    EXPECT_TRUE(logged("onadFail "));
    EXPECT_TRUE(logged("u3d_onVideoCompleted..."));
    EXPECT_TRUE(ear->events.empty());
}

TEST_F(VideoAdvertsTest, FrequenciesShareOneCounter)
{
    struct Case {
        const char* why;
        std::vector<unsigned> frequencies;
        const char* due;
    };
    // The counter is raised first and is due at or above the frequency. For 2, 1, 2 it goes to 1
    // (not due), to 2 (due, as 2 is above 1, and back to 0), and to 1 again (not due). Frequency 0
    // is due at once because 1 is already above it.
    const Case cases[] = {
        {"the Play button: every request", {1, 1, 1}, "+++"},
        {"fail screens: every second", {2, 2, 2, 2, 2, 2}, ".+.+.+"},
        {"a count past the frequency is due", {2, 1, 2}, ".+."},
        {"frequency 0: every request", {0, 0}, "++"},
    };
    ane().initUnityAds("and-1", "ios-1");
    for (const auto& c : cases) {
        // The counter lives in the wrapper and would otherwise carry over from one row to the
        // next.
        ane().interAd_show_count = 0;
        EXPECT_EQ(requests(c.frequencies), c.due) << c.why;
    }
}

TEST_F(VideoAdvertsTest, ADueRequestWithoutAVideoIsSpent)
{
    ane().initUnityAds("and-1", "ios-1");
    video->videoReady = false;
    // The second request is due but finds no video, and the counter still goes back to 0. The next
    // pair therefore gives ".+" again; a request that was kept open would give "++".
    EXPECT_EQ(requests({2, 2}), ".+");
    EXPECT_FALSE(video->calls.has("showVideo"));
    video->videoReady = true;
    EXPECT_EQ(requests({2, 2}), ".+");
    EXPECT_EQ(video->calls.count("showVideo"), 1U);
    // Both due requests write the first line, but the second line belongs to an actual showing, so
    // it appears once.
    EXPECT_EQ(count("showUnityAdVideo..."), 2U);
    EXPECT_EQ(count("show unity Video "), 1U);
}

TEST_F(VideoAdvertsTest, EveryRequestLogsItsCallNumber)
{
    ane().initUnityAds("and-1", "ios-1");
    requests({2, 5, 1});
    std::vector<std::string> numbers;
    // The number is logged as a line of its own after the heading, so each match takes the line
    // that follows. Writing the bound as i + 1 keeps that read inside the list and also holds when
    // the list is empty.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "showVideo function ") {
            numbers.push_back(lines[i + 1]);
        }
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(VideoAdvertsTest, InterstitialRequestsCountInTheSameCounter)
{
    ane().initUnityAds("and-1", "ios-1");
    ane().initAdmobANE("app", "inter-1", "reward-1");
    EXPECT_EQ(requests({2}), ".");
    // The count is 1 after the video request. The first interstitial raises it to 2, below 3; the
    // second reaches 3, is due, and sets it back to 0.
    ane().showAdmobInter(3);
    EXPECT_EQ(ane().interAd_show_count, 2U);
    ane().showAdmobInter(3);
    EXPECT_EQ(ane().interAd_show_count, 0U);
    EXPECT_TRUE(admob->calls.has("loadInterstitial inter-1 "));
    // The interstitial reset the count, so the next video request starts again.
    EXPECT_EQ(requests({2, 2}), ".+");
}

TEST_F(VideoAdvertsTest, TheRewardIsAnnouncedOnShowing)
{
    ane().initUnityAds("and-1", "ios-1");
    ane().showUnityRewardVideo();
    // No completion notice has been sent, so the reward event comes from the call to show the
    // video, not from its end.
    EXPECT_EQ(ear->events, (std::vector<std::string>{"Video_Rewarded"}));
    video->rewardedReady = false;
    ane().showUnityRewardVideo();
    // Without a rewarded video there is no second event, though the request line is still logged.
    EXPECT_EQ(ear->events.size(), 1U);
    EXPECT_EQ(video->calls.count("showRewarded"), 1U);
    EXPECT_EQ(count("showUnityRewardVideo..."), 2U);
}

TEST_F(VideoAdvertsTest, BannerPositionsByNumber)
{
    ane().initUnityAds("and-1", "ios-1");
    // Tries both edges: 0 and 8 lie outside the named positions and give none, while 1, 4 and 7
    // give the first, the middle and the last.
    for (unsigned position : {0U, 1U, 4U, 7U, 8U}) {
        ane().showUnityAdBanner(position);
    }
    ane().hideUnityAdBanner();
    const std::vector<std::string> expected = {"setGameId and-1", "showBanner banner (none)",
        "showBanner banner topleft", "showBanner banner center", "showBanner banner bottomright",
        "showBanner banner (none)", "hideBanner"};
    EXPECT_EQ(video->calls.list, expected);
}

TEST_F(VideoAdvertsTest, ANetworkThatThrowsIsLoggedAndTheGameGoesOn)
{
    ane().initUnityAds("and-1", "ios-1");
    video->calls.failing = "showVideo";
    ane().showUnityAdVideo();
    EXPECT_TRUE(loggedStarting("showUnityAdVideo failed: showVideo broke"));
    // The counter was reset before showVideo threw, so the failed request is spent and the next
    // one starts from 0.
    EXPECT_EQ(ane().interAd_show_count, 0U);
    video->calls.failing.clear();
    EXPECT_EQ(requests({1}), "+");
}

} // namespace
} // namespace mobile_test
