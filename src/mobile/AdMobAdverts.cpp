/*
 * Drives the AdMob extension and turns its video notices into events on the shared broadcaster.
 * init stores the unit ids and parameters in the wrapper, registers the listeners and starts the
 * first loads; the show methods then either show what is ready or ask for a load. Unit ids, extra
 * parameters, banner placing and the interstitial counter live in the wrapper, not here. The other
 * methods therefore rely on init having filled those fields.
 */
#include "mobile/AdMobAdverts.h"

#include "event/EventBroadcaster.h"
#include "event/EventText.h"
#include "event/GlobalEvent.h"
#include "mobile/RudAne.h"
#include "mobile/android/NE.h"
#include "phone/Extensions.h"
#include "phone/Notice.h"
#include "runtime/core/Log.h"

namespace mobile {

namespace {

// The AdMob extension must be installed before any call that gets here, as the pointer is used
// directly.
phone::AdMob& network() { return *phone::Extensions::installed().adMob; }

void announce(std::string_view type) { event::EventBroadcaster::getIns().dispatchEvent(event::GlobalEvent(type)); }

} // namespace

void AdMobAdverts::init(
    const std::string&, const std::string& interstitialUnit, const std::string& rewardedUnit, bool testMode)
{
    ane_.log("initAdmobANE...");
    ane_._admobInterID = interstitialUnit;
    ane_._admobRewardID = rewardedUnit;
    ane_.setFullScreen();
    ane_.setDisplayQuality("best");
    if (ane_.isAndroid()) {
        android::NE::getIns().init();
    }
    runtime::core::trace("admobInterID" + interstitialUnit);
    runtime::core::trace(interstitialUnit + "," + rewardedUnit);
    ane_.extraParam = phone::AdMob::ExtraParam{};
    std::string firstInterstitial = interstitialUnit;
    std::string firstRewarded = rewardedUnit;
    // The test units serve the two loads started here. Later loads take the ids stored above,
    // together with the extraParam that still names a test device.
    if (testMode) {
        ane_.extraParam.testDevice = "true";
        firstInterstitial = phone::AdMob::kTestInterstitialUnit;
        firstRewarded = phone::AdMob::kTestRewardedUnit;
    }
    auto& admob = network();
    admob.init(ane_.extraParam);
    ane_.log("initAdmobSDK done...");
    // Listeners are registered before the first load, so that an early result is not missed.
    admob.addEventListener(phone::AdMob::INTERSTITIAL_LOADED, {this, &AdMobAdverts::received});
    admob.addEventListener(phone::AdMob::BANNER_LOADED, {this, &AdMobAdverts::received});
    admob.addEventListener(phone::AdMob::VIDEO_LOADED, {this, &AdMobAdverts::videoLoaded});
    admob.addEventListener(phone::AdMob::VIDEO_FAILED, {this, &AdMobAdverts::videoFailed});
    admob.addEventListener(phone::AdMob::VIDEO_REWARDED, {this, &AdMobAdverts::videoRewarded});
    admob.setTrace(true);
    admob.loadRewarded(firstRewarded, ane_.extraParam);
    ane_.log("cacheVideo started...");
    admob.loadInterstitial(firstInterstitial, ane_.extraParam);
    ane_.log("cacheInterstitial started...");
}

void AdMobAdverts::received(runtime::core::Event& notice)
{
    ane_.log("onInterstitialReceive" + event::EventText::of(notice, "Event") + "\n");
    // Banner notices arrive here too and get just the general log line.
    if (notice.type() == phone::AdMob::INTERSTITIAL_LOADED) {
        ane_.log("InterstitialReceived");
    }
}

void AdMobAdverts::videoRewarded()
{
    ane_.log("load video VIDEO_REWARDED");
    announce(event::GlobalEvent::VIDEO_REWARDED);
}

void AdMobAdverts::videoLoaded()
{
    ane_.log("load video success,you can show video now");
    // The network's "loaded" goes out as the wrapper's "received"; listeners on the broadcaster
    // need not know AdMob's own event names.
    announce(event::GlobalEvent::VIDEO_RECEIVED);
}

void AdMobAdverts::videoFailed()
{
    ane_.log("load video failed");
    announce(event::GlobalEvent::VIDEO_LOADFAILED);
}

void AdMobAdverts::loadInterstitial() { network().loadInterstitial(ane_._admobInterID, ane_.extraParam); }

void AdMobAdverts::showInterstitial(unsigned frequency)
{
    ++ane_.interAd_show_count;
    ane_.log(runtime::core::Value(ane_.interAd_show_count));
    // With a frequency of 3, calls one and two stop here at counts 1 and 2, and the third goes on
    // and resets the counter. A frequency of 0 or 1 lets each call through.
    if (ane_.interAd_show_count < frequency) {
        return;
    }
    // A due request is spent whatever the network answers, or throws.
    ane_.interAd_show_count = 0;
    if (network().isInterstitialReady()) {
        network().showInterstitial();
    } else {
        // Nothing is shown this time; the load prepares for a later due request, which again needs
        // the full count.
        loadInterstitial();
    }
    runtime::core::trace("showAdmobInter...");
    ane_.log("showAdmobInter...");
}

void AdMobAdverts::showRewarded()
{
    ane_.log("showAdmobRewardedVideo...");
    if (network().isRewardedReady()) {
        network().showRewarded();
    } else {
        // The load does not lead to a show by itself: its result is announced by videoLoaded or
        // videoFailed, and the video needs another call.
        network().loadRewarded(ane_._admobRewardID, ane_.extraParam);
    }
}

void AdMobAdverts::showBanner(const std::string& unit, int position)
{
    // Remembered because hideBanner takes no note of the banner, and restoreBanner has no
    // arguments to rebuild it from.
    ane_._bannerID = unit;
    ane_.bannerPosition = position;
    network().showBanner(unit, position);
    runtime::core::trace("rud showbanner...");
}

void AdMobAdverts::hideBanner()
{
    network().hideBanner();
    runtime::core::trace("rud hidebanner...");
}

void AdMobAdverts::restoreBanner()
{
    // Repeats the last unit and position given to showBanner, whether or not the banner was hidden
    // in between.
    network().showBanner(ane_._bannerID, ane_.bannerPosition);
    runtime::core::trace("rud restorebanner...");
}

} // namespace mobile
