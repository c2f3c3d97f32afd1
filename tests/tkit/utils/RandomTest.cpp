/*
 * Draws many values from each Random helper and checks shares, ranges or sets of results, because
 * a single draw can't be predicted. Only the first test seeds the global generator, so the others
 * must not rely on an exact sequence. Empty input is checked beside the normal case, as the list
 * helpers answer it with null, an empty list or an empty optional.
 */
#include "tkit/utils/Random.h"

#include "runtime/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using runtime::core::Array;
using runtime::core::Value;
using tkit::utils::Random;

namespace {
// For a share of 0.5 the standard error over 40000 draws is 0.0025, so the tolerance of 0.02 is
// eight times as wide and a chance failure is very unlikely.
constexpr int kDraws = 40000;
}

TEST(RandomTest, IntegerGivesTheEndsHalfAsOftenAsTheInnerValues)
{
    runtime::core::Random::global().seed(7);
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[Random::integer(0, 2)];
    }
    ASSERT_EQ(counts.size(), 3U);
    // The split matches rounding a uniform draw from 0 to 2: 0 and 2 each get a stretch of 0.5,
    // while 1 gets the whole stretch from 0.5 to 1.5.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.25, 0.02);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.5, 0.02);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.25, 0.02);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::integer(2, 2), 2);
        // Bounds in reverse order are accepted, and the result still lies between them.
        const int reversed = Random::integer(5, 1);
        EXPECT_TRUE(reversed >= 1 && reversed <= 5) << reversed;
    }
}

TEST(RandomTest, ElementCoversTheListAndGivesNullForNone)
{
    EXPECT_TRUE(Random::element(Array{}).isNull());
    EXPECT_EQ(Random::element(Array{Value("only")}), Value("only"));
    std::map<std::string, int> seen;
    const Array names{Value("a"), Value("b"), Value("c")};
    for (int i = 0; i < 1000; ++i) {
        ++seen[Random::element(names).asString()];
    }
    EXPECT_EQ(seen.size(), 3U);
    // With the same split over the indexes, b in the middle is expected about 500 times and a at
    // the end about 250.
    EXPECT_GT(seen["b"], seen["a"]);
}

TEST(RandomTest, RandomArrShufflesACopy)
{
    EXPECT_TRUE(Random::randomArr(Array{}).empty());
    const Array input{Value(1), Value(2), Value(3), Value(4), Value(5)};
    bool moved = false;
    for (int i = 0; i < 50; ++i) {
        Array shuffled = Random::randomArr(input);
        // One shuffle may return the input order by chance, so a single changed order among the 50
        // is enough.
        moved = moved || shuffled != input;
        // The input is ascending, so sorting restores it exactly when no element was lost or
        // doubled.
        std::sort(shuffled.begin(), shuffled.end(),
            [](const Value& a, const Value& b) { return a.asNumber() < b.asNumber(); });
        EXPECT_EQ(shuffled, input);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(input[0], Value(1));
}

TEST(RandomTest, ElementWithChanceFollowsTheWeights)
{
    auto record = [](const char* name, double weight) {
        Value r = Value::object();
        r["name"] = name;
        r["w"] = weight;
        return r;
    };
    EXPECT_TRUE(Random::elementWithChance(Array{}, "w").isNull());
    // A total weight of zero leaves nothing to pick, which gives null just as an empty list does.
    EXPECT_TRUE(Random::elementWithChance(Array{record("a", 0)}, "w").isNull());
    // The weights sum to 4, so often is due 3 / 4 = 0.75 of the draws and rare the other quarter.
    const Array weighted{record("never", 0), record("rare", 1), record("often", 3)};
    std::map<std::string, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        ++seen[Random::elementWithChance(weighted, "w")["name"].asString()];
    }
    EXPECT_EQ(seen["never"], 0);
    EXPECT_NEAR(seen["often"] / double(kDraws), 0.75, 0.02);
}

TEST(RandomTest, DirectionAndNumberStayInRange)
{
    for (int i = 0; i < 200; ++i) {
        const int d = Random::direction();
        EXPECT_TRUE(d == 1 || d == -1);
        const double n = Random::number(-2, 3);
        EXPECT_TRUE(n >= -2 && n < 3);
    }
}

TEST(RandomTest, TypedListsPickAndShuffleToo)
{
    EXPECT_FALSE(Random::element(std::vector<std::string>{}).has_value());
    EXPECT_EQ(Random::element(std::vector<std::string>{"Ann"}), "Ann");
    std::vector<int> shuffled = Random::randomArr(std::vector<int>{3, 1, 2});
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3}));
}
