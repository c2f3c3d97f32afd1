/*
 * Checks Counter's arithmetic, a linear mapping between two ranges and a sign-aware addition, and
 * its key counting for both plain values and dictionaries.
 */
#include "tkit/utils/Counter.h"

#include <gtest/gtest.h>

#include <cmath>

using runtime::core::Value;
using tkit::utils::Counter;

TEST(CounterTest, GetAreaByAreaMapsLinearlyWithoutClamping)
{
    struct Case {
        double getMin, getMax, areaMin, areaMax, num, expected;
    };
    // The first case is 10 + 150 * 10 / 100 = 25, beyond getMax because num lies outside its area.
    // A reversed range has a negative slope: 20 - 25 * 0.1 = 17.5.
    for (const Case& c : {Case{10, 20, 0, 100, 150, 25}, Case{20, 10, 0, 100, 25, 17.5}, Case{0.2, 3, 0.2, 1, 1, 3},
             Case{0.2, 3, 0.2, 1, 0.2, 0.2}, Case{0, 1, 0, 10, -5, -0.5}}) {
        EXPECT_DOUBLE_EQ(Counter::getAreaByArea(c.getMin, c.getMax, c.areaMin, c.areaMax, c.num), c.expected);
    }
    // An area of zero width divides by zero, and the result is left non-finite.
    EXPECT_FALSE(std::isfinite(Counter::getAreaScale(1, 5, 5)));
}

TEST(CounterTest, AddValuePushesAwayFromZeroWithZeroAsPositive)
{
    EXPECT_EQ(Counter::addValue(-3, 2), -5);
    EXPECT_EQ(Counter::addValue(0, 2), 2);
    EXPECT_EQ(Counter::addValue(3, -1), 2);
}

TEST(CounterTest, CountDictionaryCountsKeys)
{
    Value plain = Value::object();
    plain["a"] = 1;
    plain["b"] = 2;
    EXPECT_EQ(Counter::countDictionary(plain), 2);
    EXPECT_EQ(Counter::countDictionary(Value(3)), 0);
    tkit::data::Dictionary dictionary;
    EXPECT_EQ(Counter::countDictionary(dictionary), 0);
}
