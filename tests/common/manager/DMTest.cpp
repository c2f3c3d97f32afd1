#include "common/manager/DM.h"

#include "common/manager/RM.h"
#include "tkit/net/LoaderTestSupport.h"
#include "tkit/utils/ReflectFixture.h"

#include <gtest/gtest.h>

using common::manager::DM;
using common::manager::RM;
using common::net::resource::ResourceVo;
using loadertest::LineCatcher;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;

namespace {

// A sheet of items: the header, a row of notes that carries no data, then the rows.
const char* const kItems = "id,name,level,price\r"
                           "编号,名称,等级,价格\r"
                           "101,hat,3,9.5\r"
                           "102,coat,1\r"
                           "101,cap,4,2\r";

Ref<ResourceVo> storeCsv(const std::string& id, const std::string& text, std::optional<std::string> param = {})
{
    auto resource = make<ResourceVo>("data/" + id + ".csv");
    resource->param = std::move(param);
    resource->setData(Value(text));
    RM::getInstance()->add(resource);
    return resource;
}

std::vector<std::string> keysOf(const Value& node)
{
    return node.isObject() ? node.asObject().keys() : std::vector<std::string>{};
}

} // namespace

TEST(StaticData, StoringACsvBuildsATableOfRowsByTheirFirstColumn)
{
    storeCsv("items", kItems);
    ASSERT_TRUE(DM::POOL().count("items"));
    EXPECT_EQ(keysOf(DM::POOL().at("items")), (std::vector<std::string>{"101", "102"}));

    // A later row of the same main key overwrites the fields of the earlier one.
    Value hat = DM::getInstance()->get("items", "101");
    EXPECT_EQ(keysOf(hat), (std::vector<std::string>{"id", "name", "level", "price"}));
    EXPECT_EQ(hat["id"].asString(), "101");
    EXPECT_EQ(hat["name"].asString(), "cap");
    EXPECT_EQ(hat["price"].asString(), "2");
    // A short row leaves the missing names out.
    EXPECT_EQ(keysOf(DM::get("items", 102)), (std::vector<std::string>{"id", "name", "level"}));
    EXPECT_EQ(DM::get("items", 101), hat) << "a number key is read as its text";
    // A key part may name a field of the row.
    EXPECT_EQ(DM::get("items", "101,name").asString(), "cap");

    // Storing the resource again replaces its table.
    storeCsv("items", "id,name\r-,-\r7,pin\r");
    EXPECT_EQ(keysOf(DM::POOL().at("items")), std::vector<std::string>{"7"});
}

TEST(StaticData, FurtherKeyColumnsMakeATreeWhoseLeavesKeepTheLastKey)
{
    storeCsv("levels", "id,stage,step,reward,note\r-,-,-,-,-\r101,3,1,gold,a\r101,3,2,silver,b\r101,4,1,gem,c\r", "3");
    Value leaf = DM::get("levels", "101,3,2");
    EXPECT_EQ(keysOf(leaf), (std::vector<std::string>{"step", "reward", "note"}));
    EXPECT_EQ(leaf["reward"].asString(), "silver");
    EXPECT_EQ(keysOf(DM::get("levels", "101,3")), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(keysOf(DM::get("levels", "101")), (std::vector<std::string>{"3", "4"}));

    storeCsv("pairs", kItems, "2");
    Value second = DM::get("pairs", "101,hat");
    EXPECT_EQ(keysOf(second), (std::vector<std::string>{"name", "level", "price"}));
    EXPECT_EQ(second["name"].asString(), "hat");
    EXPECT_EQ(keysOf(DM::get("pairs", "101")), (std::vector<std::string>{"hat", "cap"}));

    // Parameters that give no further key column, and a fraction cut down.
    for (const std::optional<std::string>& param : std::vector<std::optional<std::string>>{
             std::nullopt, std::string(""), std::string("x"), std::string("0"), std::string("1"), std::string("-3")}) {
        storeCsv("flat", kItems, param);
        EXPECT_EQ(DM::get("flat", "102")["name"].asString(), "coat") << param.value_or("(none)");
    }
    // A parameter beyond the header makes every column a key level, however large it is.
    for (const char* param : {"5", "1e30", "Infinity"}) {
        storeCsv("deep", kItems, std::string(param));
        EXPECT_EQ(keysOf(DM::get("deep", "101,cap,4,2")), std::vector<std::string>{""}) << param;
    }
    storeCsv("cut", kItems, "2.9");
    EXPECT_EQ(DM::get("cut", "102,coat")["price"].type(), Value::Type::Undefined);
    EXPECT_EQ(DM::get("cut", "102,coat")["level"].asString(), "1");
}

TEST(StaticData, MissesWriteTheirLinesAndGiveWhatWasReached)
{
    storeCsv("pairs", kItems, "2");
    LineCatcher catcher;
    EXPECT_TRUE(DM::get("nothing", 1).isNull());
    EXPECT_TRUE(DM::get("pairs", "999,3").isNull());
    // A missing further part leaves the node where it was.
    Value entry = DM::get("pairs", "101,9");
    EXPECT_EQ(entry, DM::getInstance()->pool.at("pairs")["101"]);
    const std::vector<std::string> expected = {
        "静态数据中不存在[nothing]的数据池",
        "静态数据[pairs]中不存在主键为[999]的数据",
        "静态数据[pairs]中不存在多重键为[101,9]的数据",
    };
    EXPECT_EQ(catcher.lines, expected);
}

TEST(StaticData, SheetsWithoutDataRowsGiveEmptyTablesAndOtherTypesNone)
{
    for (const std::string& text : {std::string("id,name\r-,-\r"), std::string("id,name\r"), std::string()}) {
        storeCsv("empty", text);
        ASSERT_TRUE(DM::POOL().count("empty"));
        EXPECT_TRUE(keysOf(DM::POOL().at("empty")).empty()) << text;
    }

    LineCatcher catcher;
    auto text = make<ResourceVo>("data/items.txt");
    text->setData(Value(kItems));
    DM::getInstance()->importVo(text);
    EXPECT_EQ(catcher.lines, std::vector<std::string>{"items为非csv类型"});
    EXPECT_FALSE(DM::POOL().count("items"));
}

TEST(StaticData, ALookupInjectsTheRowIntoTheMatchingFieldsOfAnObject)
{
    reflect_fixture::registerClasses();
    storeCsv("records",
        "id,name,score,on,count,part,list,kind,extra\r-\r"
        "7,阿青,2.5,x,12,p,1,fancy,more\r"
        "8,,,,,,,,\r");
    auto record = make<reflect_fixture::Record>();
    LineCatcher catcher;
    Value row = DM::get("records", 7, record);
    EXPECT_EQ(row["extra"].asString(), "more");
    EXPECT_EQ(record->id, 7);
    EXPECT_EQ(record->name, "阿青");
    EXPECT_DOUBLE_EQ(record->score, 2.5);
    EXPECT_TRUE(record->on) << "any text that is not empty";
    EXPECT_EQ(record->count, 12U);
    // Fields that cannot take a text keep their value and are named in a line each.
    EXPECT_FALSE(record->part);
    EXPECT_TRUE(record->list.empty());
    std::vector<std::string> expected;
    for (const char* field : {"part", "list", "kind"}) {
        expected.push_back(std::string("非法的静态数据直接映射！对象[[object Record]]的[") + field +
            "]属性,映射csv资源[records]的[7]上的属性[" + field + "]");
    }
    EXPECT_EQ(catcher.lines, expected);

    // Empty texts: no number, a false flag, an empty name.
    DM::getInstance()->get("records", "8", record);
    EXPECT_EQ(record->id, 8);
    EXPECT_DOUBLE_EQ(record->score, 0);
    EXPECT_EQ(record->name, "");
    EXPECT_FALSE(record->on);
}
