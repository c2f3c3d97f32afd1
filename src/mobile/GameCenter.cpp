/*
 * Signs the player in to the iOS game service and passes scores, achievements and view requests on
 * to it. init() fills service_ only once support, creation and the OS-level check have all
 * succeeded, so the other methods test that pointer before they use the service. Apart from a
 * score, a request also needs a signed-in player. Outcomes come back later as events, which end as
 * log lines. The badge is built on first request, and its clicks go back through the wrapper,
 * which also holds the leaderboard and achievement identifiers.
 */
#include "mobile/GameCenter.h"

#include "mobile/RudAne.h"
#include "phone/Extensions.h"
#include "phone/Notice.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

#include <fmt/format.h>

namespace mobile {

using phone::GameService;

void GameCenter::init(const std::optional<std::string>& leaderboard, const std::optional<std::string>& achievement)
{
    if (!ane_.isIOS()) {
        return;
    }
    // Stored before the support checks, so the identifiers are set even when init() stops early;
    // badgeClicked() and reportScore() read them from the wrapper.
    ane_.leaderboard_id = leaderboard;
    ane_.achievement_id = achievement;
    auto service = phone::Extensions::installed().gameService;
    if (!service->isSupported()) {
        ane_.log("GameCenter is not supported on this platform.");
        return;
    }
    ane_.log("initializing GameCenter...");
    try {
        service->create(ane_.getStage());
    } catch (const std::exception& error) {
        ane_.log(std::string("ERROR:") + error.what());
        return;
    }
    ane_.log("GameCenter Initialized.");
    ane_.log("Checking os level support...");
    if (!service->isAvailable()) {
        ane_.log("this ios version doesn't have gameCenter.");
        return;
    }
    // Reached only past every early return, which is what lets a non-null service_ mean "usable".
    // It must be set before subscribe(), which works through it, and the listeners must be in
    // place before signIn() so that its outcome is heard.
    service_ = service;
    subscribe();
    ane_.log("try auth user.");
    // The result is not known here: it arrives as AUTH_SUCCEEDED or AUTH_FAILED. The two log lines
    // below are written whatever the outcome, so later calls ask signedIn() instead of relying on
    // init() having finished.
    service_->signIn();
    ane_.log("waiting for auth...");
    ane_.log("Game Center is ready.");
}

void GameCenter::subscribe()
{
    for (auto type : {GameService::AUTH_SUCCEEDED, GameService::AUTH_FAILED, GameService::ACHIEVEMENTS_OPENED,
             GameService::LEADERBOARD_OPENED, GameService::ACHIEVEMENTS_CLOSED, GameService::LEADERBOARD_CLOSED,
             GameService::ACHIEVEMENT_REPORTED, GameService::ACHIEVEMENT_FAILED, GameService::SCORE_REPORTED,
             GameService::SCORE_FAILED, GameService::RESET, GameService::RESET_FAILED}) {
        // One handler takes all these types and logNotice() tells them apart by name. A new type
        // needs an entry here and a branch there, since a type without a branch leaves no log
        // line.
        service_->addEventListener(type, {this, &GameCenter::notice});
    }
}

// A notice asks the service about its player, which may throw in turn.
void GameCenter::notice(runtime::core::Event& event)
{
    ane_.guarded("GameCenter notice", [&] { logNotice(event); });
}

void GameCenter::logNotice(runtime::core::Event& event)
{
    // What the notice's fields carry depends on the type: subject is the achievement or the score,
    // category goes with scores, and data holds the message of a failure.
    const auto& n = phone::Notice::of(event);
    const std::string& type = event.type();
    if (type == GameService::AUTH_SUCCEEDED) {
        ane_.log("Auth succeeded!");
        ane_.log(fmt::format(
            "auth player:{}={},underage?{}", service_->alias(), service_->playerId(), service_->underage()));
    } else if (type == GameService::AUTH_FAILED) {
        ane_.log("Auth failed:" + n.data);
    } else if (type == GameService::ACHIEVEMENTS_OPENED || type == GameService::LEADERBOARD_OPENED) {
        ane_.log("gamecenter view opened.");
    } else if (type == GameService::ACHIEVEMENTS_CLOSED || type == GameService::LEADERBOARD_CLOSED) {
        ane_.log("gamecenter view closed.");
    } else if (type == GameService::ACHIEVEMENT_REPORTED) {
        ane_.log("achievement report success:" + n.subject);
    } else if (type == GameService::ACHIEVEMENT_FAILED) {
        ane_.log("achievement report failed:msg=" + n.data + ",cd=" + n.code + ",ach=" + n.subject);
    } else if (type == GameService::SCORE_REPORTED) {
        ane_.log("score report success:" + n.subject + "/" + n.category);
    } else if (type == GameService::SCORE_FAILED) {
        ane_.log("score report failed:msg=" + n.data + ",cd=" + n.code + ",scr=" + n.subject + ",cat=" + n.category);
    } else if (type == GameService::RESET_FAILED) {
        ane_.log("failed to reset:" + n.data);
    }
}

bool GameCenter::signedIn()
{
    // The null test comes first, so this may be called before init() or after it stopped early;
    // that case counts as not signed in and is logged the same way.
    if (service() != nullptr && service_->signedIn()) {
        return true;
    }
    ane_.log("not logged in!");
    return false;
}

void GameCenter::reportScore(const runtime::core::Value& score)
{
    if (!ane_.isIOS() || service() == nullptr) {
        return;
    }
    // A missing sign-in does not hold the score back: the sign-in view is requested and the report
    // follows at once, without waiting for the player. Achievements are dropped in the same
    // situation.
    if (!signedIn()) {
        service_->showSignInView();
    }
    service_->reportScore(score, ane_.leaderboard_id.value_or(""));
    const std::string line = "################# GameCenter ################### Report Score- " + score.toString();
    runtime::core::trace(line);
    ane_.log(line);
}

void GameCenter::reportAchievement(const std::string& id)
{
    // signedIn() stands last because it writes to the log; off iOS or without a service the call
    // ends silently.
    if (ane_.isIOS() && service() != nullptr && signedIn()) {
        service_->reportAchievement(id, kComplete);
    }
}

runtime::core::Ref<runtime::display::DisplayObject> GameCenter::badge()
{
    runtime::core::trace("################# Got Gamecenter Badge ###################");
    // Built once and kept, so the scale and the click listener are applied a single time and later
    // calls return the same object.
    if (!badge_) {
        badge_ = runtime::clip::Library::shared()->create(kBadgeSymbol);
        if (!badge_) {
            // Without the authored art the badge is an empty sprite, so callers always get one.
            badge_ = runtime::core::make<runtime::display::Sprite>();
        }
        badge_->setScaleX(kBadgeScale);
        badge_->setScaleY(kBadgeScale);
        badge_->addEventListener(runtime::display::MouseEvent::CLICK, {this, &GameCenter::badgeClicked});
    }
    // Outside the block above, so it is applied again on each call. On Android the caller still
    // gets the badge, only hidden.
    badge_->setVisible(!ane_.isAndroid());
    runtime::core::trace(fmt::format("gamecenterMc.visible{}", badge_->visible()));
    return badge_;
}

void GameCenter::badgeClicked()
{
    const std::string line = "################# Show GameCenter ###################";
    runtime::core::trace(line);
    ane_.log(line);
    // The two tests are independent: with both identifiers set, one click asks for the leaderboard
    // and then for the achievements; with neither, it only logs.
    if (ane_.leaderboard_id) {
        ane_.showLeaderboard();
    }
    if (ane_.achievement_id) {
        ane_.showAchievements();
    }
}

void GameCenter::showLeaderboard()
{
    if (service() != nullptr && signedIn()) {
        service_->showLeaderboard(ane_.leaderboard_id.value_or(""));
    }
}

void GameCenter::showAchievements()
{
    ane_.log("showAchievements...");
    if (service() == nullptr || !signedIn()) {
        return;
    }
    ane_.log("showing achievements...");
    // An exception from opening the view ends here as a log line with its message and type, so it
    // does not reach the click handler or another caller.
    try {
        service_->showAchievements();
    } catch (const std::exception& error) {
        ane_.log(std::string("ERR showachievements:") + error.what() + "/" + typeid(error).name() + "/0");
    }
}

void GameCenter::resetAchievements()
{
    if (service() != nullptr && signedIn()) {
        // Success or failure is not returned; a failure comes back as RESET_FAILED and is logged
        // by logNotice().
        service_->resetAchievements();
    }
}

} // namespace mobile
