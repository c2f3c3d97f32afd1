/*
 * Checks ObjectUtil's conversions between keyed tables and lists, its merging, and its copying and
 * comparing of values. The rows are objects held by reference, which shapes most expectations: a
 * call may write into rows the caller still holds, and a shallow copy shares what it contains. On
 * objects, == tells whether two values are the same object, while ObjectUtil::equals compares
 * their content.
 */
#include "tkit/utils/ObjectUtil.h"
#include "ReflectFixture.h"

#include "tkit/data/Dictionary.h"
#include "tkit/data/Vector.h"

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Value;
using tkit::utils::ObjectUtil;

namespace {
Value row(Value id, const char* name, double level = 0)
{
    Value r = Value::object();
    r["id"] = id;
    r["name"] = name;
    r["level"] = level;
    return r;
}

// Reduces a sorted list to its names, so that an order can be compared and printed in one piece.
std::vector<std::string> names(const Array& list)
{
    std::vector<std::string> result;
    for (const Value& item : list) {
        result.push_back(item["name"].toString());
    }
    return result;
}
} // namespace

TEST(ObjectUtilTest, TableToObjectKeysByTheFieldTextAndKeepsTheLater)
{
    // The ids are numbers but become text keys, so 1 is found under "1". Both rows with id 1 claim
    // that key and the later one stays, leaving two entries.
    const Value table = ObjectUtil::tableToObject(Array{row(1, "first"), row(2, "two"), row(1, "second")});
    EXPECT_EQ(table.size(), 2U);
    EXPECT_EQ(table["1"]["name"], Value("second"));
    EXPECT_EQ(ObjectUtil::tableToObject(Array{row(1, "x", 3)}, "level")["3"]["name"], Value("x"));
}

TEST(ObjectUtilTest, TableToArraySavesKeysAndSortsByFlags)
{
    Value table = Value::object();
    table["k1"] = row(1, "b", 10);
    table["k2"] = row(2, "A", 9);
    table["k3"] = row(3, "c", 100);
    const Array saved = ObjectUtil::tableToArray(table, "", 0, true);
    EXPECT_EQ(saved.size(), 3U);
    // The key is written into the row itself, so it shows through the original table as well as in
    // the list. The name is mainKey unless the last argument gives another.
    EXPECT_EQ(table["k2"]["mainKey"], Value("k2"));
    ObjectUtil::tableToArray(table, "", 0, true, "key");
    EXPECT_EQ(table["k3"]["key"], Value("k3"));

    struct Case {
        const char* field;
        int options;
        std::vector<std::string> expected;
    };
    // Without NUMERIC the levels compare as text, where "10" < "100" < "9" gives b, c, A. With it,
    // 9 < 10 < 100 gives A, b, c. Flags can be added together.
    for (const Case& c : {Case{"level", 0, {"b", "c", "A"}}, Case{"level", ObjectUtil::NUMERIC, {"A", "b", "c"}},
             Case{"level", ObjectUtil::NUMERIC + ObjectUtil::DESCENDING, {"c", "b", "A"}},
             Case{"name", 0, {"A", "b", "c"}}, Case{"name", ObjectUtil::DESCENDING, {"c", "b", "A"}},
             Case{"name", ObjectUtil::CASEINSENSITIVE, {"A", "b", "c"}}}) {
        EXPECT_EQ(names(ObjectUtil::tableToArray(table, c.field, c.options)), c.expected) << c.field << c.options;
    }
}

TEST(ObjectUtilTest, CombineObjectLetsLaterObjectsWin)
{
    Value a = Value::object();
    a["x"] = 1;
    a["y"] = 1;
    Value b = Value::object();
    b["y"] = 2;
    const Value combined = ObjectUtil::combineObject(Array{a, b});
    EXPECT_EQ(combined["x"], Value(1));
    EXPECT_EQ(combined["y"], Value(2));
    // The merge goes into a new object; had it reused the first one, y would now read 2 here.
    EXPECT_EQ(a["y"], Value(1));
}

TEST(ObjectUtilTest, DeepCloneCopiesPlainDataAndCloneOnlyTheTop)
{
    Value inner = Value::object();
    inner["n"] = 1;
    Value outer = Value::object();
    outer["inner"] = inner;
    const Value deep = ObjectUtil::deepClone(outer);
    const Value shallow = ObjectUtil::clone(outer);
    // The deep copy holds a new inner object with equal content, while the shallow copy below
    // still points at the original one.
    EXPECT_FALSE(deep["inner"] == inner);
    EXPECT_EQ(deep["inner"]["n"], Value(1));
    EXPECT_TRUE(shallow["inner"] == inner);
    EXPECT_FALSE(shallow == outer);
    for (const Value& primitive : {Value(), Value(nullptr), Value(true), Value(2.5), Value("t")}) {
        EXPECT_EQ(ObjectUtil::clone(primitive), primitive);
    }
}

TEST(ObjectUtilTest, CloneMakesANewObjectOfTheClassWithSharedFieldValues)
{
    // The fixture classes are registered before clone has to make a new Record from a value.
    reflect_fixture::registerClasses();
    auto record = make<reflect_fixture::Record>();
    record->id = 3;
    record->part = make<reflect_fixture::Part>();
    const auto copy = ObjectUtil::clone(Value(record)).as<reflect_fixture::Record>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, record);
    EXPECT_EQ(copy->id, 3);
    // Only the record is new: its part is the same object as in the original.
    EXPECT_EQ(copy->part, record->part);
    // A bare Object yields null, so a caller has to check the result before using it.
    EXPECT_TRUE(ObjectUtil::clone(Value(make<runtime::core::Object>())).isNull());
}

TEST(ObjectUtilTest, PrimitiveTypesAndByteEquality)
{
    EXPECT_TRUE(ObjectUtil::isPrimitiveType(Value(1)));
    EXPECT_TRUE(ObjectUtil::isPrimitiveType(Value("")));
    EXPECT_TRUE(ObjectUtil::isPrimitiveType(Value(false)));
    // Null does not count as primitive, although clone hands it back unchanged.
    EXPECT_FALSE(ObjectUtil::isPrimitiveType(Value(nullptr)));
    EXPECT_FALSE(ObjectUtil::isPrimitiveType(Value::object()));

    // Two separately built rows are equal by content. The number 1 and the text "1" differ,
    // because the type takes part in the comparison.
    EXPECT_TRUE(ObjectUtil::equals(row(1, "a"), row(1, "a")));
    EXPECT_FALSE(ObjectUtil::equals(row(1, "a"), row(1, "b")));
    EXPECT_FALSE(ObjectUtil::equals(Value(1), Value("1")));
}

TEST(ObjectUtilTest, CloneCopiesTheEntriesOfDictionariesAndTypedLists)
{
    auto dictionary = make<tkit::data::Dictionary>();
    dictionary->set(Value(1), Value("one"));
    const auto dictionaryCopy = ObjectUtil::clone(Value(dictionary)).as<tkit::data::Dictionary>();
    ASSERT_TRUE(dictionaryCopy);
    EXPECT_NE(dictionaryCopy, dictionary);
    EXPECT_EQ(dictionaryCopy->get(Value(1)), Value("one"));

    auto vector = make<tkit::data::Vector>("String");
    vector->items = {Value("a"), Value("b")};
    const auto vectorCopy = ObjectUtil::clone(Value(vector)).as<tkit::data::Vector>();
    ASSERT_TRUE(vectorCopy);
    // The element class has to come along with the items, or the copy would lose its type.
    EXPECT_EQ(vectorCopy->elementClass(), "String");
    EXPECT_EQ(vectorCopy->items, vector->items);
}
