/*
 * Checks the two ways a Jumper gate decides whether to open: by counting calls when built with 1
 * or more, and by chance when built with less.
 */
#include "tkit/utils/Jumper.h"

#include <gtest/gtest.h>

#include <vector>

using tkit::utils::Jumper;

namespace {
// The gate is taken by reference, so its count moves on with each call.
std::vector<bool> calls(Jumper& gate, int count)
{
    std::vector<bool> answers;
    for (int i = 0; i < count; ++i) {
        answers.push_back(gate.jump());
    }
    return answers;
}
} // namespace

TEST(JumperTest, CountingGateOpensFirstThenEveryNPlusOneth)
{
    struct Case {
        double value;
        std::vector<bool> expected;
    };
    // A value of 2 keeps two calls closed between openings. 1.5 does the same, as the fraction
    // costs a whole further call.
    for (const Case& c : {Case{2, {true, false, false, true, false, false, true}},
             Case{1, {true, false, true, false, true}}, Case{1.5, {true, false, false, true, false, false}}}) {
        Jumper gate(c.value);
        EXPECT_EQ(calls(gate, static_cast<int>(c.expected.size())), c.expected) << c.value;
    }
}

TEST(JumperTest, RandomGateOpensWithItsProbability)
{
    Jumper never(0);
    for (bool open : calls(never, 500)) {
        EXPECT_FALSE(open);
    }
    Jumper half(0.5);
    int opened = 0;
    for (bool open : calls(half, 4000)) {
        opened += open ? 1 : 0;
    }
    // Over 4000 calls the standard deviation is about 0.008, so 0.05 leaves ample room for chance.
    EXPECT_NEAR(opened / 4000.0, 0.5, 0.05);
    EXPECT_EQ(half.curValue, 0);
}
