/*
 * Gives the rating prompt fixed answers and keeps no state: launches and events are not counted,
 * so conditionsMet() stays false however often countEvent() is called. No event is dispatched
 * either, not even UNAVAILABLE after show().
 */
#pragma once
// The rating prompt on a desktop: not supported, so the wrapper sets nothing up.

#include "phone/RatingPrompt.h"
#include "phone/desktop/Unsupported.h"

namespace phone::desktop {

class DesktopRatingPrompt : public RatingPrompt {
public:
    bool isSupported() override { return false; }
    void create(const std::string&, const Texts&, unsigned) override { Unsupported::say("rating prompt"); }
    bool systemViewAvailable() override { return false; }
    void useSystemView() override {}
    void useAmazonStore() override {}
    void launched() override {}
    // A word, not an empty string, so a logged version still reads clearly.
    std::string version() override { return "none"; }
    void show(const std::string&, const std::string&) override { Unsupported::say("rating prompt"); }
    void openRatingPage() override { Unsupported::say("rating page"); }
    void countEvent() override {}
    bool ratedThisVersion() override { return false; }
    bool conditionsMet() override { return false; }
    void setInlineStoreView(bool) override {}
};

} // namespace phone::desktop
