/*
 * Runs the video, rewarded and banner adverts of the installed video network. init() picks the
 * network, prepares the display, sets the platform's game identifier and subscribes to the
 * network's notices, which are only logged. Requests to show a video pass a frequency gate whose
 * counter lives in RudAne, because other adverts advance it too.
 */
#include "mobile/VideoAdverts.h"

#include "event/EventBroadcaster.h"
#include "event/GlobalEvent.h"
#include "mobile/RudAne.h"
#include "mobile/android/NE.h"
#include "phone/Extensions.h"
#include "phone/Notice.h"
#include "runtime/core/Log.h"

#include <array>

namespace mobile {

namespace {
constexpr std::string_view kBannerPlacement = "banner";
// Position names by number; 0 and numbers past the table pass none.
constexpr std::array<std::string_view, 8> kBannerPositions = {
    "", "topleft", "topcenter", "topright", "center", "bottomleft", "bottomcenter", "bottomright"};
} // namespace

// Before init() has stored a network, each call uses the one installed at that moment; afterwards
// the stored one stays in use.
phone::VideoAds& VideoAdverts::network() const
{
    return network_ ? *network_ : *phone::Extensions::installed().videoAds;
}

void VideoAdverts::init(const std::string& androidGameId, const std::string& iosGameId)
{
    ane_.log("initUnityAds...");
    network_ = phone::Extensions::installed().videoAds;
    ane_.setFullScreen();
    ane_.setDisplayQuality("best");
    ane_.log("setDisplayQuality...");
    if (ane_.isAndroid()) {
        android::NE::getIns().init();
        ane_.log("initAndroid...");
    }
    // On an unsupported device no identifier is set and no listener added, but network_ is already
    // stored and later calls still go to it.
    if (!network_->isSupported()) {
        ane_.log("not support device");
        return;
    }
    ane_.log("support device");
    if (ane_.isIOS()) {
        network_->setGameId(iosGameId);
        ane_.log("iOSGameID set");
    } else {
        // Every platform other than iOS gets the Android identifier.
        network_->setGameId(androidGameId);
        ane_.log("androidGameID set");
    }
    network_->addEventListener(phone::VideoAds::VIDEO_LOADED, {this, &VideoAdverts::adReceived});
    network_->addEventListener(phone::VideoAds::SERVICES_ERROR, {this, &VideoAdverts::adFailed});
    network_->addEventListener(phone::VideoAds::BANNER_ERROR, {this, &VideoAdverts::adFailed});
    network_->addEventListener(phone::VideoAds::STATE_CHANGE, {this, &VideoAdverts::adFailed});
    network_->addEventListener(phone::VideoAds::VIDEO_COMPLETED, {this, &VideoAdverts::videoCompleted});
}

void VideoAdverts::adReceived(runtime::core::Event& notice)
{
    runtime::core::trace("onAdReceived" + phone::Notice::of(notice).data);
    ane_.log("onAdReceived ");
}

// Serves three kinds of notice, two errors and STATE_CHANGE; the type at the end of the trace line
// tells them apart.
void VideoAdverts::adFailed(runtime::core::Event& notice)
{
    runtime::core::trace("onadFail   " + phone::Notice::of(notice).data + " " + notice.type());
    ane_.log("onadFail ");
}

void VideoAdverts::videoCompleted() { ane_.log("u3d_onVideoCompleted..."); }

void VideoAdverts::showVideo(unsigned frequency)
{
    ++ane_.interAd_show_count;
    ane_.log("showVideo function ");
    // callNumber_ counts every call and is not reset with the gate's counter; the first number
    // logged is its value before this call.
    ane_.log(runtime::core::Value(callNumber_));
    ++callNumber_;
    // With frequency 3 and a counter at 0, the first two calls leave here at 1 and 2; the third
    // reaches 3, resets the counter and goes on. Frequencies 0 and 1 let every call through, since
    // the counter is at least 1 here.
    if (ane_.interAd_show_count < frequency) {
        return;
    }
    // A due request is spent whatever the network answers, or throws.
    ane_.interAd_show_count = 0;
    if (network().isVideoReady()) {
        ane_.log("show unity Video ");
        network().showVideo();
    }
    ane_.log("showUnityAdVideo...");
}

void VideoAdverts::showRewarded()
{
    ane_.log("showUnityRewardVideo...");
    if (network().isRewardedReady()) {
        network().showRewarded();
        event::EventBroadcaster::getIns().dispatchEvent(event::GlobalEvent(event::GlobalEvent::VIDEO_REWARDED));
    }
}

void VideoAdverts::showBanner(unsigned position)
{
    std::optional<std::string> name;
    // The table has 8 entries, so 1 to 7 give a name: 4 gives "center", while 0 and 8 leave the
    // name unset instead of passing an empty string.
    if (position > 0 && position < kBannerPositions.size()) {
        name = std::string(kBannerPositions[position]);
    }
    network().showBanner(std::string(kBannerPlacement), name);
}

void VideoAdverts::hideBanner() { network().hideBanner(); }

} // namespace mobile
