#pragma once
// The store rating prompt: it counts launches and events and asks the player to rate the game. It sends
// RATED, DECLINED, NEVER, UNAVAILABLE (no network, not shown) and SHOWN.

#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>

namespace phone {

class RatingPrompt : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view RATED = "rated";
    static constexpr std::string_view DECLINED = "declined";
    static constexpr std::string_view NEVER = "never";
    static constexpr std::string_view UNAVAILABLE = "unavailable";
    static constexpr std::string_view SHOWN = "shown";

    struct Texts {
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string never;
    };

    virtual bool isSupported() = 0;
    virtual void create(const std::string& storeId, const Texts& texts, unsigned launches) = 0;
    virtual bool systemViewAvailable() = 0;
    virtual void useSystemView() = 0;
    virtual void useAmazonStore() = 0;
    virtual void launched() = 0;
    virtual std::string version() = 0;
    virtual void show(const std::string& title, const std::string& message) = 0;
    virtual void openRatingPage() = 0;
    virtual void countEvent() = 0;
    virtual bool ratedThisVersion() = 0;
    virtual bool conditionsMet() = 0;
    virtual void setInlineStoreView(bool inside) = 0;
};

} // namespace phone
