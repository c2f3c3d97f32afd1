/*
 * Follows the mixed adverts from start-up to display, with a loopback HTTP server supplying the
 * remote list. startWith sets the server's answer, calls initAds and advances the host; the
 * wrapper then takes its ids and weights from the list or keeps the built-in ones, and configures
 * the manager with them. Tests read the outcome from the wrapper's fields, the manager's entries
 * and recorded calls, and the trace. Later steps, such as hiding or toggling a banner, depend on
 * timers and so on how far the host is advanced.
 */
#include "mobile/android/NE.h"
#include "mobile/support/WrapperFixture.h"
#include "phone/AdManager.h"
#include "runtime/io/LoopbackHttpServer.h"

namespace mobile_test {
namespace {

using phone::AdManager;
using Response = testing_support::LoopbackHttpServer::Response;

constexpr const char* kListPath = "/AdIDs/AdIDs.xml";
// Long enough for any fetch on loopback to be done.
constexpr std::int64_t kSettleMs = 50;
constexpr std::int64_t kBannerTimeMs = 18000;

// The puzzle element comes first and has its own banner, so a reader that took the first banner it
// met would give "pb" and fail.
std::string list(const std::string& kids)
{
    return "<AdIDs><puzzle><admob><banner>pb</banner></admob></puzzle><kids>" + kids + "</kids></AdIDs>";
}
const std::string kFullKids = "<admob><banner>rb</banner><inters>ri</inters><showRate>20</showRate></admob>"
                              "<inmobi><inters>rk</inters><showRate>80</showRate></inmobi>";

struct Values {
    std::string banner, inters, inmobi;
    int admobRate, inmobiRate;
    bool operator==(const Values&) const = default;
};
// Lets a failed comparison print the values, in the order the wrapper's own trace uses, such as
// rb,ri,rk,20,80.
std::ostream& operator<<(std::ostream& out, const Values& v)
{
    return out << v.banner << "," << v.inters << "," << v.inmobi << "," << v.admobRate << "," << v.inmobiRate;
}

// The ids repeat what SetUp puts into the settings for "kids"; the weights 30 and 70 are not set
// there and come from the wrapper.
const Values kBuiltIn{"kb", "ki", "kkey", 30, 70};

class MixedAdvertsTest : public WrapperFixture {
protected:
    static constexpr int kShortTimeoutMs = 300;

    void SetUp() override
    {
        // The settings are filled before the base SetUp runs. A test that changes them afterwards
        // has to hand them over again with useSettings.
        settings.adServer = server.url("");
        settings.adServerTimeoutMs = kShortTimeoutMs;
        settings.adUnits["kids"] = {"kb", "ki", "kkey"};
        settings.inmobiReferenceKey = "rk";
        WrapperFixture::SetUp();
    }
    Values values() const
    {
        return {ane().admobBannerID, ane().admobInterID, ane().inmobiID, ane().admobShowRate, ane().inmobiShowRate};
    }
    // Starts up with the list the server answers, and lets the fetch end.
    void startWith(const Response& answer, const std::string& category = "kids")
    {
        server.route(kListPath, answer);
        // Trace and calls are emptied so that a test starting several times judges each start
        // alone.
        lines.clear();
        manager->calls.list.clear();
        ane().initAds(category);
        host->advance(kSettleMs);
    }

    testing_support::LoopbackHttpServer server;
};

TEST_F(MixedAdvertsTest, TheRemoteListReplacesTheBuiltInValuesAndTheAdvertsStart)
{
    startWith(Response::page(list(kFullKids)));
    EXPECT_EQ(values(), (Values{"rb", "ri", "rk", 20, 80}));
    EXPECT_TRUE(mobile::android::NE::getIns().started());
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].path, kListPath);
    ASSERT_EQ(manager->entries.size(), 2U);
    EXPECT_EQ(manager->entries[0].network, AdManager::Network::AdMob);
    EXPECT_EQ(manager->entries[0].bannerUnit, "rb");
    EXPECT_EQ(manager->entries[0].weight, 20);
    EXPECT_EQ(manager->entries[0].extra, 5);
    EXPECT_EQ(manager->entries[1].appKey, "rk");
    EXPECT_EQ(manager->entries[1].weight, 80);
    // One start shows two banners, a smart one and a rectangle, and only after the manager is
    // configured.
    EXPECT_EQ(
        manager->calls.list, (std::vector<std::string>{"configure", "showBanner smart 1", "showBanner rectangle 1"}));
    for (auto line :
        {"AdIDsXmlLoaded...", "rb,ri,rk,20,80", "equal?true,true", "showadAfterCheckingXML...", "show banner"}) {
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(MixedAdvertsTest, WhatEachListGives)
{
    struct Case {
        const char* why;
        Response answer;
        Values expected;
    };
    // A list that parses replaces everything, so what it lacks becomes empty or 0 instead of
    // staying built-in: 45.9 is cut to 45 and "many" gives 0. An empty, broken or failed answer
    // leaves the built-in values. The stalled answer waits 300 * 4 = 1200 ms, well past the 300 ms
    // timeout.
    const Case cases[] = {
        {"an empty list", Response::page(""), kBuiltIn},
        {"no inmobi element",
            Response::page(list("<admob><banner>rb</banner><inters>ri</inters><showRate>20</showRate></admob>")),
            {"rb", "ri", "", 20, 0}},
        {"weights cut or not numbers",
            Response::page(list("<admob><showRate>45.9</showRate></admob><inmobi><showRate>many</showRate></inmobi>")),
            {"", "", "", 45, 0}},
        {"no element of the category", Response::page("<AdIDs><girls/></AdIDs>"), {"", "", "", 0, 0}},
        {"a list that is not XML", Response::page("<AdIDs><kids><admob>"), kBuiltIn},
        {"a server error", Response::page("gone", 404), kBuiltIn},
        {"a server that never answers", Response::page(list(kFullKids)).stalled(kShortTimeoutMs * 4), kBuiltIn},
        {"a server that cuts the answer short", Response::page(list(kFullKids)).cut(), kBuiltIn},
    };
    // The same wrapper goes through all the cases. After the case that empties every value, the
    // next one expects the built-in values again, so initAds must restore them before it fetches.
    for (const auto& c : cases) {
        startWith(c.answer);
        EXPECT_EQ(values(), c.expected) << c.why;
        // The adverts start whatever came of the list.
        EXPECT_TRUE(logged("show banner")) << c.why;
        // Exactly one set-up per start: a failed fetch must neither skip it nor cause a second
        // one.
        EXPECT_EQ(manager->calls.count("configure"), 1U) << c.why;
    }
    EXPECT_EQ(host->errors(), 0U);
}

TEST_F(MixedAdvertsTest, FailedFetchesAreLogged)
{
    startWith(Response::page("gone", 500));
    EXPECT_TRUE(logged("loadXMLErrorHandler..."));
    EXPECT_FALSE(logged("AdIDsXmlLoaded..."));
}

TEST_F(MixedAdvertsTest, WithoutAServerNoConnectionIsOpened)
{
    settings.adServer.clear();
    // SetUp has already passed on settings with the server's address, so the cleared address
    // counts only once they are passed on again.
    useSettings(settings);
    startWith(Response::page(list(kFullKids)));
    // startWith still gave the server a full list to answer with, so the built-in values below
    // show that it was not asked.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(values(), kBuiltIn);
    EXPECT_TRUE(logged("loadXMLErrorHandler..."));
    EXPECT_TRUE(logged("show banner"));
}

TEST_F(MixedAdvertsTest, TheStartUpBannerHidesAfterEighteenSeconds)
{
    startWith(Response::page(list(kFullKids)));
    // startWith has already used 50 ms, so this stops at 50 + 17850 = 17900 ms, just before the
    // banner's time. The next 200 ms reach 18100 and cross it.
    host->advance(kBannerTimeMs - kSettleMs - 100);
    EXPECT_FALSE(manager->calls.has("hideBanner"));
    host->advance(200);
    EXPECT_EQ(manager->calls.count("hideBanner"), 1U);
}

TEST_F(MixedAdvertsTest, OnWindowsNoAdvertsButTheHideTimersStillRun)
{
    useSystem(kWindows, "en");
    startWith(Response::page(list(kFullKids)));
    EXPECT_FALSE(manager->calls.has("configure"));
    EXPECT_FALSE(logged("show banner"));
    host->advance(kBannerTimeMs);
    // The banner was never shown, yet its timer still sends the hide.
    EXPECT_EQ(manager->calls.list, (std::vector<std::string>{"hideBanner"}));
}

TEST_F(MixedAdvertsTest, TheDateGateGivesAdMobTheWeight)
{
    // A date still to come sets the delay flag, and the weights become 999 and 1 whatever the list
    // says, here 20 and 80.
    ane().show_ad_at(2999, 12, 31);
    EXPECT_TRUE(ane()._delay_AD);
    startWith(Response::page(list(kFullKids)));
    EXPECT_EQ(manager->entries[0].weight, 999);
    EXPECT_EQ(manager->entries[1].weight, 1);
}

TEST_F(MixedAdvertsTest, DateGateChecksItsValuesInTurn)
{
    struct Case {
        double year, month, day;
        const char* error;
    };
    // Year is checked first, then month, then day. 2016-13-40 is wrong in both month and day and
    // must report the month.
    const Case cases[] = {
        {2014, 1, 1, "现在已经是2016年了 (#‵′)凸"},
        {2016, 0, 1, "月份哪能小于1或者大于12？耍我呢？(#‵′)凸"},
        {2016, 13, 40, "月份哪能小于1或者大于12？耍我呢？(#‵′)凸"},
        {2016, 2, 0, "日期哪能小于1或者大于31？(#‵′)凸"},
        {2016, 2, 32, "日期哪能小于1或者大于31？(#‵′)凸"},
    };
    for (const auto& c : cases) {
        try {
            ane().show_ad_at(c.year, c.month, c.day);
            ADD_FAILURE() << "no error for " << c.year << "-" << c.month << "-" << c.day;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    EXPECT_THROW(ane().show_ad_at(), std::invalid_argument);
    // A day no calendar holds passes, and as a past day sets no gate.
    ane().show_ad_at(2016, 2, 30);
    // The trace joins year, month and day as 2016, 02 and 30. Only the ranges are checked, so day
    // 30 passes for February.
    EXPECT_TRUE(logged("20160230"));
    EXPECT_FALSE(ane()._delay_AD);
}

TEST_F(MixedAdvertsTest, TogglingHidesAndShowsInTurnAndTwoTogglersShareTheCount)
{
    // The interval is in seconds: 90000 ms hold three turns of 30, which hide, show and hide.
    ane().AutoToggleBanner(30);
    host->advance(90000);
    EXPECT_EQ(manager->calls.list, (std::vector<std::string>{"hideBanner", "showBanner smart 0", "hideBanner"}));

    manager->calls.list.clear();
    // The first toggler keeps running. With the count back at 0, both fire within the next 30
    // seconds: one hides, and the other, finding the count moved on, shows.
    ane().bannerToggle = 0;
    ane().AutoToggleBanner(30);
    host->advance(30000);
    EXPECT_EQ(manager->calls.list, (std::vector<std::string>{"hideBanner", "showBanner smart 0"}));
}

TEST_F(MixedAdvertsTest, ACategoryOutsideTheSixHasNoValues)
{
    // The list does hold a banner for "arcade", but it is not taken: the ids stay empty and the
    // weights stay 30 and 70. The manager still gets both entries.
    startWith(Response::page("<AdIDs><arcade><admob><banner>ab</banner></admob></arcade></AdIDs>"), "arcade");
    EXPECT_EQ(values(), (Values{"", "", "", 30, 70}));
    EXPECT_EQ(manager->entries[0].bannerUnit, "");
    EXPECT_EQ(manager->entries[1].appKey, "");
}

TEST_F(MixedAdvertsTest, BannerPositionNumbersOutsideTheNineKeepThePosition)
{
    startWith(Response::page(""), "kids");
    ane().initAds("kids", "high", 8);
    // Position 8 moved the banner to the bottom right; 9 is the first number past the nine and
    // must leave it there.
    ane().initAds("kids", "high", 9);
    host->advance(kSettleMs); // the fetches the two calls started end before the test does
    EXPECT_EQ(ane().bannerPosition, static_cast<int>(AdManager::Position::BottomRight));
}

TEST_F(MixedAdvertsTest, ManagerNoticesAreLoggedAndALoadedInterstitialShows)
{
    startWith(Response::page(list(kFullKids)));
    manager->calls.list.clear();
    // The text passed with the notice ends up in the trace after "with event data:".
    Calls::notify(*manager, AdManager::BANNER_FAILED, "no fill");
    Calls::notify(*manager, AdManager::INTERSTITIAL_LOADED);
    EXPECT_TRUE(logged("load ad failed bannerFailed  with event data:no fill"));
    EXPECT_TRUE(logged("load ad successinterstitialLoaded"));
    // The wrapper itself answers a loaded interstitial by showing it; the failed banner leads to
    // no call.
    EXPECT_EQ(manager->calls.list, (std::vector<std::string>{"showInterstitialOrLoad"}));
}

TEST_F(MixedAdvertsTest, InMobiAloneFetchesNothingAndShowsNoBanner)
{
    ane().initInmobi("0123456789abcdef0123456789abcdef");
    // Waits as long as a fetch would need, so that the empty request list means something.
    host->advance(kSettleMs);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(mobile::android::NE::getIns().started());
    ASSERT_EQ(manager->entries.size(), 1U);
    EXPECT_EQ(manager->entries[0].network, AdManager::Network::InMobi);
    EXPECT_EQ(manager->entries[0].weight, 100);
    EXPECT_EQ(manager->calls.list, (std::vector<std::string>{"configure"}));
    EXPECT_TRUE(logged("initInmobi ed"));
    EXPECT_EQ(stage->quality(), runtime::display::Stage::Quality::Best);
}

TEST_F(MixedAdvertsTest, AManagerThatThrowsIsLogged)
{
    // startWith clears the recorded calls but not this setting, so configure still throws during
    // the start.
    manager->calls.failing = "configure";
    startWith(Response::page(list(kFullKids)));
    EXPECT_TRUE(loggedStarting("advert set-up failed: configure broke"));
    // The wrapper catches the error and traces it, so it never reaches the host's error count.
    EXPECT_EQ(host->errors(), 0U);
}

} // namespace
} // namespace mobile_test
