#pragma once
// Video adverts on a desktop: none. The device is not supported and no video is ever ready.

#include "phone/VideoAds.h"
#include "phone/desktop/Unsupported.h"

namespace phone::desktop {

class DesktopVideoAds : public VideoAds {
public:
    bool isSupported() override { return false; }
    void setGameId(const std::string&) override { Unsupported::say("video adverts"); }
    bool isVideoReady() override { return false; }
    void showVideo() override { Unsupported::say("video adverts"); }
    bool isRewardedReady() override { return false; }
    void showRewarded() override { Unsupported::say("rewarded video"); }
    void showBanner(const std::string&, const std::optional<std::string>&) override
    {
        Unsupported::say("video network banner");
    }
    void hideBanner() override {}
};

} // namespace phone::desktop
