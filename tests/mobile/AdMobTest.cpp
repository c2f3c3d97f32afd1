/*
 * Calls the wrapper's AdMob methods and compares what reaches the fixture's admob object, which
 * records calls as text in order. Notices go the other way: Calls::notify sends one from the admob
 * object, and the wrapper turns it into a broadcaster event or a trace line. The recorded list
 * keeps growing, so tests that care only about later calls clear it after initAdmobANE.
 */
#include "phone/AdMob.h"
#include "event/EventBroadcaster.h"
#include "event/GlobalEvent.h"
#include "mobile/android/NE.h"
#include "mobile/support/Ear.h"
#include "mobile/support/WrapperFixture.h"

namespace mobile_test {
namespace {

using event::GlobalEvent;
using phone::AdMob;

using AdMobTest = WrapperFixture;

TEST_F(AdMobTest, StartUpLoadsOneOfEachWithTheGivenUnits)
{
    ane().initAdmobANE("app-1", "inter-1", "reward-1");
    // Order counts here: set-up, tracing, then the rewarded load before the interstitial one. The
    // blank ending both loads stands before an empty test flag, which reads "true" in test mode.
    EXPECT_EQ(admob->calls.list,
        (std::vector<std::string>{"init", "trace on", "loadRewarded reward-1 ", "loadInterstitial inter-1 "}));
    EXPECT_TRUE(mobile::android::NE::getIns().started());
    EXPECT_EQ(stage->quality(), runtime::display::Stage::Quality::Best);
    for (auto line : {"initAdmobANE...", "admobInterIDinter-1", "initAdmobSDK done...", "cacheVideo started...",
             "cacheInterstitial started..."}) {
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(AdMobTest, TestModeUsesThePublishedUnitsOnlyForTheFirstLoads)
{
    useSystem(kIOS, "en");
    ane().initAdmobANE("app-1", "inter-1", "reward-1", true);
    EXPECT_FALSE(mobile::android::NE::getIns().started());
    EXPECT_EQ(admob->initParam.testDevice, "true");
    EXPECT_TRUE(admob->calls.has("loadRewarded " + std::string(AdMob::kTestRewardedUnit) + " true"));
    EXPECT_TRUE(admob->calls.has("loadInterstitial " + std::string(AdMob::kTestInterstitialUnit) + " true"));

    admob->calls.list.clear();
    ane().showStartAuto();
    ane().showAdmobInter();
    ane().showAdmobRewardedVideo();
    // No advert is ready, so these three calls load instead of showing. They carry the units given
    // at start-up, no longer the test units, yet the test flag stays "true".
    EXPECT_EQ(admob->calls.list,
        (std::vector<std::string>{
            "loadInterstitial inter-1 true", "loadInterstitial inter-1 true", "loadRewarded reward-1 true"}));
    EXPECT_EQ(ane().extraParam.testDevice, "true");
}

TEST_F(AdMobTest, ReadyAdvertsShowAndMissingOnesLoad)
{
    ane().initAdmobANE("app-1", "inter-1", "reward-1");
    admob->calls.list.clear();
    admob->interstitialReady = true;
    admob->rewardedReady = true;
    ane().showAdmobInter();
    ane().showAdmobRewardedVideo();
    EXPECT_EQ(admob->calls.list, (std::vector<std::string>{"showInterstitial", "showRewarded"}));
    // Clearing the call list leaves the trace alone, so this count runs from start-up, not from
    // the single showAdmobInter call above.
    EXPECT_EQ(count("showAdmobInter..."), 2U);
    EXPECT_TRUE(logged("showAdmobRewardedVideo..."));
}

TEST_F(AdMobTest, VideoResultsBecomeWrapperEvents)
{
    auto ear = runtime::core::make<Ear>();
    ear->listen({GlobalEvent::VIDEO_REWARDED, GlobalEvent::VIDEO_RECEIVED, GlobalEvent::VIDEO_LOADFAILED});
    ane().initAdmobANE("app-1", "inter-1", "reward-1");
    Calls::notify(*admob, AdMob::VIDEO_LOADED);
    Calls::notify(*admob, AdMob::VIDEO_FAILED);
    Calls::notify(*admob, AdMob::VIDEO_REWARDED);
    EXPECT_EQ(ear->events, (std::vector<std::string>{"VideoReceived", "VideoLoadFailed", "Video_Rewarded"}));
    EXPECT_TRUE(logged("load video success,you can show video now"));
    EXPECT_TRUE(logged("load video failed"));
    EXPECT_TRUE(logged("load video VIDEO_REWARDED"));

    Calls::notify(*admob, AdMob::INTERSTITIAL_LOADED);
    Calls::notify(*admob, AdMob::BANNER_LOADED);
    // The banner notice that follows must not add a second line; it is traced with its event text
    // instead.
    EXPECT_EQ(count("InterstitialReceived"), 1U);
    EXPECT_TRUE(
        logged("onInterstitialReceive[Event type=\"bannerLoaded\" bubbles=false cancelable=false eventPhase=2]\n"));
}

TEST_F(AdMobTest, BannerKeepsItsUnitAndPosition)
{
    ane().restoreAdmobBanner();
    ane().initAds("kids", "high", 7);
    ane().restoreAdmobBanner();
    ane().showAdmobBanner("ban-1", 12);
    ane().hideAdmobBanner();
    ane().restoreAdmobBanner();
    // Before any banner is shown the unit is empty, hence the two blanks, and the position is 0.
    // initAds changes only the position, to 7; showAdmobBanner sets both, and hiding forgets
    // neither.
    EXPECT_EQ(admob->calls.list,
        (std::vector<std::string>{
            "showBanner  0", "showBanner  7", "showBanner ban-1 12", "hideBanner", "showBanner ban-1 12"}));
    for (auto line : {"rud showbanner...", "rud hidebanner...", "rud restorebanner..."}) {
        EXPECT_TRUE(logged(line)) << line;
    }
}

} // namespace
} // namespace mobile_test
