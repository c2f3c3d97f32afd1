/*
 * Defines the contract between a caller and a platform's game service. Requests return nothing, so
 * their outcome can only come back as an event of one of the types below, while the state queries
 * answer directly with a value. Listeners therefore have to be added before the request whose
 * outcome they await.
 */
#pragma once
// The game service: the signed-in player, one leaderboard and achievements. Its notices carry the
// message (data), the error code (code), the achievement or score (subject) and the category.

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

#include <string>
#include <string_view>

namespace runtime::display {
// Declared only, since a pointer is all create() needs; an implementation that uses the stage must
// include its header.
class Stage;
}

namespace phone {

class GameService : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view AUTH_SUCCEEDED = "authSucceeded";
    static constexpr std::string_view AUTH_FAILED = "authFailed";
    static constexpr std::string_view ACHIEVEMENTS_OPENED = "achievementsOpened";
    static constexpr std::string_view LEADERBOARD_OPENED = "leaderboardOpened";
    static constexpr std::string_view ACHIEVEMENTS_CLOSED = "achievementsClosed";
    static constexpr std::string_view LEADERBOARD_CLOSED = "leaderboardClosed";
    // Reports and resets have a type for success and another for failure; the opened and closed
    // views have no failure type.
    static constexpr std::string_view ACHIEVEMENT_REPORTED = "achievementReported";
    static constexpr std::string_view ACHIEVEMENT_FAILED = "achievementFailed";
    static constexpr std::string_view SCORE_REPORTED = "scoreReported";
    static constexpr std::string_view SCORE_FAILED = "scoreFailed";
    static constexpr std::string_view RESET = "reset";
    static constexpr std::string_view RESET_FAILED = "resetFailed";

    virtual bool isSupported() = 0;
    virtual void create(runtime::display::Stage* stage) = 0;
    virtual bool isAvailable() = 0;
    virtual void signIn() = 0;
    virtual bool signedIn() = 0;
    virtual void showSignInView() = 0;
    // The score comes as a runtime Value, not a number, so an implementation has to convert it
    // itself.
    virtual void reportScore(const runtime::core::Value& score, const std::string& category) = 0;
    virtual void reportAchievement(const std::string& id, double percent) = 0;
    virtual void showLeaderboard(const std::string& category) = 0;
    virtual void showAchievements() = 0;
    virtual void resetAchievements() = 0;
    virtual std::string alias() = 0;
    virtual std::string playerId() = 0;
    virtual bool underage() = 0;
};

} // namespace phone
