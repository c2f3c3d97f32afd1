/*
 * Plays a game service whose state is held in public flags: the queries read them and leave no
 * trace, while the requests are logged with their arguments. No request changes a flag, so signIn
 * leaves signedIn() false until the test sets signedInNow.
 */
#pragma once
// A game service that records its requests, with support, availability and sign-in set by the test.

#include "mobile/support/Calls.h"
#include "phone/GameService.h"

namespace mobile_test {

class RecordingGameService : public phone::GameService {
public:
    Calls calls;
    bool supported = true;
    bool available = true;
    bool signedInNow = false;
    // The player's details throw, as a service that lost its player might.
    bool playerBroken = false;

    bool isSupported() override { return supported; }
    // The stage is ignored; the log shows just that create was called.
    void create(runtime::display::Stage*) override { calls("create"); }
    bool isAvailable() override { return available; }
    void signIn() override { calls("signIn"); }
    bool signedIn() override { return signedInNow; }
    void showSignInView() override { calls("showSignInView"); }
    void reportScore(const runtime::core::Value& score, const std::string& category) override
    {
        calls("reportScore " + score.toString() + " " + category);
    }
    void reportAchievement(const std::string& id, double percent) override
    {
        // The cast drops the fraction, so 99.9 percent is logged as 99.
        calls("reportAchievement " + id + " " + std::to_string(static_cast<int>(percent)));
    }
    void showLeaderboard(const std::string& category) override { calls("showLeaderboard " + category); }
    void showAchievements() override { calls("showAchievements"); }
    void resetAchievements() override { calls("resetAchievements"); }
    std::string alias() override
    {
        // Thrown from alias() alone; playerId() and underage() go on answering while playerBroken
        // is set.
        if (playerBroken) {
            throw std::runtime_error("no player");
        }
        return "Nell";
    }
    std::string playerId() override { return "G:42"; }
    bool underage() override { return false; }
};

} // namespace mobile_test
