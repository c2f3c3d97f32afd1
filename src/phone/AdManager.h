#pragma once
// The advert manager that picks one of several networks by weight for banners and interstitials. It
// sends BANNER_FAILED, INTERSTITIAL_FAILED and INTERSTITIAL_LOADED (data: the network's words).

#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace phone {

class AdManager : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view BANNER_FAILED = "bannerFailed";
    static constexpr std::string_view INTERSTITIAL_FAILED = "interstitialFailed";
    static constexpr std::string_view INTERSTITIAL_LOADED = "interstitialLoaded";

    enum class Network { AdMob, InMobi };
    enum class BannerSize { Smart, MediumRectangle };
    // The manager's banner places, in reading order.
    enum class Position {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    // One network under the manager: AdMob takes the two units, InMobi the app key.
    struct Entry {
        Network network;
        std::string bannerUnit;
        std::string interstitialUnit;
        std::string appKey;
        int weight = 0;
        // AdMob only: a further number the manager weighs with.
        int extra = 0;
    };

    virtual void configure(const std::vector<Entry>& entries) = 0;
    virtual void showBanner(BannerSize size, Position position) = 0;
    virtual void hideBanner() = 0;
    // Shows an interstitial when one is ready, else starts loading one.
    virtual void showInterstitialOrLoad() = 0;
};

} // namespace phone
