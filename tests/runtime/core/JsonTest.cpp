/*
 * Checks the JSON reader and writer, alone and against each other. Reading is strict and reports
 * the byte where it stopped; writing follows the rules of JSON.stringify and replaces broken
 * UTF-8, so that its output can be read again. Both share a limit on nesting, and the writer also
 * refuses values that contain themselves.
 */
#include "runtime/core/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace runtime::core;

TEST(Json, ParsesEveryKindAndKeepsKeyOrder)
{
    Value value = json::parse(R"( {"z": [1, -2.5, 1e3, 18446744073709551615], "a": {"t": true, "f": false, "n": null},
                                  "s": "\u00e9\ud83d\ude00\n", "z2": "", "a": 7} )");
    ASSERT_TRUE(value.isObject());
    EXPECT_EQ(value.asObject().keys(), (std::vector<std::string>{"z", "a", "s", "z2"}))
        << "a repeated key keeps its first place";
    EXPECT_EQ(value["a"], Value(7)) << "and its last value";
    const Value& list = value["z"];
    ASSERT_EQ(list.size(), 4U);
    EXPECT_EQ(list[0], Value(1.0));
    EXPECT_EQ(list[1], Value(-2.5));
    EXPECT_EQ(list[2], Value(1000.0));
    EXPECT_EQ(list[3], Value(18446744073709551615.0)) << "every number is a double";
    // The first escape becomes the two bytes C3 A9. The surrogate pair d83d de00 joins into one
    // character, U+1F600, of four bytes.
    EXPECT_EQ(value["s"], Value("\xC3\xA9\xF0\x9F\x98\x80\n"));
    EXPECT_TRUE(json::parse("null").isNull());
    EXPECT_EQ(json::parse(" \"x\" "), Value("x"));
}

TEST(Json, BadTextThrowsWithThePosition)
{
    struct Case {
        std::string text;
        // Text that ends too soon reports its length: {"a":1 is 6 bytes long and gives 6. For the
        // lone surrogate it is 7, the closing quote where the second half should begin.
        std::size_t position;
    };
    // The position is the byte at which reading stopped.
    const Case cases[] = {
        {"", 0},
        {"{\"a\":1", 6},
        {"[1,]", 3},
        {"tru", 3},
        {"[1] 2", 4},
        {"{'a':1}", 1},
        {"\"\xFF\"", 1},
        {"\"a\nb\"", 2},
        {"01", 1},
        {"\"\\ud800\"", 7},
    };
    for (const Case& c : cases) {
        try {
            json::parse(c.text);
            // Without this a text that is wrongly accepted would pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const json::ParseError& error) {
            EXPECT_EQ(error.position(), c.position) << c.text << ": " << error.what();
        }
    }
    EXPECT_THROW(json::parse(std::string(100000, '[')), json::ParseError) << "deep nesting is refused, not a crash";
}

TEST(Json, WritesByScriptRules)
{
    // An object of a class has no JSON form and is written as null.
    struct Thing : Object {};
    Value value = Value::object();
    value["n"] = Value::array();
    value["n"].asArray() = {
        1.0, 0.1, -0.0, 1e21, 1.5e-7, std::nan(""), std::numeric_limits<double>::infinity(), Value(), Value(nullptr)};
    // An undefined member is left out, while an undefined array item is written as null, so that
    // the items after it keep their places.
    value["skipped"] = Value();
    value["ref"] = make<Thing>();
    value["b"] = true;
    value["empty"] = Value::object();
    EXPECT_EQ(
        json::stringify(value), R"({"n":[1,0.1,0,1e+21,1.5e-7,null,null,null,null],"ref":null,"b":true,"empty":{}})");
    EXPECT_EQ(json::stringify(Value()), "null");
}

TEST(Json, IndentsMembersOnLinesOfTheirOwn)
{
    Value value = json::parse(R"({"a":[1,{"b":[]}],"c":{}})");
    EXPECT_EQ(json::stringify(value, 2), "{\n  \"a\": [\n    1,\n    {\n      \"b\": []\n    }\n  ],\n  \"c\": {}\n}");
    // The indent of 40 is cut to 10.
    EXPECT_EQ(json::stringify(Value(json::parse("[1]")), 40), "[\n          1\n]") << "at most ten blanks";
}

TEST(Json, EscapesTextsAndReplacesBrokenUtf8)
{
    struct Case {
        std::string text;
        std::string written;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // Each broken sequence shows how many replacements it gets: one per byte for bytes that cannot
    // belong together, but a single one for a good start that is cut short. The text with \xFF is
    // split in two because the b after it would be read as part of the hex escape.
    const Case cases[] = {
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\b\f\n\r\t\x01\x1F\x7F", "\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7F\""},
        {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", "\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\""},
        {"a\xFF"
         "b",
            "\"a" + fffd + "b\""},
        {"\xC0\x80", "\"" + fffd + fffd + "\""},                       // overlong
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},            // a surrogate
        {"\xE4\xB8", "\"" + fffd + "\""},                              // cut short: one replacement
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""}, // above U+10FFFF
        {std::string("nul\0in", 6), R"("nul\u0000in")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json::stringify(Value(c.text)), c.written);
        // Whatever the input bytes were, the written text has to be valid for the strict reader.
        EXPECT_NO_THROW(json::parse(json::stringify(Value(c.text))));
    }
    Value keyed = Value::object();
    keyed["k\xFF"] = 1;
    EXPECT_EQ(json::stringify(keyed), "{\"k" + fffd + "\":1}") << "keys too";
}

TEST(Json, WritingAndReadingBackGivesTheSameTree)
{
    // Comparing texts also covers key order and the shortest form of the numbers.
    const std::string text = R"({"list":[1,"two",[3,{"x":null}],false],"o":{"k":-0.5,"big":1.7976931348623157e+308}})";
    EXPECT_EQ(json::stringify(json::parse(text)), text);
}

TEST(Json, WhatIsWrittenCanBeReadBack)
{
    // Nesting as deep as reading allows, and one level more.
    auto nested = [](int depth) {
        Value top = Value::array();
        Value inner = top;
        for (int level = 1; level < depth; ++level) {
            Value next = Value::array();
            // Copies of an array value share one list, so filling inner also deepens top. A depth
            // of 3 runs the loop twice and gives [[[]]].
            inner.asArray().push_back(next);
            inner = next;
        }
        return top;
    };
    std::string deepest = json::stringify(nested(512));
    EXPECT_NO_THROW(json::parse(deepest));
    // The writer refuses what the reader would not take back, so the limit of 512 has to be the
    // same on both sides.
    EXPECT_THROW(json::stringify(nested(513)), std::invalid_argument);
}

TEST(Json, AValueThatContainsItselfThrows)
{
    Value list = Value::array();
    list.asArray().push_back(list);
    EXPECT_THROW(json::stringify(list), std::invalid_argument);
    list.asArray().clear(); // break the cycle so the test does not leak

    Value shared = Value::array();
    Value twice = Value::array();
    twice.asArray() = {shared, shared};
    // Only a list found inside itself is a cycle, so the check has to follow the path down and not
    // remember every list seen.
    EXPECT_EQ(json::stringify(twice), "[[],[]]") << "a list reached twice is no cycle";
}
