/*
 * Exercises the worker that finds contracts for the player as game time passes. candidates()
 * selects by title and leaves out held tasks, getRandomTask() draws one of them and favours the
 * poster's style when that is due, and autoCheck() makes the draws that fell due since
 * startFindTime. Tests start a period with recordAt() and then move the clock by hand. The
 * contract list, the held tasks and the poster with its typeCount belong to the MasterVo passed
 * in, so they are arranged and inspected there.
 */
#include "mirel/element/WorkerVo.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/MasterVo.h"
#include "mirel/element/PlayerRecordFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::element::CardVo;
using mirel::element::MasterVo;
using runtime::core::make;
using runtime::core::Ref;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

constexpr std::int32_t kStart = 10000;

// Work contracts for title levels 0 to 2; 31 and 32 want the street style, 31 through its first style
// and 32 through a scale, and 33 has no style at all.
class Worker : public PlayerRecordFixture {
protected:
    Worker()
    {
        // The base constructor has already set the settings, and these sheets go in before build()
        // is called. Task 10 is the start task of type 1 and 42 is of type 2, so neither may turn
        // up among the candidates.
        sheets["tasks"] = R"({"tasks": [
            {"id": 10, "type": 1, "needTitle": 0, "unlock": true},
            {"id": 30, "type": 3, "needTitle": 0, "needStyle": [{"name": "清新", "value": 1}]},
            {"id": 31, "type": 3, "needTitle": 0, "needStyle": [{"name": "街头", "value": 1}]},
            {"id": 32, "type": 3, "needTitle": 0, "needValue": [{"name": "街头", "value": 4}]},
            {"id": 33, "type": 3, "needTitle": 0},
            {"id": 40, "type": 3, "needTitle": 1},
            {"id": 41, "type": 3, "needTitle": 2},
            {"id": 42, "type": 2, "needTitle": 2}]})";
        sheets["cards"] = R"({"cards": [{"id": 5, "addType": "街头", "addValue": 3},
            {"id": 6, "addType": "money", "addValue": 0.2}, {"id": 7, "addType": "speed", "addValue": 0.2}]})";
    }

    // The clock has to be set before the record is made, because the worker's first period starts
    // at the time it shows.
    Ref<MasterVo> recordAt(std::int32_t startedAt)
    {
        build();
        setClock(startedAt);
        return newRecord();
    }

    // Gives the ids in the order they were found. Draws are random, so a test expecting several
    // compares them without order.
    static std::vector<std::int32_t> ids(const MasterVo& master)
    {
        std::vector<std::int32_t> found;
        for (const auto& contract : master.workerTask) {
            found.push_back(contract->id);
        }
        return found;
    }
};

TEST_F(Worker, TheTitleAdmitsItsOwnContractsAndFromLevelTwoThoseOneBelow)
{
    const auto master = recordAt(kStart);
    // The index is the title level. Title 1 drops the contracts of title 0, title 2 takes 40 along
    // with its own 41, title 3 is left with 41 from one below, and title 4 finds nothing.
    const std::vector<std::vector<std::int32_t>> admitted = {{30, 31, 32, 33}, {40}, {40, 41}, {41}, {}};
    for (std::size_t title = 0; title < admitted.size(); ++title) {
        master->titleLevel = static_cast<std::int32_t>(title);
        EXPECT_EQ(master->worker->candidates(*master), admitted[title]) << "title " << title;
    }
    master->titleLevel = 0;
    master->enterTask(31);
    EXPECT_THAT(master->worker->candidates(*master), ElementsAre(30, 32, 33)) << "a held task is no candidate";
}

TEST_F(Worker, EveryFindThatFellDueIsMadeAtOnceAndTheRestOfThePeriodCarriesOver)
{
    const auto master = recordAt(kStart);
    // 1500 seconds hold two whole periods of 600 with 300 left over, so the next find is 600 - 300
    // = 300 seconds away.
    setClock(kStart + 1500);
    EXPECT_EQ(master->worker->autoCheck(*master), 2);
    EXPECT_EQ(master->workerTask.size(), 2u);
    EXPECT_EQ(master->worker->getCountDown(), 300);
    EXPECT_FALSE(master->worker->empty);
    for (const auto& contract : master->workerTask) {
        EXPECT_EQ(master->task(contract->id), contract) << "the contract is the held task";
    }
}

TEST_F(Worker, FindsStopWhenNoContractIsLeft)
{
    const auto master = recordAt(kStart);
    master->enterTask(30);
    master->enterTask(31);
    // Three periods have passed, but with 30 and 31 held just two contracts remain. They go at 600
    // and 1200 seconds, and the period start stays at the second find instead of moving on to a
    // third.
    setClock(kStart + 2000);
    EXPECT_EQ(master->worker->autoCheck(*master), 2);
    EXPECT_THAT(ids(*master), UnorderedElementsAre(32, 33));
    EXPECT_TRUE(master->worker->empty);
    EXPECT_EQ(master->worker->startFindTime, kStart + 1200);
    EXPECT_EQ(master->worker->getCountDown(), 0);
}

TEST_F(Worker, AFullListWaitsAtZero)
{
    const auto master = recordAt(kStart);
    // Ten periods have passed, yet max_work stops the list at 3. Asking again at the same time
    // must add nothing.
    setClock(kStart + 6000);
    EXPECT_EQ(master->worker->autoCheck(*master), 3);
    EXPECT_EQ(master->worker->autoCheck(*master), 0);
    EXPECT_EQ(master->workerTask.size(), 3u);
    EXPECT_EQ(master->worker->getCountDown(), 0);
}

TEST_F(Worker, APeriodStartingInTheFutureStartsNow)
{
    const auto master = recordAt(kStart);
    // A start 30 days ahead would otherwise keep the player waiting a month. getCountDown() itself
    // moves the start to the present, so it changes the record and is not a plain read.
    master->worker->startFindTime = kStart + 86400 * 30;
    EXPECT_EQ(master->worker->getCountDown(), 600);
    EXPECT_EQ(master->worker->startFindTime, kStart);
    EXPECT_EQ(master->worker->autoCheck(*master), 0);
}

TEST_F(Worker, AStylePosterPrefersItsStyleEverySoManyFinds)
{
    const auto master = recordAt(kStart);
    master->curCard = make<CardVo>(5);
    // The draw is random, so twenty rounds give a missed preference a chance to show. The list,
    // the held tasks and the count are reset each time, since leftovers of any of them would alter
    // the next draw.
    for (int round = 0; round < 20; ++round) {
        master->workerTask.clear();
        master->tasks = runtime::core::Value::object();
        master->curCard->typeCount = 0;
        master->worker->getRandomTask(*master);
        master->worker->getRandomTask(*master);
        EXPECT_EQ(master->curCard->typeCount, 2);
        master->worker->getRandomTask(*master);
        const std::int32_t third = master->workerTask.back()->id;
        // Card 5 has the value 3, so the third find must be 31 or 32, unless the first two draws
        // had already taken both.
        EXPECT_TRUE(third == 31 || third == 32 || (master->task(31) && master->task(32))) << third;
    }
}

TEST_F(Worker, APreferenceWithoutACandidateOfItsStyleTriesAgainOnEveryFind)
{
    const auto master = recordAt(kStart);
    master->enterTask(31);
    master->enterTask(32);
    master->curCard = make<CardVo>(5);
    // A count of 2 makes the next find the preferred one. With 31 and 32 held, an ordinary
    // contract is drawn instead and the count goes on rising, so the preference stays due.
    master->curCard->typeCount = 2;
    master->worker->getRandomTask(*master);
    EXPECT_EQ(master->curCard->typeCount, 3) << "none of the street style is left";
    master->worker->getRandomTask(*master);
    EXPECT_EQ(master->curCard->typeCount, 4);

    // Clearing the list does not give the tasks back: 30 and 33 are still held, which leaves the
    // released 32 as the one candidate. The count returning to 0 shows that it was taken as the
    // preferred one.
    master->workerTask.clear();
    master->removeTask(32);
    master->worker->getRandomTask(*master);
    EXPECT_THAT(ids(*master), ElementsAre(32)) << "the scale alone makes a preferred contract";
    EXPECT_EQ(master->curCard->typeCount, 0);
}

TEST_F(Worker, ABonusPosterPrefersNothingAndNoCandidateFindsNothing)
{
    const auto master = recordAt(kStart);
    master->curCard = make<CardVo>(6);
    master->worker->getRandomTask(*master);
    EXPECT_EQ(master->curCard->typeCount, 0);
    // The sheet has nothing for title 4, so the draw returns an empty reference and leaves the
    // earlier contract in the list.
    master->titleLevel = 4;
    EXPECT_TRUE(master->worker->checkEmpty(*master));
    EXPECT_FALSE(master->worker->getRandomTask(*master));
    EXPECT_EQ(master->workerTask.size(), 1u);
}

// A speed card as the poster shortens the worker's period by its share, from the moment it is put up
// and in a record read back; another card, or none, leaves the settings' period.
TEST_F(Worker, ASpeedPosterFindsSoonerAndKeepsItsPaceInTheStoredRecord)
{
    const auto master = recordAt(kStart);
    // The share raises the speed, so the period is divided: 600 / 1.2 = 500, not 600 * 0.8 = 480.
    // setPoster() renews the worker's period along with the card.
    master->setPoster(make<CardVo>(7));
    EXPECT_EQ(master->worker->findTime, 500);
    setClock(kStart + 1000);
    EXPECT_EQ(master->worker->autoCheck(*master), 2) << "two periods of 500 s";

    // A worker read by itself takes the settings' 600, so the 500 here depends on the poster
    // stored in the same record.
    const auto stored = MasterVo::fromStored(master->toObject());
    EXPECT_EQ(stored->worker->findTime, 500);
    // Going from the speed card to a style card, a money card or none must bring back the full
    // period.
    for (const std::int32_t other : {5, 6}) {
        stored->setPoster(make<CardVo>(other));
        EXPECT_EQ(stored->worker->findTime, 600) << other;
    }
    stored->setPoster(nullptr);
    EXPECT_EQ(stored->worker->findTime, 600);
}

} // namespace
} // namespace mirel_test
