/*
 * Logs what the rating prompt is told and answers its questions from two flags and some fixed
 * values, so no launch count or event recorded here changes an answer.
 */
#pragma once
// A rating prompt that records what it was told.

#include "mobile/support/Calls.h"
#include "phone/RatingPrompt.h"

namespace mobile_test {

class RecordingRatingPrompt : public phone::RatingPrompt {
public:
    Calls calls;
    bool supported = true;
    bool systemView = true;
    Texts texts;

    bool isSupported() override { return supported; }
    void create(const std::string& storeId, const Texts& given, unsigned launches) override
    {
        // The texts are kept here because the create line carries the store id and the launch
        // count but not them.
        texts = given;
        calls("create " + storeId + " " + std::to_string(launches));
    }
    bool systemViewAvailable() override { return systemView; }
    void useSystemView() override { calls("useSystemView"); }
    void useAmazonStore() override { calls("useAmazonStore"); }
    void launched() override { calls("launched"); }
    std::string version() override { return "2.1"; }
    void show(const std::string& title, const std::string& message) override { calls("show " + title + " " + message); }
    void openRatingPage() override { calls("openRatingPage"); }
    void countEvent() override { calls("countEvent"); }
    // Fixed together with conditionsMet(): the prompt is always unrated and due, whatever was
    // counted before.
    bool ratedThisVersion() override { return false; }
    bool conditionsMet() override { return true; }
    void setInlineStoreView(bool inside) override { calls(inside ? "inline on" : "inline off"); }
};

} // namespace mobile_test
