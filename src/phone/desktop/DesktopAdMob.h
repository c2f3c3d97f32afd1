/*
 * Implements the AdMob interface without a network: some calls are passed to Unsupported::say and
 * the rest do nothing. No method here dispatches an event, so a load is followed by neither
 * VIDEO_LOADED nor VIDEO_FAILED.
 */
#pragma once
// AdMob on a desktop: nothing loads, so nothing is ever ready.

#include "phone/AdMob.h"
#include "phone/desktop/Unsupported.h"

namespace phone::desktop {

class DesktopAdMob : public AdMob {
public:
    void init(const ExtraParam&) override { Unsupported::say("AdMob"); }
    void setTrace(bool) override {}
    void loadRewarded(const std::string&, const ExtraParam&) override { Unsupported::say("rewarded video"); }
    void loadInterstitial(const std::string&, const ExtraParam&) override { Unsupported::say("interstitial"); }
    // A caller that checks this first never reaches the empty showInterstitial().
    bool isInterstitialReady() override { return false; }
    void showInterstitial() override {}
    bool isRewardedReady() override { return false; }
    void showRewarded() override {}
    void showBanner(const std::string&, int) override { Unsupported::say("banner"); }
    void hideBanner() override {}
};

} // namespace phone::desktop
