/*
 * Receives the game's calls to the phone services and hands each to the service object that does
 * the work. Most calls go through guarded(), which turns an exception into a log line; a few go
 * straight to the service. The services are made in constructed() and get a reference to this
 * object, through which they log, ask for the platform and share the public counters and
 * identifiers. They must therefore not be used before constructed() has run.
 */
#include "mobile/RudAne.h"

#include "event/Single.h"
#include "mobile/AdMobAdverts.h"
#include "mobile/GameCenter.h"
#include "mobile/LanguageFolding.h"
#include "mobile/LocalNotification.h"
#include "mobile/LogOverlay.h"
#include "mobile/MixedAdverts.h"
#include "mobile/MoreGames.h"
#include "mobile/NativeDialogs.h"
#include "mobile/NativeShare.h"
#include "mobile/RatingService.h"
#include "mobile/SaveImageButton.h"
#include "mobile/VideoAdverts.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace mobile {

namespace {

// Both flags belong to the process, not to an instance: claimed records that a RudAne was made,
// forAmazon is what the two isForAmazon() overloads read and write.
bool claimed = false;
bool forAmazon = false;

// Only the system's name is lowered, so the part must be given in lower case: "Windows 10" becomes
// "windows 10" and contains "win". The unsigned char parameter matters because std::tolower is
// undefined for negative values, which a plain char can hold.
bool osNameContains(std::string_view part)
{
    std::string name = runtime::host::Application::instance().osName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find(part) != std::string::npos;
}

} // namespace

RudAne& RudAne::getIns()
{
    // The first call makes the instance and the static reference keeps it for the rest of the run,
    // so callers may hold on to the returned reference.
    static const auto instance = runtime::core::make<RudAne>();
    return *instance;
}

// The claim covers direct construction as well as getIns(): once an instance was made directly,
// the first getIns() throws too.
RudAne::RudAne() { event::Single::claim(claimed, "RudAne"); }

// Defined here because the header only declares the service classes; destroying the Ref members
// needs their full definitions, which this file includes.
RudAne::~RudAne() = default;

void RudAne::constructed()
{
    Object::constructed();
    using runtime::core::make;
    // The overlay comes first because log() writes through it without a test; every service made
    // after it receives this object and may log.
    overlay_ = make<LogOverlay>();
    video_ = make<VideoAdverts>(*this);
    rating_ = make<RatingService>(*this);
    mixed_ = make<MixedAdverts>(*this);
    admob_ = make<AdMobAdverts>(*this);
    gameCenter_ = make<GameCenter>(*this);
    dialogs_ = make<NativeDialogs>(*this);
    notification_ = make<LocalNotification>(*this);
    share_ = make<NativeShare>(*this);
    saveImage_ = make<SaveImageButton>(*this);
}

// Runs the step at once, before returning, which is why the callers' lambdas may capture their
// parameters by reference. If the step of "showInfo" throws an exception whose what() is "no
// store", the log gets "showInfo failed: no store".
void RudAne::guarded(std::string_view operation, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        log(std::string(operation) + " failed: " + error.what());
    } catch (...) {
        log(std::string(operation) + " failed");
    }
}

// ---- platform, display and log ----

runtime::display::Stage* RudAne::getStage() const { return runtime::display::Stage::current(); }

// The three tests look for a part of the system's name, so "iPhone OS" matches here through "ip",
// and a name containing "Linux" counts as Android.
bool RudAne::isIOS() const { return osNameContains("ip"); }
bool RudAne::isAndroid() const { return osNameContains("linux"); }
bool RudAne::isWindows() const { return osNameContains("win"); }

bool RudAne::isForAmazon()
{
    runtime::core::trace(fmt::format("_isForAmazon{}", forAmazon));
    return forAmazon;
}

void RudAne::isForAmazon(bool value)
{
    forAmazon = value;
    runtime::core::trace(fmt::format("_isForAmazon{}", forAmazon));
}

void RudAne::setFullScreen()
{
    // On Windows the stage keeps its scale mode and orientation; elsewhere the call does nothing
    // while there is no stage.
    if (isWindows()) {
        return;
    }
    if (auto* stage = getStage()) {
        stage->setScaleMode(runtime::display::Stage::ScaleMode::ExactFit);
        stage->setAutoOrients(true);
    }
}

void RudAne::setDisplayQuality(std::string_view quality)
{
    using Quality = runtime::display::Stage::Quality;
    static constexpr std::pair<std::string_view, Quality> kQualities[] = {
        {"best", Quality::Best}, {"high", Quality::High}, {"medium", Quality::Medium}, {"low", Quality::Low}};
    auto* stage = getStage();
    // An unknown name matches no row and a missing stage blocks the match, so both leave the
    // quality as it is without an error.
    for (const auto& [name, value] : kQualities) {
        if (name == quality && stage != nullptr) {
            stage->setQuality(value);
        }
    }
}

void RudAne::createLogUI(unsigned fontSize, int y, runtime::display::Stage* stage)
{
    // A null stage stands for the current one; if that is missing too, the overlay is not put on
    // screen.
    if (stage == nullptr) {
        stage = getStage();
    }
    if (stage != nullptr) {
        overlay_->show(fontSize, y, *stage);
    }
}

// Takes any Value and converts it to text, so callers can log numbers directly, as VideoAdverts
// does with its call number.
void RudAne::log(const runtime::core::Value& value) { overlay_->write(runtime::core::convert::toString(value)); }

runtime::display::DisplayObject& RudAne::logField() const { return overlay_->field(); }

// ---- language ----

std::string RudAne::getSysLang(bool dazhonghua) const
{
    // The player's choice goes before the device's language. Even an empty string counts as
    // chosen; only an unset optional asks the device, and it does so anew at each call.
    const std::string code = SpecifiedLanguage ? *SpecifiedLanguage : runtime::host::Application::instance().language();
    runtime::core::trace(dazhonghua ? "开始执行大中华" : "不执行大中华");
    return LanguageFolding::fold(code, dazhonghua);
}

// ---- the services ----

void RudAne::initUnityAds(const std::string& androidGameId, const std::string& iosGameId)
{
    guarded("initUnityAds", [&] { video_->init(androidGameId, iosGameId); });
}
void RudAne::showUnityAdVideo(unsigned frequency)
{
    guarded("showUnityAdVideo", [&] { video_->showVideo(frequency); });
}
void RudAne::showUnityRewardVideo()
{
    guarded("showUnityRewardVideo", [&] { video_->showRewarded(); });
}
void RudAne::showUnityAdBanner(unsigned position)
{
    guarded("showUnityAdBanner", [&] { video_->showBanner(position); });
}
void RudAne::hideUnityAdBanner()
{
    guarded("hideUnityAdBanner", [&] { video_->hideBanner(); });
}

// The launch count goes to the prompt unchanged, together with the texts that RatingService picks.
// Until this call has succeeded, the other rating operations find no prompt and show nothing.
void RudAne::RateBox(const std::string& storeId, unsigned launches)
{
    guarded("RateBox", [&] { rating_->setUp(storeId, launches); });
}
void RudAne::showRatingDialog()
{
    guarded("showRatingDialog", [&] { rating_->showDialog(); });
}
void RudAne::showRatingsPageNow()
{
    guarded("showRatingsPageNow", [&] { rating_->showPageNow(); });
}
void RudAne::incrementEventCounter()
{
    guarded("incrementEventCounter", [&] { rating_->countEvent(); });
}
void RudAne::showInfo()
{
    guarded("showInfo", [&] { rating_->showInfo(); });
}
void RudAne::enableInlineStoreView()
{
    guarded("enableInlineStoreView", [&] { rating_->inlineStoreView(true); });
}
void RudAne::disableInlineStoreView()
{
    guarded("disableInlineStoreView", [&] { rating_->inlineStoreView(false); });
}

void RudAne::initAds(const std::string& category, std::string_view quality, int position)
{
    guarded("initAds", [&] { mixed_->init(category, quality, position); });
}
// Stays outside guarded() on purpose of its contract: the exception for a date out of range has to
// reach the caller, where guarded() would only log it.
void RudAne::show_ad_at(double year, double month, double day) { mixed_->gateUntil(year, month, day); }
void RudAne::AutoToggleBanner(int intervalSeconds)
{
    guarded("AutoToggleBanner", [&] { mixed_->autoToggle(intervalSeconds); });
}
void RudAne::restore_Banner()
{
    guarded("restore_Banner", [&] { mixed_->restoreBanner(); });
}
// Another name for restore_Banner(), with the same effect on the real banner.
void RudAne::test() { restore_Banner(); }
// The event is ignored; the parameter lets the method be called from an event listener as well as
// directly.
void RudAne::hide_Banner(runtime::core::Event*)
{
    guarded("hide_Banner", [&] { mixed_->hideBanner(); });
}
void RudAne::initInmobi(const std::string& appKey, std::string_view quality)
{
    guarded("initInmobi", [&] { mixed_->initInmobiOnly(appKey, quality); });
}

void RudAne::initAdmobANE(
    const std::string& appId, const std::string& interstitialUnit, const std::string& rewardedUnit, bool testMode)
{
    guarded("initAdmobANE", [&] { admob_->init(appId, interstitialUnit, rewardedUnit, testMode); });
}
// Asks for an interstitial to be loaded; the request to show one is showAdmobInter().
void RudAne::showStartAuto()
{
    guarded("showStartAuto", [&] { admob_->loadInterstitial(); });
}
void RudAne::showAdmobBanner(const std::string& unit, int position)
{
    guarded("showAdmobBanner", [&] { admob_->showBanner(unit, position); });
}
void RudAne::hideAdmobBanner()
{
    guarded("hideAdmobBanner", [&] { admob_->hideBanner(); });
}
void RudAne::restoreAdmobBanner()
{
    guarded("restoreAdmobBanner", [&] { admob_->restoreBanner(); });
}
void RudAne::showAdmobInter(unsigned frequency)
{
    guarded("showAdmobInter", [&] { admob_->showInterstitial(frequency); });
}
void RudAne::showAdmobRewardedVideo()
{
    guarded("showAdmobRewardedVideo", [&] { admob_->showRewarded(); });
}

// Uses no service object: MoreGames works through a static function and gets this object as an
// argument. An unset key is passed on unset, so the default is chosen there.
void RudAne::moreGames(const std::optional<std::string>& iosKey, const std::optional<std::string>& androidKey)
{
    guarded("moreGames", [&] { MoreGames::open(*this, iosKey, androidKey); });
}

void RudAne::initGameCenter(
    const std::optional<std::string>& leaderboard, const std::optional<std::string>& achievement)
{
    guarded("initGameCenter", [&] { gameCenter_->init(leaderboard, achievement); });
}
void RudAne::reportScore(const runtime::core::Value& score)
{
    guarded("reportScore", [&] { gameCenter_->reportScore(score); });
}
void RudAne::reportAchievement(const std::string& id)
{
    guarded("reportAchievement", [&] { gameCenter_->reportAchievement(id); });
}
// guarded() takes a step without a result, so getters such as this one call their service
// directly.
runtime::core::Ref<runtime::display::DisplayObject> RudAne::getGamecenterBadge() { return gameCenter_->badge(); }
void RudAne::showLeaderboard()
{
    guarded("showLeaderboard", [&] { gameCenter_->showLeaderboard(); });
}
void RudAne::showAchievements()
{
    guarded("showAchievements", [&] { gameCenter_->showAchievements(); });
}
void RudAne::resetAchievements()
{
    guarded("resetAchievements", [&] { gameCenter_->resetAchievements(); });
}

void RudAne::run_dialog_server()
{
    guarded("run_dialog_server", [&] { dialogs_->report(); });
}
void RudAne::invokeDialog(const std::string& title)
{
    guarded("invokeDialog", [&] { dialogs_->message(title); });
}
void RudAne::quitGameDialog()
{
    guarded("quitGameDialog", [&] { dialogs_->confirmQuit(); });
}

void RudAne::sendLocalNotification(const std::string& title)
{
    guarded("sendLocalNotification", [&] { notification_->send(title); });
}
void RudAne::initNativeShare()
{
    guarded("initNativeShare", [&] { share_->init(); });
}
// The three texts are passed on as they are, unset ones included; choosing among them is left to
// NativeShare.
void RudAne::nativeShare(const std::optional<std::string>& simplified, const std::optional<std::string>& traditional,
    const std::optional<std::string>& english, const runtime::core::Ref<runtime::display::BitmapData>& picture,
    const std::string& link)
{
    guarded("nativeShare", [&] { share_->share(simplified, traditional, english, picture, link); });
}
runtime::core::Ref<runtime::display::DisplayObject> RudAne::getSaveImgBtn() { return saveImage_->button(); }
// The picture button's calls below go to the service without guarded(), so an exception from them
// would pass to the caller.
void RudAne::enableSaveImage(const runtime::core::Ref<runtime::display::InteractiveObject>& target)
{
    saveImage_->enable(target);
}
void RudAne::inputBitmapData(const runtime::core::Ref<runtime::display::BitmapData>& picture)
{
    saveImage_->store(picture);
}
// Both a click on the button and a direct call end here. The event is not used, and save() is
// static, so it needs neither the button nor a stored picture.
void RudAne::SaveImageToCameraRoll(runtime::core::Event*) { SaveImageButton::save(); }

} // namespace mobile
