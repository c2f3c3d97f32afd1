// The charm ranking over the device portal: what goes to the portal, which answer calls which callback,
// and the error dialog with the phase of the last request.

#include "RankFixture.h"

#include "mirel/net/RankCenter.h"
#include "portal/device/Fault.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::net::RankCenter;
using portal::PortalEvent;
using runtime::core::Value;
namespace json = runtime::core::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives RankCenter in two ways. With the real portal a request is sent and a frame brings the
// answer; with answerRanking() a test hands in an answer of its choice, which allows odd, repeated
// or late ones. start() runs in the constructor, so each test begins with everything built.
class RankCenterTest : public RankFixture {
protected:
    RankCenterTest() { start(); }

    // Counts the submit callback's calls and keeps what each fetch callback got.
    void submit()
    {
        RankCenter::getIns()->submitML([this] { ++submitted; });
    }
    void fetch()
    {
        // Every list is kept, not just the last, so the tests can check how often the callback ran
        // as well as what it was given.
        RankCenter::getIns()->getRankList([this](const Value& rows) { fetched.push_back(rows); });
    }

    int submitted = 0;
    std::vector<Value> fetched;
};

TEST_F(RankCenterTest, TheHeroinesCharmGoesOnTheListUnderHerNameAndThePageComesBack)
{
    logIn("Lina");
    submit();
    // Checked before the frame, because the phase is set when the request goes out and not when it
    // is answered. The error dialog takes its wording from it.
    EXPECT_EQ(RankCenter::getIns()->status, RankCenter::kSubmitPhase);
    host->frames(1);
    ASSERT_EQ(submitted, 1);

    fetch();
    EXPECT_EQ(RankCenter::getIns()->status, RankCenter::kFetchPhase);
    host->frames(1);
    ASSERT_EQ(fetched.size(), 1U);
    ASSERT_TRUE(fetched[0].isArray());
    ASSERT_EQ(fetched[0].size(), 1U);
    const Value& row = fetched[0].asArray().front();
    EXPECT_EQ(row["rank"].toInt(), 1);
    EXPECT_EQ(row["score"].toInt(), kCharm);
    EXPECT_EQ(row["extra"]["name"].toString(), "Lina");
    EXPECT_THAT(openDialogs(), IsEmpty());
}

TEST_F(RankCenterTest, EachAnswerCallsTheCallbackOfItsOperation)
{
    struct Case {
        const char* apiName;
        int submits;
        std::size_t fetches;
    };
    // Pages of a list answer the fetch, a submit's answer the submit, anything else nothing.
    const Case cases[] = {{"1", 0, 1}, {"2", 0, 1}, {"4", 0, 1}, {"3", 1, 0}, {"5", 0, 0}, {"9", 0, 0}};
    // Both callbacks are registered anew in each round, so the one that stays silent was really
    // waiting. This also replaces whatever the round before left unanswered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiName);
        submitted = 0;
        fetched.clear();
        submit();
        fetch();
        answerRanking(PortalEvent::RANK_LIST_SUCCESS, c.apiName, rankRows(2));
        EXPECT_EQ(submitted, c.submits);
        ASSERT_EQ(fetched.size(), c.fetches);
        if (c.fetches == 1) {
            EXPECT_EQ(json::stringify(fetched[0]), json::stringify(rankRows(2)));
        }
    }
    // An answer without a result record names no operation.
    submitted = 0;
    fetched.clear();
    // The last round's "9" answered nothing, so a submit and a fetch are both still waiting here,
    // and the zero counts show that neither was called.
    stage->dispatchEvent(PortalEvent(PortalEvent::RANK_LIST_SUCCESS));
    EXPECT_EQ(submitted, 0);
    EXPECT_TRUE(fetched.empty());
}

TEST_F(RankCenterTest, ASubmitCallbackRunsOnEverySubmitAnswerAndAFetchCallbackOnlyOnce)
{
    submit();
    fetch();
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "3");
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "3");
    EXPECT_EQ(submitted, 2) << "each confirmation, however many requests subscribed";
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "1", rankRows(3));
    // The pages differ in length, so the 3 rows found below prove that the first page was
    // delivered and the second was dropped.
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "1", rankRows(5));
    ASSERT_EQ(fetched.size(), 1U) << "the second page finds no fetch waiting";
    EXPECT_EQ(fetched[0].size(), 3U);
}

TEST_F(RankCenterTest, ANewerRequestReplacesTheCallbackOfTheOneBefore)
{
    int firstSubmit = 0;
    RankCenter::getIns()->submitML([&firstSubmit] { ++firstSubmit; });
    submit();
    std::optional<Value> firstFetch;
    RankCenter::getIns()->getRankList([&firstFetch](const Value& rows) { firstFetch = rows; });
    fetch();
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "3");
    answerRanking(PortalEvent::RANK_LIST_SUCCESS, "1", rankRows(1));
    EXPECT_EQ(firstSubmit, 0);
    EXPECT_FALSE(firstFetch.has_value());
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(fetched.size(), 1U);
}

TEST_F(RankCenterTest, AnErrorWhileASubmitIsPendingShowsTheDialogWithTheSubmitPhaseOnly)
{
    logIn("Lina");
    portal->failNext(portal::device::Fault::RankingFailed);
    submit();
    host->frames(1);
    EXPECT_THAT(openDialogs(),
        ElementsAre(
            OpenDialog{"出错", "获取排行出错:提交阶段_apiFlag:3   errorCode:20004   message:排行服务暂不可用"}));
    // A failed submit does not run its callback, so a caller waiting for it hears nothing; the
    // dialog is the only sign.
    EXPECT_EQ(submitted, 0);
    EXPECT_TRUE(fetched.empty()) << "no fetch follows it";
}

TEST_F(RankCenterTest, AnErrorWhileAFetchIsPendingGivesItAnEmptyListOnce)
{
    portal->failNext(portal::device::Fault::RankingFailed);
    fetch();
    host->frames(1);
    EXPECT_THAT(openDialogs(),
        ElementsAre(
            OpenDialog{"出错", "获取排行出错:获取阶段_apiFlag:1   errorCode:20004   message:排行服务暂不可用"}));
    ASSERT_EQ(fetched.size(), 1U);
    // A fetch that fails still answers, with an empty array and not null, so the caller can go
    // through the rows as usual and stop waiting.
    EXPECT_EQ(json::stringify(fetched[0]), "[]");
    answerRanking(PortalEvent::RANK_LIST_ERROR, "1");
    EXPECT_EQ(fetched.size(), 1U) << "a second error finds no fetch waiting";
}

TEST_F(RankCenterTest, ThePortalsMessageIsShownAsTextNotMarkUp)
{
    fetch();
    answerRanking(PortalEvent::RANK_LIST_ERROR, "1", {}, portal::PortalCode::UNAVAILABLE, "<b>down</b> & out");
    ASSERT_EQ(openDialogs().size(), 1U);
    // The dialog's plain text still holds the tags. Had the message been read as markup, <b> would
    // have become formatting and been missing here.
    EXPECT_THAT(openDialogs()[0].second, ::testing::EndsWith("message:<b>down</b> & out"));
}

} // namespace
} // namespace mirel_test
