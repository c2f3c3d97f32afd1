#pragma once
// The advert manager on a desktop: it has no network, so nothing is configured, shown or loaded.

#include "phone/AdManager.h"
#include "phone/desktop/Unsupported.h"

namespace phone::desktop {

class DesktopAdManager : public AdManager {
public:
    void configure(const std::vector<Entry>&) override { Unsupported::say("advert manager"); }
    void showBanner(BannerSize, Position) override { Unsupported::say("banner"); }
    void hideBanner() override {}
    void showInterstitialOrLoad() override { Unsupported::say("interstitial"); }
};

} // namespace phone::desktop
