/*
 * Pins the conversions between numbers, texts and loosely typed values to the rules of ECMAScript.
 * Numbers are written as the shortest text that reads back the same; texts are read either whole
 * or by their leading part; and the cuts to 32 bits have a defined result for NaN, infinities and
 * huge values too.
 */
#include "runtime/core/Convert.h"
#include "runtime/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace runtime::core;
using namespace runtime::core::convert;

TEST(Convert, NumberToShortestText)
{
    struct Case {
        double value;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Exponents start at 1e21 upwards and below 0.000001 downwards, and negative zero loses its
    // sign.
    for (const Case& c : {Case{1, "1"}, Case{0.1, "0.1"}, Case{-0.0, "0"}, Case{1e21, "1e+21"},
             Case{123456789012, "123456789012"}, Case{1.5e-7, "1.5e-7"}, Case{0.000001, "0.000001"}, Case{nan, "NaN"},
             Case{-inf, "-Infinity"}, Case{0.1 + 0.2, "0.30000000000000004"}}) {
        EXPECT_EQ(numberToString(c.value), c.text) << c.text;
    }
    EXPECT_EQ(toFixed(2.345, 2), "2.35");
    // A half is rounded away from zero.
    EXPECT_EQ(toFixed(-1.5, 0), "-2");
    EXPECT_EQ(toFixed(7, 3), "7.000");
    EXPECT_EQ(toRadix(255, 16), "ff");
}

TEST(Convert, TextToNumber)
{
    EXPECT_EQ(toNumber(" 42 "), 42);
    EXPECT_EQ(toNumber(""), 0);
    EXPECT_EQ(toNumber("0x1F"), 31);
    EXPECT_EQ(toNumber("-1.5e3"), -1500);
    // toNumber takes the whole text or gives NaN, while parseFloat and parseInt below stop at the
    // first character that does not fit.
    EXPECT_TRUE(std::isnan(toNumber("12px")));
    EXPECT_TRUE(std::isinf(toNumber("Infinity")));
    EXPECT_EQ(parseFloat("12.5px"), 12.5);
    EXPECT_TRUE(std::isnan(parseFloat("px")));
    EXPECT_EQ(parseInt("42abc"), 42);
    EXPECT_EQ(parseInt("-0x10"), -16);
    EXPECT_EQ(parseInt("z", 36), 35);
    EXPECT_TRUE(std::isnan(parseInt("abc")));
}

TEST(Convert, CutTo32BitsIsDefinedEverywhere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(toInt32(nan), 0);
    EXPECT_EQ(toInt32(std::numeric_limits<double>::infinity()), 0);
    // toInt32 wraps modulo 2^32: 2^31 lands on -2^31, and 2^32 + 1 on 1.
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(toInt32(4294967297.0), 1);
    EXPECT_EQ(toInt32(-1.9), -1);
    EXPECT_EQ(toUint32(-1), 4294967295U);
    // 1e300 is a multiple of 2^32, so nothing is left after wrapping; clampToInt32 stops at the
    // nearest limit instead.
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(clampToInt32(1e300), 2147483647);
    EXPECT_EQ(clampToInt32(-1e300), -2147483647 - 1);
    EXPECT_EQ(clampToInt32(nan), 0);
    EXPECT_EQ(clampToInt32(-3.7), -3);
}

TEST(Convert, LooseEquality)
{
    EXPECT_TRUE(looseEquals(Value(), Value(nullptr)));
    EXPECT_TRUE(looseEquals(Value(1), Value("1")));
    EXPECT_TRUE(looseEquals(Value(true), Value(1)));
    // Both sides become the number 0, although the text "0" counts as true when taken as a
    // boolean.
    EXPECT_TRUE(looseEquals(Value("0"), Value(false)));
    EXPECT_FALSE(looseEquals(Value(0), Value(nullptr)));
    EXPECT_FALSE(looseEquals(Value(std::nan("")), Value(std::nan(""))));
    // An array is compared by its joined text.
    EXPECT_TRUE(looseEquals(Value(Array{Value(1), Value(2)}), Value("1,2")));
    Value object = Value::object();
    EXPECT_TRUE(looseEquals(object, object));
    // Objects are equal by identity, not by content.
    EXPECT_FALSE(looseEquals(object, Value::object()));
}

TEST(Convert, ValueToText)
{
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value(nullptr).toString(), "null");
    EXPECT_EQ(Value(Array{Value(1), Value(), Value("a")}).toString(), "1,,a");
    EXPECT_EQ(Value::object().toString(), "[object Object]");
    EXPECT_FALSE(Value("").toBoolean());
    EXPECT_TRUE(Value("0").toBoolean());
    EXPECT_FALSE(Value(std::nan("")).toBoolean());
}
