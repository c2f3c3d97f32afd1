/*
 * Stands in where there is no game service: queries return false or empty text, and requests are
 * either passed to Unsupported::say or ignored. None of the methods dispatches an event, so
 * signIn() is followed by neither AUTH_SUCCEEDED nor AUTH_FAILED.
 */
#pragma once
// The game service on a desktop: not supported, and no player is ever signed in.

#include "phone/GameService.h"
#include "phone/desktop/Unsupported.h"

namespace phone::desktop {

class DesktopGameService : public GameService {
public:
    bool isSupported() override { return false; }
    void create(runtime::display::Stage*) override { Unsupported::say("game service"); }
    bool isAvailable() override { return false; }
    void signIn() override { Unsupported::say("game service sign-in"); }
    bool signedIn() override { return false; }
    void showSignInView() override {}
    void reportScore(const runtime::core::Value&, const std::string&) override { Unsupported::say("score report"); }
    void reportAchievement(const std::string&, double) override { Unsupported::say("achievement report"); }
    void showLeaderboard(const std::string&) override {}
    void showAchievements() override {}
    void resetAchievements() override {}
    // Empty, in keeping with signedIn(), so callers must not take the alias as a name to show.
    std::string alias() override { return {}; }
    std::string playerId() override { return {}; }
    bool underage() override { return false; }
};

} // namespace phone::desktop
