// The escape game's record: what it reads, the rules by which it changes, and what reaches the disk.

#include "EscapeFixture.h"

#include <gtest/gtest.h>

namespace escape_test {
namespace {

using escape::Record;

// Works on a Record of its own, without a document on the stage: entries are stored first where a
// test needs them, open() takes them in, and changes are then checked through the record's answers
// or in the file on disk. open() comes before any change, and values stored after it go unseen by
// the record.
class RecordTest : public EscapeFixture {
protected:
    Record record;
};

TEST_F(RecordTest, OpeningReadsNumbersAndCountsAnythingElseAsZero)
{
    store({{"totalfails", Value(7)}, {"uniquefails", Value(3)}, {"nrgfail", Value(nullptr)}, {"donut1", Value("1")},
        {"donut2", Value(true)}, {"donuttotal", Value(2)}, {"legalach", Value::object()}, {"windows", Value(-1)}});
    record.open();
    EXPECT_EQ(record.value("totalfails"), 7);
    EXPECT_EQ(record.value("uniquefails"), 3);
    EXPECT_EQ(record.value("windows"), -1) << "a stored number stays as it is stored";
    for (const char* zero : {"nrgfail", "donut1", "donut2", "legalach", "braghach"}) {
        EXPECT_EQ(record.value(zero), 0) << zero;
    }
    EXPECT_EQ(record.value("donuttotal"), 2);
    EXPECT_THROW(record.value("lives"), std::invalid_argument);

    // The area now holds 9, but the second open() has to leave the 7 already in memory.
    store({{"totalfails", Value(9)}});
    record.open();
    EXPECT_EQ(record.value("totalfails"), 7) << "the open record is never read again";
}

TEST_F(RecordTest, AFailCountsEveryTimeAndIsNewOnlyOnce)
{
    record.open();
    EXPECT_TRUE(stored().isUndefined()) << "opening does not write";
    // Rocket twice and rope once give 3 fails in total but 2 distinct ones, and the rocket flag
    // stays at 1 instead of counting repeats.
    record.recordFail("rocketfail");
    record.recordFail("rocketfail");
    record.recordFail("ropefail");
    Value disk = stored();
    EXPECT_EQ(disk["totalfails"].toNumber(), 3);
    EXPECT_EQ(disk["uniquefails"].toNumber(), 2);
    EXPECT_EQ(disk["rocketfail"].toNumber(), 1);
    EXPECT_EQ(disk.size(), Record::kEntries) << "the whole record is written, every entry a number";
}

TEST_F(RecordTest, TheFailsCheckIsDueAtTheEighteenthDistinctFailAndOnlyUntilAwarded)
{
    // Seventeen distinct fails are stored, one short of the check; dodgefail brings the count to
    // 18.
    storeAllFailsBut("dodgefail");
    record.open();
    EXPECT_FALSE(record.failsCheckDue());
    record.recordFail("dodgefail");
    EXPECT_TRUE(record.failsCheckDue());
    EXPECT_TRUE(record.award("failsach"));
    EXPECT_FALSE(record.failsCheckDue());
    EXPECT_FALSE(record.award("failsach")) << "an achievement is earned once";
    EXPECT_EQ(stored()["failsach"].toNumber(), 1);
}

TEST_F(RecordTest, CollectablesCountOnceAndTheThirdMakesTheAwardDue)
{
    record.open();
    EXPECT_TRUE(record.collect("donut1"));
    // The repeat returns false and adds nothing, so donut3 makes two and donut2, the last, makes
    // three.
    EXPECT_FALSE(record.collect("donut1"));
    EXPECT_TRUE(record.collect("donut3"));
    EXPECT_FALSE(record.donutAwardDue());
    EXPECT_TRUE(record.collect("donut2"));
    EXPECT_TRUE(record.donutAwardDue());
    EXPECT_EQ(stored()["donuttotal"].toNumber(), 3);
}

TEST_F(RecordTest, ClearingIsWrittenAtOnceSoARestartDoesNotBringTheProgressBack)
{
    store({{"totalfails", Value(5)}, {"uniquefails", Value(2)}, {"jokeach", Value(1)}});
    record.open();
    record.clear();
    Value disk = stored();
    EXPECT_EQ(disk["totalfails"].toNumber(), 0);
    EXPECT_EQ(disk["jokeach"].toNumber(), 0);

    // Counting on from the cleared values gives 1 and 1; had the old ones stayed in memory, this
    // fail would write 6 and 3.
    record.recordFail("chairfail");
    EXPECT_EQ(stored()["totalfails"].toNumber(), 1);
    EXPECT_EQ(stored()["uniquefails"].toNumber(), 1);
}

} // namespace
} // namespace escape_test
