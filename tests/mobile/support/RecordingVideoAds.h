/*
 * Logs the requests to a video network and answers its readiness questions from flags, which
 * showing an advert does not use up.
 */
#pragma once
// A video network that records its requests and answers as the test sets it.

#include "mobile/support/Calls.h"
#include "phone/VideoAds.h"

namespace mobile_test {

class RecordingVideoAds : public phone::VideoAds {
public:
    Calls calls;
    bool supported = true;
    bool videoReady = true;
    bool rewardedReady = true;

    bool isSupported() override { return supported; }
    void setGameId(const std::string& id) override { calls("setGameId " + id); }
    bool isVideoReady() override
    {
        // Logged, unlike isRewardedReady(), so a test sees each time the code asks for a plain
        // video.
        calls("isVideoReady");
        return videoReady;
    }
    void showVideo() override { calls("showVideo"); }
    bool isRewardedReady() override { return rewardedReady; }
    void showRewarded() override { calls("showRewarded"); }
    void showBanner(const std::string& placement, const std::optional<std::string>& position) override
    {
        // A missing position reads "(none)", which keeps it distinct from an empty one.
        calls("showBanner " + placement + " " + position.value_or("(none)"));
    }
    void hideBanner() override { calls("hideBanner"); }
};

} // namespace mobile_test
