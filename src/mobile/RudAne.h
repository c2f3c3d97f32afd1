#pragma once
// The one face through which the escape game reaches the phone's services: platform tests, the debug log
// with its overlay, adverts, the rating prompt, language, dialogs, notifications, sharing and the game
// service. Each service works in a file of its own; this class holds their shared state. No failure of a
// phone service reaches the caller: it is logged and the call returns.

#include "phone/AdManager.h"
#include "phone/AdMob.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::display {
class BitmapData;
class DisplayObject;
class InteractiveObject;
class Stage;
} // namespace runtime::display

namespace mobile {

class AdMobAdverts;
class GameCenter;
class LocalNotification;
class LogOverlay;
class MixedAdverts;
class NativeDialogs;
class NativeShare;
class RatingService;
class SaveImageButton;
class VideoAdverts;

class RudAne : public runtime::core::Object {
public:
    // The one instance, made on first use.
    static RudAne& getIns();

    // Throws "RudAne ins exists already" when an instance was made before.
    RudAne();
    ~RudAne() override;

    // ---- platform, display and log ----
    // The stage of the process-wide reference (the current stage of the runtime).
    runtime::display::Stage* getStage() const;
    bool isIOS() const;
    bool isAndroid() const;
    bool isWindows() const;
    // One flag for the class; each read and write writes a trace line.
    static bool isForAmazon();
    static void isForAmazon(bool value);
    void setFullScreen();
    bool keepAwake() const { return false; }
    // "best", "high", "medium" or "low", compared exactly; anything else changes nothing.
    void setDisplayQuality(std::string_view quality = "best");
    void createLogUI(unsigned fontSize = 30, int y = 10, runtime::display::Stage* stage = nullptr);
    // A trace line, and the overlay's text.
    void log(const runtime::core::Value& value);
    // The overlay text field, on screen or not.
    runtime::display::DisplayObject& logField() const;

    // ---- language ----
    // The language the player chose in the game; none until chosen.
    std::optional<std::string> SpecifiedLanguage;
    std::string getSysLang(bool dazhonghua = false) const;

    // ---- video adverts ----
    void initUnityAds(const std::string& androidGameId, const std::string& iosGameId);
    void showUnityAdVideo(unsigned frequency = 1);
    void showUnityRewardVideo();
    void showUnityAdBanner(unsigned position = 1);
    void hideUnityAdBanner();
    // The advert call counter, shared by video and interstitial requests.
    std::uint32_t interAd_show_count = 0;

    // ---- rating prompt ----
    void RateBox(const std::string& storeId, unsigned launches = 3);
    void showRatingDialog();
    void showRatingsPageNow();
    void incrementEventCounter();
    void showInfo();
    void enableInlineStoreView();
    void disableInlineStoreView();

    // ---- mixed banner and interstitial adverts ----
    void initAds(const std::string& category = "kids", std::string_view quality = "high", int bannerPosition = 1);
    // Throws std::invalid_argument for a date out of range (the defaults are).
    void show_ad_at(double year = 2014, double month = 1, double day = 1);
    void AutoToggleBanner(int intervalSeconds = 30);
    void restore_Banner();
    void test();
    void hide_Banner(runtime::core::Event* event = nullptr);
    void initInmobi(const std::string& appKey = {}, std::string_view quality = "best");
    std::optional<std::string> _appType;
    std::string admobBannerID;
    std::string admobInterID;
    std::string inmobiID;
    int admobShowRate = 0;
    int inmobiShowRate = 0;
    // Shared with showAdmobBanner, which writes AdMob's own codes into it.
    int bannerPosition = static_cast<int>(phone::AdManager::Position::TopLeft);
    unsigned banner_auto_close_time = 15;
    bool _delay_AD = false;
    int bannerToggle = 0;

    // ---- AdMob ----
    void initAdmobANE(const std::string& appId, const std::string& interstitialUnit = {},
        const std::string& rewardedUnit = {}, bool testMode = false);
    void showStartAuto();
    void showAdmobBanner(const std::string& unit, int position);
    void hideAdmobBanner();
    void restoreAdmobBanner();
    void showAdmobInter(unsigned frequency = 1);
    void showAdmobRewardedVideo();
    std::string _admobInterID;
    std::string _admobRewardID;
    std::string _bannerID;
    phone::AdMob::ExtraParam extraParam;

    // ---- more games ----
    // Each key defaults to its table's default key.
    void moreGames(const std::optional<std::string>& iosKey = std::nullopt,
        const std::optional<std::string>& androidKey = std::nullopt);

    // ---- game service ----
    void initGameCenter(const std::optional<std::string>& leaderboard = std::nullopt,
        const std::optional<std::string>& achievement = std::nullopt);
    void reportScore(const runtime::core::Value& score);
    void reportAchievement(const std::string& id);
    runtime::core::Ref<runtime::display::DisplayObject> getGamecenterBadge();
    void showLeaderboard();
    void showAchievements();
    void resetAchievements();
    std::optional<std::string> leaderboard_id;
    std::optional<std::string> achievement_id;

    // ---- dialogs ----
    void run_dialog_server();
    void invokeDialog(const std::string& title);
    void quitGameDialog();

    // ---- notification, share, picture button ----
    void sendLocalNotification(const std::string& title);
    void initNativeShare();
    void nativeShare(const std::optional<std::string>& simplified, const std::optional<std::string>& traditional,
        const std::optional<std::string>& english, const runtime::core::Ref<runtime::display::BitmapData>& picture,
        const std::string& link);
    runtime::core::Ref<runtime::display::DisplayObject> getSaveImgBtn();
    void enableSaveImage(const runtime::core::Ref<runtime::display::InteractiveObject>& target);
    void inputBitmapData(const runtime::core::Ref<runtime::display::BitmapData>& picture);
    void SaveImageToCameraRoll(runtime::core::Event* event = nullptr);

    // Runs a step of an operation; whatever it throws is logged, never passed on.
    void guarded(std::string_view operation, const std::function<void()>& step);

protected:
    void constructed() override;

private:
    runtime::core::Ref<LogOverlay> overlay_;
    runtime::core::Ref<VideoAdverts> video_;
    runtime::core::Ref<RatingService> rating_;
    runtime::core::Ref<MixedAdverts> mixed_;
    runtime::core::Ref<AdMobAdverts> admob_;
    runtime::core::Ref<GameCenter> gameCenter_;
    runtime::core::Ref<NativeDialogs> dialogs_;
    runtime::core::Ref<LocalNotification> notification_;
    runtime::core::Ref<NativeShare> share_;
    runtime::core::Ref<SaveImageButton> saveImage_;
};

} // namespace mobile
