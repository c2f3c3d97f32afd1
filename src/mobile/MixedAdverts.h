#pragma once
// Banners and interstitials of two networks under the advert manager, with built-in identifiers per game
// category that a remote list fetched at start-up replaces, a date gate, and a banner that hides after
// start-up and can be toggled.

#include "phone/AdManager.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime::io {
class URLLoader;
}

namespace mobile {

class RudAne;

class MixedAdverts : public runtime::core::Object {
public:
    // The six game categories with built-in identifiers.
    static constexpr std::string_view kCategories[] = {"puzzle", "kids", "simulation", "casual", "girls", "other"};
    static constexpr int kAdMobWeight = 30;
    static constexpr int kInMobiWeight = 70;
    static constexpr int kGatedAdMobWeight = 999;
    // The advert list is a few lines of XML; an answer longer than this is no list.
    static constexpr std::uint64_t kMaxListBytes = 256 * 1024;
    static constexpr int kGatedInMobiWeight = 1;
    static constexpr int kInMobiAloneWeight = 100;
    static constexpr int kAdMobExtra = 5;
    static constexpr double kBannerWaitMs = 3000;
    static constexpr int kToggleShowTick = 2;

    explicit MixedAdverts(RudAne& ane)
        : ane_(ane)
    {
    }

    void init(const std::string& category, std::string_view quality, int bannerPosition);
    // Throws std::invalid_argument for a date out of range.
    void gateUntil(double year, double month, double day);
    void autoToggle(int intervalSeconds);
    void restoreBanner();
    void hideBanner();
    void initInmobiOnly(const std::string& appKey, std::string_view quality);

private:
    static bool known(std::string_view category);
    void fetchList();
    void listLoaded(runtime::core::Event& event);
    void listFailed();
    void setUpAdverts();
    void setUpNow();
    void subscribe(phone::AdManager& manager);
    void failed(runtime::core::Event& notice);
    void interstitialLoaded(runtime::core::Event& notice);
    void bannerWaitOver();
    void toggleTick();
    phone::AdManager::Position position() const;

    RudAne& ane_;
    runtime::core::Ref<runtime::io::URLLoader> loader_;
};

} // namespace mobile
