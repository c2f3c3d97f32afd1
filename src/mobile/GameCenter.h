#pragma once
// The game service on iOS: sign-in at start-up, scores to one leaderboard, achievements at 100 %, and a
// badge button that opens the leaderboard and the achievements view. Everything is logged; callers hear
// nothing back.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <optional>
#include <string>

namespace runtime::display {
class DisplayObject;
}
namespace phone {
class GameService;
}

namespace mobile {

class RudAne;

class GameCenter : public runtime::core::Object {
public:
    static constexpr const char* kBadgeSymbol = "GamecenterMc";
    static constexpr double kBadgeScale = 0.8;
    static constexpr double kComplete = 100;

    explicit GameCenter(RudAne& ane)
        : ane_(ane)
    {
    }

    void init(const std::optional<std::string>& leaderboard, const std::optional<std::string>& achievement);
    void reportScore(const runtime::core::Value& score);
    void reportAchievement(const std::string& id);
    runtime::core::Ref<runtime::display::DisplayObject> badge();
    void showLeaderboard();
    void showAchievements();
    void resetAchievements();

private:
    // The service once init() made it; null off iOS or when init() stopped early.
    phone::GameService* service() const { return service_.get(); }
    // True when the player is signed in; logs "not logged in!" otherwise.
    bool signedIn();
    void subscribe();
    void badgeClicked();
    void notice(runtime::core::Event& notice);
    void logNotice(runtime::core::Event& notice);

    RudAne& ane_;
    runtime::core::Ref<phone::GameService> service_;
    runtime::core::Ref<runtime::display::DisplayObject> badge_;
};

} // namespace mobile
