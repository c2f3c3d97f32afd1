/*
 * Checks that the JSON front end encodes and decodes values, passes on the codec's errors and
 * makes deep copies.
 */
#include "tkit/utils/json/Json.h"

#include "runtime/core/Json.h"

#include <gtest/gtest.h>

using runtime::core::Value;
using tkit::utils::json::Json;

TEST(Json, EncodesCompactlyAndDecodesBack)
{
    Value v = Json::decode(R"({ "a" : [1, 2.5, "x", true, null], "b" : { "c" : "中文" } })");
    // Blanks between tokens go, keys keep their order, and Chinese text is written as it is,
    // without escapes.
    EXPECT_EQ(Json::encode(v), R"({"a":[1,2.5,"x",true,null],"b":{"c":"中文"}})");
    EXPECT_TRUE(Json::decode("null").isNull());
}

TEST(Json, BadTextAndCyclesRaiseTheCodecsError)
{
    for (const char* text : {"", "{", "[1,", "{\"a\" 1}", "nul", "[1] x"}) {
        EXPECT_THROW(Json::decode(text), runtime::core::json::ParseError) << text;
    }
    // Very deep nesting must end in the same error as other bad text, not in a stack overflow.
    EXPECT_THROW(Json::decode(std::string(100000, '[')), runtime::core::json::ParseError);
    Value loop = Value::object();
    loop["self"] = loop;
    EXPECT_THROW(Json::encode(loop), std::invalid_argument);
    // Takes the object out of itself, so that the cycle does not outlive the test.
    loop.asObject().clear();
}

TEST(Json, ToObjectSharesNothing)
{
    Value list = Json::decode("[1,2]");
    Value source = Value::object();
    source["first"] = list;
    source["second"] = list;
    Value copy = Json::toObject(source);
    // Both hold [1,2], so the comparison is by identity: one list used twice in the source becomes
    // two lists in the copy.
    EXPECT_FALSE(copy["first"] == copy["second"]);
    EXPECT_FALSE(copy["first"] == list);
    copy["first"].asArray().clear();
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(copy["second"].size(), 2u);
}
