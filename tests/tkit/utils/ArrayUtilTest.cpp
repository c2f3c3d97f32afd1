/*
 * Checks the list helpers on dynamic Arrays and on typed vectors. remove() looks for the identical
 * element, whereas removeByValue(), replaceByValue() and contain() compare loosely, so "5" equals
 * 5 and undefined equals null. The helpers change the list passed in and report what was removed
 * or where something was replaced.
 */
#include "tkit/utils/ArrayUtil.h"
#include "ReflectFixture.h"

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Value;
using tkit::utils::ArrayUtil;

namespace {
// Each call makes a new object, so two tasks with the same fields are equal in content but not
// identical.
Value task(Value id, const char* label)
{
    Value r = Value::object();
    r["id"] = id;
    r["label"] = label;
    return r;
}
} // namespace

// The first element has the same fields as a but is another object, so it stays and the second one
// goes. In the same way "3" is removed while the number 3 remains. Finding nothing returns null.
TEST(ArrayUtilTest, RemoveTakesTheIdenticalElementOnly)
{
    const Value a = task(1, "a");
    Array list{task(1, "a"), a, Value(3), Value("3")};
    EXPECT_EQ(ArrayUtil::remove(list, a), a);
    EXPECT_EQ(list.size(), 3U);
    EXPECT_TRUE(ArrayUtil::remove(list, a).isNull());
    EXPECT_EQ(ArrayUtil::remove(list, Value("3")), Value("3"));
    EXPECT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1], Value(3));
}

// The ids 5 and "5" both match 5 and come back in the order they had in the list.
TEST(ArrayUtilTest, RemoveByValueComparesLooselyAndKeepsListOrder)
{
    Array list{task(5, "n"), task(6, "x"), task("5", "t"), task(Value(nullptr), "none")};
    const Array removed = ArrayUtil::removeByValue(list, "id", Value(5));
    ASSERT_EQ(removed.size(), 2U);
    EXPECT_EQ(removed[0]["label"], Value("n"));
    EXPECT_EQ(removed[1]["label"], Value("t"));
    ASSERT_EQ(list.size(), 2U);
    // An undefined value matches the task whose id is null, one of the two still left.
    EXPECT_EQ(ArrayUtil::removeByValue(list, "id", Value()).size(), 1U);
}

// A typed object's id is found through reflection, hence the registration first. replaceByValue()
// returns the index of the match, here 0, or -1 when there is none.
TEST(ArrayUtilTest, RecordsWithFieldsAreMatchedThroughThem)
{
    reflect_fixture::registerClasses();
    auto first = make<reflect_fixture::Record>();
    first->id = 4;
    Array list{Value(first), task(4, "plain")};
    EXPECT_EQ(ArrayUtil::replaceByValue(list, "id", Value("4"), Value("new")), 0);
    EXPECT_EQ(list[0], Value("new"));
    EXPECT_EQ(ArrayUtil::replaceByValue(list, "id", Value(9), Value("none")), -1);
}

TEST(ArrayUtilTest, ContainIsLoose)
{
    const Array list{Value(1), Value("two"), Value(nullptr)};
    EXPECT_TRUE(ArrayUtil::contain(list, Value("1")));
    EXPECT_TRUE(ArrayUtil::contain(list, Value()));
    // Loose comparison does not go as far as meaning: "2" equals neither 1 nor "two".
    EXPECT_FALSE(ArrayUtil::contain(list, Value("2")));
}

TEST(ArrayUtilTest, PushByIndexInsertsAndPadsPastTheEnd)
{
    Array list{Value(1), Value(2)};
    ArrayUtil::pushByIndex(list, 1, Array{Value(8), Value(9)});
    EXPECT_EQ(list, (Array{Value(1), Value(8), Value(9), Value(2)}));
    // The list has four elements, so indices 4 and 5 are filled with undefined to let the new one
    // land at 6.
    ArrayUtil::pushByIndex(list, 6, Array{Value(7)});
    ASSERT_EQ(list.size(), 7U);
    EXPECT_TRUE(list[4].isUndefined());
    EXPECT_TRUE(list[5].isUndefined());
    EXPECT_EQ(list[6], Value(7));
}

// The order is that of insertion, not of the keys: "b" was set first and so comes first. A value
// that is not an object gives an empty list.
TEST(ArrayUtilTest, GetArrListsValuesInOrder)
{
    Value obj = Value::object();
    obj["b"] = 2;
    obj["a"] = 1;
    EXPECT_EQ(ArrayUtil::getArr(obj), (Array{Value(2), Value(1)}));
    EXPECT_TRUE(ArrayUtil::getArr(Value(3)).empty());
}

// Typed lists differ in two results: remove() returns an optional, empty when nothing matched, and
// gaps are padded with the type's default.
TEST(ArrayUtilTest, TypedListsWorkTheSameWay)
{
    reflect_fixture::registerClasses();
    auto five = make<reflect_fixture::Record>();
    five->id = 5;
    auto six = make<reflect_fixture::Record>();
    six->id = 6;
    std::vector<runtime::core::Ref<reflect_fixture::Record>> records{five, six};
    const auto removed = ArrayUtil::removeByValue(records, "id", Value("5"));
    ASSERT_EQ(removed.size(), 1U);
    EXPECT_EQ(removed[0], five);
    EXPECT_EQ(records.size(), 1U);

    std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(ArrayUtil::remove(numbers, 2), 2);
    EXPECT_FALSE(ArrayUtil::remove(numbers, 9).has_value());
    EXPECT_TRUE(ArrayUtil::contain(numbers, Value("3")));
    ArrayUtil::pushByIndex(numbers, 4, std::vector<int>{7});
    // Removing 2 left {1, 3}; inserting at 4 pads indices 2 and 3 with zeros.
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 0, 0, 7}));
}
