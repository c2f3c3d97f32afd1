/*
 * Checks how Mapper uses reflection to list the fields of an object and to copy values into them.
 * The Record fixture supplies one field for each kind of type text. The two fill calls differ in
 * what they skip: fillVariables leaves out null, undefined and unknown names, while fillParaments
 * also leaves out zero numbers unless told otherwise.
 */
#include "tkit/utils/Mapper.h"
#include "ReflectFixture.h"

#include "runtime/core/EventDispatcher.h"

#include <map>

using reflect_fixture::Record;
using runtime::core::make;
using runtime::core::Value;
using tkit::utils::Mapper;

namespace {
class MapperTest : public ::testing::Test {
protected:
    // The fixture classes are registered before each test, ahead of any lookup of their fields or
    // names.
    void SetUp() override { reflect_fixture::registerClasses(); }
};
} // namespace

TEST_F(MapperTest, VariablesMapNamesEveryPublicFieldWithItsTypeText)
{
    auto record = make<Record>();
    const Value map = Mapper::getVariablesMapObj(*record);
    // Copying into a std::map makes the comparison independent of the order in which fields are
    // listed.
    std::map<std::string, std::string> texts;
    for (const auto& [name, type] : map.asObject()) {
        texts[name] = type.asString();
    }
    const std::map<std::string, std::string> expected{{"id", "int"}, {"name", "String"}, {"score", "Number"},
        {"on", "Boolean"}, {"count", "uint"}, {"any", "*"}, {"part", "net.tesmo.reflect_fixture::Part"},
        {"list", "Array"}, {"kind", "net.tesmo.reflect_fixture::Kind"}};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(Mapper::getVariablesMapObj(make<runtime::core::Object>()).size(), 0U);
}

TEST_F(MapperTest, RuntimeClassesKeepTheirOwnPackage)
{
    runtime::core::Field field;
    field.objectType = typeid(runtime::core::EventDispatcher);
    // Fixture classes are named with a package prefix in front of their namespace; a class of the
    // runtime gets none.
    EXPECT_EQ(Mapper::typeText(field), "runtime.core::EventDispatcher");
}

TEST_F(MapperTest, FillVariablesSkipsNothingValuesAndUnknownNames)
{
    auto record = make<Record>();
    record->name = "kept";
    Value data = Value::object();
    // Text is converted to the type of the field, so "12" arrives as the number 12.
    data["id"] = "12";
    data["name"] = nullptr;
    data["score"] = Value();
    data["missing"] = 4;
    data["on"] = true;
    Mapper::fillVariables(*record, data);
    EXPECT_EQ(record->id, 12);
    EXPECT_EQ(record->name, "kept");
    EXPECT_EQ(record->score, 1.5);
    EXPECT_TRUE(record->on);

    Value plain = Value::object();
    plain["a"] = 1;
    Value more = Value::object();
    more["a"] = 2;
    more["b"] = 3;
    // For a plain object the keys it already has play the part of fields: "a" is overwritten and
    // "b" is not added.
    Mapper::fillVariables(plain, more);
    EXPECT_EQ(plain["a"], Value(2));
    EXPECT_FALSE(plain.has("b"));
}

TEST_F(MapperTest, FillParamentsCopiesNumbersOnlyWhenTheyCount)
{
    auto target = make<Record>();
    target->id = 7;
    target->score = 2;
    auto source = make<Record>();
    source->id = 0;
    source->score = 9;
    source->name = "from";
    source->any = nullptr;
    target->any = "keep";
    Mapper::fillParaments(*target, *source);
    // The source id is 0 and does not count, so 7 stays. The same call with true, below, does copy
    // the 0.
    EXPECT_EQ(target->id, 7);
    EXPECT_EQ(target->score, 9);
    EXPECT_EQ(target->name, "from");
    EXPECT_EQ(target->any, Value("keep"));
    Mapper::fillParaments(*target, *source, true);
    EXPECT_EQ(target->id, 0);
}
