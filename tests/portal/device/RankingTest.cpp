// The device portal's ranking: each heroine of the device's profiles with her latest score, in ranking
// order and by pages, and the errors of a submit or a fetch.

#include "PortalTestSupport.h"

#include "portal/PortalCode.h"

using namespace portaltest;
using portal::PortalCode;
using runtime::core::json::parse;

// A test that signs out takes the pending answers with answers() before it goes on, because
// submit() and page() each read one answer and treat it as the reply to their own request.
class RankingTest : public PortalFixture {
protected:
    Heard submit(int slot, double score, const std::string& name, const std::string& rankId = "charm")
    {
        // The name and the ranking id are pasted into the JSON unescaped, so neither may hold a
        // quote or a backslash. std::to_string writes 120 as 120.000000, which still parses as a
        // number.
        portal->submitScores(slot,
            parse(R"([{"rId":")" + rankId + R"(","score":)" + std::to_string(score) + R"(,"extra":{"name":")" + name +
                R"("}}])"));
        return answer();
    }
    // Fits only a fetch that should succeed, since it expects the success event. The refused
    // fetches below call fetchRanking directly.
    Value page(int size, int number, const std::string& rankId = "charm")
    {
        portal->fetchRanking(rankId, size, number);
        auto got = answer();
        EXPECT_EQ(got.type, PortalEvent::RANK_LIST_SUCCESS);
        EXPECT_EQ(got.data["apiName"], Value(PortalCode::RANK_PAGE));
        return got.data["data"];
    }
    static std::string names(const Value& rows)
    {
        std::string text;
        for (const auto& row : rows.asArray()) {
            // Two rows read as "Bea:1 Ann:2", and a page without rows gives an empty string, so
            // one comparison checks names, order and ranks together.
            text += (text.empty() ? "" : " ") + row["extra"]["name"].toString() + ":" + row["rank"].toString();
        }
        return text;
    }
};

TEST_F(RankingTest, HeroinesOfAllProfilesRankByTheirLatestScoreTheEarlierFirstOnATie)
{
    logIn("Lina");
    auto done = submit(0, 120, "Ann");
    EXPECT_EQ(done.type, PortalEvent::RANK_LIST_SUCCESS);
    EXPECT_EQ(done.data["apiName"], Value(PortalCode::RANK_SUBMIT));
    EXPECT_EQ(done.data["code"], Value(PortalCode::OK));
    submit(1, 300, "Bea");
    portal->signOut();
    answers();
    logIn("Mira");
    // Cat's 120 has to be later than Ann's 120, or the tie would have no earlier score to put
    // first.
    host->advance(1000);
    submit(0, 120, "Cat");
    // Dee's score goes to a second ranking, so she must be absent from the "charm" page that
    // follows.
    submit(3, 50, "Dee", "another ranking");
    EXPECT_EQ(names(page(100, 1)), "Bea:1 Ann:2 Cat:3");

    // A heroine's new score replaces her old one; the same score keeps her place before a later tie.
    portal->signOut();
    answers();
    logIn("Lina");
    // Bea falls from 300 to 100 and from first place to last, which shows that the latest score
    // counts and not the best. Ann repeats her 120 after Cat's and still stands before her.
    submit(1, 100, "Bea");
    submit(0, 120, "Ann");
    EXPECT_EQ(names(page(100, 1)), "Ann:1 Cat:2 Bea:3");
    EXPECT_EQ(page(100, 1).asArray().front()["score"], Value(120));
    EXPECT_EQ(names(page(100, 1, "another ranking")), "Dee:1");
}

TEST_F(RankingTest, PagesCountFromOneAndRanksRunOnAcrossThem)
{
    logIn("Lina");
    for (int slot = 0; slot < 5; ++slot) {
        // H0 to H4 score 100 down to 96, so the slot order is also the ranking order.
        submit(slot, 100 - slot, "H" + std::to_string(slot));
    }
    EXPECT_EQ(names(page(2, 1)), "H0:1 H1:2");
    // Two pages of two rows come before page 3, which leaves H4 alone on it with rank 5, not 1.
    EXPECT_EQ(names(page(2, 3)), "H4:5");
    // A page past the end and a ranking nobody has entered are successes with no rows, not errors.
    EXPECT_EQ(names(page(2, 4)), "");
    EXPECT_EQ(names(page(100, 1, "nobody's")), "");
}

TEST_F(RankingTest, RefusedRequestsAnswerWithTheirCodeAndWriteNothing)
{
    portal->fetchRanking("charm", 100, 1);
    EXPECT_EQ(answer().type, PortalEvent::RANK_LIST_SUCCESS) << "a ranking can be read without an account";

    auto anonymous = submit(0, 10, "Ann");
    EXPECT_EQ(anonymous.type, PortalEvent::RANK_LIST_ERROR);
    EXPECT_EQ(anonymous.data["apiName"], Value(PortalCode::RANK_SUBMIT));
    EXPECT_EQ(anonymous.data["code"], Value(PortalCode::NOT_LOGGED_IN));
    EXPECT_FALSE(anonymous.data["message"].toString().empty());

    logIn("Lina");
    // In turn: an empty list, an object in place of a list, an entry without a score, a score that
    // is text, and an entry without a ranking id.
    for (const char* entries : {R"([])", R"({"rId":"charm","score":1})", R"([{"rId":"charm"}])",
             R"([{"rId":"charm","score":"many"}])", R"([{"score":1}])"}) {
        portal->submitScores(0, parse(entries));
        auto bad = answer();
        EXPECT_EQ(bad.type, PortalEvent::RANK_LIST_ERROR) << entries;
        EXPECT_EQ(bad.data["code"], Value(PortalCode::BAD_REQUEST)) << entries;
    }
    // A page size of 0 and a page number of 0 are each refused while the other value is valid.
    for (auto [size, number] : {std::pair{0, 1}, std::pair{10, 0}}) {
        portal->fetchRanking("charm", size, number);
        auto bad = answer();
        EXPECT_EQ(bad.data["apiName"], Value(PortalCode::RANK_PAGE));
        EXPECT_EQ(bad.data["code"], Value(PortalCode::BAD_REQUEST));
    }
    disk->failing = true;
    EXPECT_EQ(submit(0, 10, "Ann").data["code"], Value(PortalCode::STORAGE_FAILED));
    disk->failing = false;
    // The page is still empty, so neither the refused entries nor the one whose write failed
    // entered the ranking.
    EXPECT_EQ(names(page(100, 1)), "");
}
