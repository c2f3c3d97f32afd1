#pragma once
// The video advert network: full-screen and rewarded videos and its own banner. It sends the notices
// VIDEO_LOADED, SERVICES_ERROR, BANNER_ERROR, STATE_CHANGE and VIDEO_COMPLETED (data: what happened).

#include "runtime/core/EventDispatcher.h"

#include <optional>
#include <string>
#include <string_view>

namespace phone {

class VideoAds : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view VIDEO_LOADED = "videoLoaded";
    static constexpr std::string_view SERVICES_ERROR = "servicesError";
    static constexpr std::string_view BANNER_ERROR = "bannerError";
    static constexpr std::string_view STATE_CHANGE = "stateChange";
    static constexpr std::string_view VIDEO_COMPLETED = "videoCompleted";

    virtual bool isSupported() = 0;
    virtual void setGameId(const std::string& id) = 0;
    // Both answer at once.
    virtual bool isVideoReady() = 0;
    virtual void showVideo() = 0;
    virtual bool isRewardedReady() = 0;
    virtual void showRewarded() = 0;
    // No position: the network's own place.
    virtual void showBanner(const std::string& placement, const std::optional<std::string>& position) = 0;
    virtual void hideBanner() = 0;
};

} // namespace phone
