#pragma once
// The AdMob network driven directly: one interstitial and one rewarded video loaded at start-up,
// interstitials at a frequency in the wrapper's shared advert counter, rewarded videos whose results come
// out as wrapper events, and a banner.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <string>

namespace mobile {

class RudAne;

class AdMobAdverts : public runtime::core::Object {
public:
    explicit AdMobAdverts(RudAne& ane)
        : ane_(ane)
    {
    }

    void init(
        const std::string& appId, const std::string& interstitialUnit, const std::string& rewardedUnit, bool testMode);
    void loadInterstitial();
    void showBanner(const std::string& unit, int position);
    void hideBanner();
    void restoreBanner();
    void showInterstitial(unsigned frequency);
    void showRewarded();

private:
    void received(runtime::core::Event& notice);
    void videoRewarded();
    void videoLoaded();
    void videoFailed();

    RudAne& ane_;
};

} // namespace mobile
