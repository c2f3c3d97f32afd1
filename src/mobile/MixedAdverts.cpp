/*
 * Runs banners and interstitials of two advert networks for one game category. init() puts
 * built-in identifiers and weights into the wrapper and starts fetching a remote list; however the
 * fetch ends, setUpAdverts() follows and configures the manager from the wrapper's fields. Those
 * fields are the shared state, so gateUntil() has to run before that set-up to change the weights.
 * After set-up two timers in a row hide the first banner, while autoToggle() hides and restores it
 * on its own timer. initInmobiOnly() is a separate path with one network and no list.
 */
#include "mobile/MixedAdverts.h"

#include "mobile/AdIdList.h"
#include "mobile/PhoneSettings.h"
#include "mobile/RudAne.h"
#include "mobile/android/NE.h"
#include "phone/Extensions.h"
#include "phone/Notice.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/core/Timer.h"
#include "runtime/core/TimerEvent.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/URLLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace mobile {

namespace {

using phone::AdManager;
using runtime::core::convert::numberToString;

// Valid position codes run from 0 to 8; init() and position() both check against this.
constexpr int kPositions = 9;
constexpr int kFirstYear = 2016;
constexpr double kMonths = 12;
constexpr double kDays = 31;
constexpr double kMsPerSecond = 1000;
constexpr double kTwoDigits = 10;

void startOnce(double delayMs, runtime::core::Listener tick)
{
    // The count of 1 makes the timer fire a single time; autoToggle() leaves it out to get a
    // repeating one.
    auto timer = runtime::core::make<runtime::core::Timer>(delayMs, 1);
    timer->addEventListener(runtime::core::TimerEvent::TIMER, tick);
    timer->start();
}

// Digits of a day: the year, then month and day with a leading "0" below 10.
std::string dayDigits(double year, double month, double day)
{
    // 2016, 3 and 7 give "20160307". The padding keeps month and day two digits wide, so for
    // four-digit years comparing the results as numbers compares the dates.
    auto twoDigits = [](double value) { return (value < kTwoDigits ? "0" : "") + numberToString(value); };
    return numberToString(year) + twoDigits(month) + twoDigits(day);
}

} // namespace

bool MixedAdverts::known(std::string_view category)
{
    return std::find(std::begin(kCategories), std::end(kCategories), category) != std::end(kCategories);
}

void MixedAdverts::init(const std::string& category, std::string_view quality, int bannerPosition)
{
    ane_.setFullScreen();
    android::NE::getIns().init();
    // Must be set before the list arrives: listLoaded() uses it to choose which category to read.
    ane_._appType = category;
    // The built-in values are filled in only after this call, so the set-up that follows the fetch
    // must not run inside it. That is why the path without a server posts to the main queue.
    fetchList();
    ane_.setDisplayQuality(quality);
    const auto& units = PhoneSettings::current().adUnits;
    // Needs both an entry in the settings and one of the known categories. Otherwise the
    // identifiers stay as they were, while the weights below are set regardless.
    if (auto found = units.find(category); found != units.end() && known(category)) {
        ane_.admobBannerID = found->second.admobBanner;
        ane_.admobInterID = found->second.admobInters;
        ane_.inmobiID = found->second.inmobi;
    }
    ane_.admobShowRate = kAdMobWeight;
    ane_.inmobiShowRate = kInMobiWeight;
    // A code outside 0 to 8 leaves the wrapper's present position in place.
    if (bannerPosition >= 0 && bannerPosition < kPositions) {
        ane_.bannerPosition = bannerPosition;
    }
}

void MixedAdverts::fetchList()
{
    const std::string& server = PhoneSettings::current().adServer;
    if (server.empty()) {
        // No server is set: the built-in values serve, as after a failed fetch, and later than this call.
        runtime::core::MainQueue::instance().post([weak = weak_from_this(), this] {
            // The task may run after this object is gone, so the weak reference is tested before
            // any member is touched.
            if (!weak.expired()) {
                listFailed();
            }
        });
        return;
    }
    // Kept in a member because the load outlives this call. Another init() puts a new loader here,
    // while an older one may still report.
    loader_ = runtime::core::make<runtime::io::URLLoader>();
    loader_->addEventListener(runtime::core::Event::COMPLETE, {this, &MixedAdverts::listLoaded});
    loader_->addEventListener(runtime::io::ErrorEvent::IO_ERROR, {this, &MixedAdverts::listFailed});
    loader_->addEventListener(runtime::io::ErrorEvent::SECURITY_ERROR, {this, &MixedAdverts::listFailed});
    runtime::io::URLRequest request(server + std::string(AdIdList::kPath));
    request.timeoutMs = PhoneSettings::current().adServerTimeoutMs;
    request.maxBytes = kMaxListBytes; // a server that answers without end is cut off, not buffered
    loader_->load(request);
}

void MixedAdverts::listFailed()
{
    // The common way out when there is no server, when the load fails and when the list cannot be
    // read; the adverts are then set up with the values already in the wrapper.
    ane_.log("loadXMLErrorHandler...");
    setUpAdverts();
}

void MixedAdverts::listLoaded(runtime::core::Event& event)
{
    ane_.log("AdIDsXmlLoaded...");
    // The loader that finished, which need not be the last one started.
    const auto* loader = dynamic_cast<runtime::io::URLLoader*>(event.target());
    const std::string text = loader != nullptr ? loader->text() : std::string();
    // An empty answer skips the list but still goes on to the set-up with the present values.
    if (!text.empty()) {
        AdIdList list;
        try {
            list = AdIdList::read(text, ane_._appType.value_or(""));
        } catch (const std::exception& error) {
            // A list that cannot be read counts as no list: the built-in values serve.
            ane_.log(fmt::format("advert list unreadable: {}", error.what()));
            listFailed();
            return;
        }
        // For an unknown category the list is read but not applied, which matches init(), where
        // such a category gets no built-in identifiers.
        if (ane_._appType && known(*ane_._appType)) {
            ane_.admobBannerID = list.admobBanner;
            ane_.admobInterID = list.admobInters;
            ane_.inmobiID = list.inmobi;
            ane_.admobShowRate = list.admobShowRate;
            ane_.inmobiShowRate = list.inmobiShowRate;
        }
        runtime::core::trace(fmt::format("{},{},{},{},{}", ane_.admobBannerID, ane_.admobInterID, ane_.inmobiID,
            ane_.admobShowRate, ane_.inmobiShowRate));
    }
    const std::string& reference = PhoneSettings::current().inmobiReferenceKey;
    // The comparison is only traced; no later step depends on it.
    runtime::core::trace(fmt::format("equal?{},{}",
        runtime::core::convert::looseEquals(runtime::core::Value(ane_.inmobiID), runtime::core::Value(reference)),
        ane_.inmobiID == reference));
    setUpAdverts();
}

void MixedAdverts::setUpAdverts()
{
    ane_.guarded("advert set-up", [this] { setUpNow(); });
}

void MixedAdverts::setUpNow()
{
    // Started ahead of the Windows return, so the hide call comes there too, although no network
    // is configured.
    startOnce(kBannerWaitMs, {this, &MixedAdverts::bannerWaitOver});
    runtime::core::trace(fmt::format("admobBannerID,admobInterID,inmobiID,admobShowRate,inmobiShowRate{},{},{},{},{}",
        ane_.admobBannerID, ane_.admobInterID, ane_.inmobiID, ane_.admobShowRate, ane_.inmobiShowRate));
    if (ane_.isWindows()) {
        return;
    }
    ane_.log("showadAfterCheckingXML...");
    // The gate does not stop adverts, it shifts the weights: whatever the built-in values or the
    // list gave, such as 30 to 70, becomes 999 to 1.
    if (ane_._delay_AD) {
        ane_.admobShowRate = kGatedAdMobWeight;
        ane_.inmobiShowRate = kGatedInMobiWeight;
    }
    auto& manager = *phone::Extensions::installed().adManager;
    // AdMob takes separate banner and interstitial identifiers, InMobi a single one; the empty
    // slots belong to the other network's form.
    manager.configure({
        {AdManager::Network::AdMob, ane_.admobBannerID, ane_.admobInterID, {}, ane_.admobShowRate, kAdMobExtra},
        {AdManager::Network::InMobi, {}, {}, ane_.inmobiID, ane_.inmobiShowRate, 0},
    });
    subscribe(manager);
    manager.showBanner(AdManager::BannerSize::Smart, position());
    manager.showBanner(AdManager::BannerSize::MediumRectangle, position());
    ane_.log("show banner");
}

void MixedAdverts::subscribe(AdManager& manager)
{
    manager.addEventListener(AdManager::BANNER_FAILED, {this, &MixedAdverts::failed});
    manager.addEventListener(AdManager::INTERSTITIAL_FAILED, {this, &MixedAdverts::failed});
    manager.addEventListener(AdManager::INTERSTITIAL_LOADED, {this, &MixedAdverts::interstitialLoaded});
}

void MixedAdverts::failed(runtime::core::Event& notice)
{
    ane_.log("load ad failed " + notice.type() + "  with event data:" + phone::Notice::of(notice).data);
}

void MixedAdverts::interstitialLoaded(runtime::core::Event& notice)
{
    ane_.log("load ad success" + notice.type());
    // Asked for as soon as one has loaded, so the interstitial's timing follows the network and
    // not a request from the game.
    ane_.guarded("interstitial", [] { phone::Extensions::installed().adManager->showInterstitialOrLoad(); });
}

void MixedAdverts::bannerWaitOver()
{
    // This second wait starts when the first 3000 ms are over: a banner_auto_close_time of 10
    // hides the banner about 13 seconds after set-up. The field is read only now, so a change made
    // during the first wait still counts.
    startOnce(
        ane_.banner_auto_close_time * kMsPerSecond, {this, [this](runtime::core::Event&) { ane_.hide_Banner(); }});
}

AdManager::Position MixedAdverts::position() const
{
    // Checked again because the wrapper's field can hold a value that init() did not check. A code
    // of 12 becomes 0, while 8 is kept, so the cast stays in range.
    const int code = ane_.bannerPosition >= 0 && ane_.bannerPosition < kPositions ? ane_.bannerPosition : 0;
    return static_cast<AdManager::Position>(code);
}

void MixedAdverts::gateUntil(double year, double month, double day)
{
    // Happens before the checks, so it takes effect even when the date is rejected.
    ane_.setFullScreen();
    if (year < kFirstYear) {
        throw std::invalid_argument("现在已经是2016年了 (#‵′)凸");
    }
    if (month < 1 || month > kMonths) {
        throw std::invalid_argument("月份哪能小于1或者大于12？耍我呢？(#‵′)凸");
    }
    // The day is not checked against the month: 31 February passes and compares as 20160231, after
    // 29 February and before 1 March.
    if (day < 1 || day > kDays) {
        throw std::invalid_argument("日期哪能小于1或者大于31？(#‵′)凸");
    }
    const std::string given = dayDigits(year, month, day);
    const std::time_t now = static_cast<std::time_t>(runtime::core::Clock::wallSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 116 and 2 stand for March 2016. The date is
    // the device's local one, so the gate ends at local midnight.
    const std::string today = dayDigits(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    runtime::core::trace(given);
    runtime::core::trace(today);
    const double todayNumber = runtime::core::convert::toNumber(today);
    const double givenNumber = runtime::core::convert::toNumber(given);
    // Strictly earlier: for a given 20160307 the flag is set on 20160306 but not on the 7th
    // itself. The flag is not cleared here.
    if (todayNumber < givenNumber) {
        runtime::core::trace(numberToString(todayNumber) + " < " + numberToString(givenNumber));
        ane_._delay_AD = true;
    }
}

void MixedAdverts::autoToggle(int intervalSeconds)
{
    // Each call starts another repeating timer, and all of them advance the one counter in the
    // wrapper.
    auto timer = runtime::core::make<runtime::core::Timer>(intervalSeconds * kMsPerSecond);
    timer->addEventListener(runtime::core::TimerEvent::TIMER, {this, &MixedAdverts::toggleTick});
    timer->start();
}

void MixedAdverts::toggleTick()
{
    // From 0, the first tick counts to 1 and hides the banner; the second reaches 2, resets the
    // counter and restores it. With an interval of 30 that is hidden at 30 seconds and back at 60.
    ++ane_.bannerToggle;
    if (ane_.bannerToggle == kToggleShowTick) {
        ane_.bannerToggle = 0;
        ane_.restore_Banner();
    } else {
        ane_.hide_Banner();
    }
}

void MixedAdverts::restoreBanner()
{
    phone::Extensions::installed().adManager->showBanner(AdManager::BannerSize::Smart, position());
}

void MixedAdverts::hideBanner() { phone::Extensions::installed().adManager->hideBanner(); }

void MixedAdverts::initInmobiOnly(const std::string& appKey, std::string_view quality)
{
    ane_.setFullScreen();
    ane_.setDisplayQuality(quality);
    ane_.inmobiShowRate = kInMobiAloneWeight;
    auto& manager = *phone::Extensions::installed().adManager;
    // The key goes straight to the manager, not through the wrapper's inmobiID. No banner is
    // requested and no hide timer started; the caller does that through restoreBanner().
    manager.configure({{AdManager::Network::InMobi, {}, {}, appKey, kInMobiAloneWeight, 0}});
    subscribe(manager);
    ane_.log("initInmobi ed");
}

} // namespace mobile
