/*
 * Answers phone::AdManager by noting the calls in one log, in the order they come; configure also
 * keeps the entries themselves, because its log line holds nothing but the name.
 */
#pragma once
// An advert manager that records its configuration and requests.

#include "mobile/support/Calls.h"
#include "phone/AdManager.h"

#include <fmt/format.h>

namespace mobile_test {

class RecordingAdManager : public phone::AdManager {
public:
    Calls calls;
    std::vector<Entry> entries;

    void configure(const std::vector<Entry>& given) override
    {
        entries = given;
        calls("configure");
    }
    void showBanner(BannerSize size, Position position) override
    {
        // A size other than Smart is written as rectangle, and the position as its enum number.
        calls(fmt::format(
            "showBanner {} {}", size == BannerSize::Smart ? "smart" : "rectangle", static_cast<int>(position)));
    }
    void hideBanner() override { calls("hideBanner"); }
    void showInterstitialOrLoad() override { calls("showInterstitialOrLoad"); }
};

} // namespace mobile_test
