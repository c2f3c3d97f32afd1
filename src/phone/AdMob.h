#pragma once
// The AdMob network driven directly: interstitials, rewarded videos and banners. It sends
// INTERSTITIAL_LOADED, BANNER_LOADED, VIDEO_LOADED, VIDEO_FAILED and VIDEO_REWARDED.

#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>

namespace phone {

class AdMob : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view INTERSTITIAL_LOADED = "interstitialLoaded";
    static constexpr std::string_view BANNER_LOADED = "bannerLoaded";
    static constexpr std::string_view VIDEO_LOADED = "videoLoaded";
    static constexpr std::string_view VIDEO_FAILED = "videoFailed";
    static constexpr std::string_view VIDEO_REWARDED = "videoRewarded";

    // The units AdMob publishes for trying adverts out.
    static constexpr std::string_view kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
    static constexpr std::string_view kTestRewardedUnit = "ca-app-pub-3940256099942544/5224354917";

    // Passed with every load.
    struct ExtraParam {
        std::string testDevice;
    };

    virtual void init(const ExtraParam& param) = 0;
    virtual void setTrace(bool on) = 0;
    virtual void loadRewarded(const std::string& unit, const ExtraParam& param) = 0;
    virtual void loadInterstitial(const std::string& unit, const ExtraParam& param) = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual bool isRewardedReady() = 0;
    virtual void showRewarded() = 0;
    // A smart banner; the position code is AdMob's own.
    virtual void showBanner(const std::string& unit, int position) = 0;
    virtual void hideBanner() = 0;
};

} // namespace phone
