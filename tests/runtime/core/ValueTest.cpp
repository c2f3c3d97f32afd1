/*
 * Checks how a Value behaves as a script-like variable: objects are shared on copying, keep their
 * keys in order and answer reads of missing members with undefined.
 */
#include "runtime/core/Value.h"

#include <gtest/gtest.h>

using namespace runtime::core;

TEST(Value, ObjectsKeepKeyOrderAndShareByReference)
{
    Value object = Value::object();
    object["b"] = 1;
    object["a"] = "x";
    // Writing to an existing key changes its value but not its place, so b stays ahead of a.
    object["b"] = 2;
    EXPECT_EQ(object.asObject().keys(), (std::vector<std::string>{"b", "a"}));

    Value alias = object;
    alias["c"] = true;
    EXPECT_TRUE(object.has("c")) << "copies share the object";

    Value copy = object.deepCopy();
    copy["d"] = 1;
    EXPECT_FALSE(object.has("d"));
    EXPECT_EQ(copy["a"], Value("x"));

    EXPECT_TRUE(object.asObject().erase("b"));
    EXPECT_EQ(object.asObject().keys(), (std::vector<std::string>{"a", "c"}));
    // Erasing b moves a to the front, and looking it up by name must still find it.
    EXPECT_EQ(object["a"], Value("x"));
}

TEST(Value, MissingMembersReadAsUndefined)
{
    // Reading through a const Value never adds a member, whereas the writable one below would need
    // to create x, which a number cannot hold.
    const Value number = 3;
    EXPECT_TRUE(number["x"].isUndefined());
    EXPECT_TRUE(Value::array()[5].isUndefined());
    Value writable = 3;
    EXPECT_THROW(writable["x"] = 1, std::invalid_argument);
}

TEST(Value, ReferencesToProgramObjects)
{
    struct Record : Object {
        int id = 7;
    };
    auto record = make<Record>();
    Value held = record;
    ASSERT_TRUE(held.isReference());
    EXPECT_EQ(held.as<Record>()->id, 7);
    EXPECT_EQ(held, Value(record));
    EXPECT_EQ(held.deepCopy().as<Record>(), record) << "references are shared by a deep copy";
}
