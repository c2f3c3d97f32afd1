/*
 * Implements phone::AdMob without showing an advert: requests become lines in one log, while the
 * two readiness flags are plain fields that a test sets before the code under test asks.
 */
#pragma once
// AdMob that records its loads and shows, with readiness set by the test.

#include "mobile/support/Calls.h"
#include "phone/AdMob.h"

namespace mobile_test {

class RecordingAdMob : public phone::AdMob {
public:
    Calls calls;
    bool interstitialReady = false;
    bool rewardedReady = false;
    // Kept whole, as the log line for init says nothing of what was passed.
    ExtraParam initParam;

    void init(const ExtraParam& param) override
    {
        initParam = param;
        calls("init");
    }
    void setTrace(bool on) override { calls(on ? "trace on" : "trace off"); }
    void loadRewarded(const std::string& unit, const ExtraParam& param) override
    {
        // The test device closes the line, so an empty one leaves a trailing space that an
        // expected line must include.
        calls("loadRewarded " + unit + " " + param.testDevice);
    }
    void loadInterstitial(const std::string& unit, const ExtraParam& param) override
    {
        calls("loadInterstitial " + unit + " " + param.testDevice);
    }
    // Asking is not logged, and showing does not lower the flag.
    bool isInterstitialReady() override { return interstitialReady; }
    void showInterstitial() override { calls("showInterstitial"); }
    bool isRewardedReady() override { return rewardedReady; }
    void showRewarded() override { calls("showRewarded"); }
    void showBanner(const std::string& unit, int position) override
    {
        calls("showBanner " + unit + " " + std::to_string(position));
    }
    void hideBanner() override { calls("hideBanner"); }
};

} // namespace mobile_test
