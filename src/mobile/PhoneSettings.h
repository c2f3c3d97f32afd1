#pragma once
// The deployment's settings of the phone services, from the file phone.json beside the content:
// advert identifiers, the advert list's server, the rating prompt's store and the "more games" pages.

#include <map>
#include <string>
#include <string_view>

namespace mobile {

struct PhoneSettings {
    static constexpr std::string_view kFileName = "phone.json";

    struct AdUnits {
        std::string admobBanner;
        std::string admobInters;
        std::string inmobi;
    };
    struct StorePages {
        std::string defaultKey;
        std::map<std::string, std::string, std::less<>> pages;
    };

    std::string videoAndroidGameId;
    std::string videoIosGameId;
    std::string ratingStoreId;
    static constexpr int kDefaultAdServerTimeoutMs = 15000;

    // Empty: the advert list is never fetched.
    std::string adServer;
    // A server that never answers, or answers without end, is given up after this.
    int adServerTimeoutMs = kDefaultAdServerTimeoutMs;
    // The built-in identifiers of each game category.
    std::map<std::string, AdUnits, std::less<>> adUnits;
    std::string inmobiReferenceKey;
    StorePages androidPages;
    StorePages iosPages;

    // Missing fields stay empty; throws runtime::core::json::ParseError for text that is not JSON.
    static PhoneSettings parse(std::string_view json);
    // The file in the content folder; a missing or unreadable file gives empty settings, logged.
    static PhoneSettings readDeployed();

    // The settings in use: the deployed file, read on first use, unless install() gave others.
    static const PhoneSettings& current();
    static void install(PhoneSettings settings);
};

} // namespace mobile
