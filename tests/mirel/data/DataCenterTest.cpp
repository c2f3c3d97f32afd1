/*
 * Turns small sheet texts into tables and checks what the rows, menus and error messages become. A
 * test replaces entries of the fixture's sheets, calls build() and reads the result through Table
 * and DataCenter; a sheet it leaves alone keeps the fixture's own rows. The failure cases call
 * place() and then startUp() themselves, catch the SheetError and look for pieces of its message.
 * The tables are reached through static calls, so edits to the sheets have to come before the
 * build.
 */
#include "mirel/data/DataCenter.h"

#include "mirel/data/SheetError.h"
#include "mirel/data/SheetFixture.h"
#include "mirel/data/Table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::data::DataCenter;
using mirel::data::SheetError;
using mirel::data::Table;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Sheets : public SheetFixture {};

TEST_F(Sheets, EveryTableIsBuiltFromItsSheetWithTheLaterOfTwoRowsOfOneKey)
{
    // Garment 2 opens with a part on layer 5 that has no picture. Dropping it moves b.png to index
    // 0, so layer() gives 40 and not 5.
    sheets["clothes"] = R"({"clothes": [
        {"id": 1, "name": "旧", "parts": [{"img": "a.png", "layer": 30}]},
        {"id": 2, "name": "长裙", "rq": 90, "parts": [{"img": "", "layer": 5}, {"img": "b.png", "layer": 40,
         "fix": {"x": 3, "y": 4}}, {"img": "c.png", "layer": 41}]},
        {"id": 1, "name": "白衬衫", "parts": [{"img": "a.png", "layer": 30}]}]})";
    sheets["tasks"] =
        R"({"tasks": [{"id": 10, "name": "旧"}, {"id": "11", "name": "面试"}, {"id": 10, "name": "新"}]})";
    // Layer 30 comes twice: the ordered list keeps all three rows, while the lookup by layer keeps
    // two, with area_top replacing area_a.
    sheets["setting"] = R"({"part": [{"layer": 30, "area": "area_a"}, {"layer": 40, "area": "area_b",
        "switch": 45}, {"layer": 30, "area": "area_top"}]})";
    sheets["titles"] = R"({"titles": [{"level": 1, "name": "新人", "getTask": 10}, {"level": 2, "name": "名模"}]})";
    build();

    ASSERT_EQ(Table::clothes().size(), 2u);
    EXPECT_EQ(Table::cloth(1)->name, "白衬衫");
    const auto& dress = *Table::cloth(2);
    ASSERT_EQ(dress.parts.size(), 2u) << "the part without a picture is dropped";
    EXPECT_EQ(dress.parts[0].img, "b.png");
    EXPECT_EQ(dress.parts[0].fix.x, 3);
    EXPECT_EQ(dress.parts[0].fix.y, 4);
    EXPECT_EQ(dress.layer(), 40) << "the layer of the first part with a picture";

    EXPECT_EQ(Table::task(10)->name, "新");
    EXPECT_EQ(Table::task(11)->name, "面试") << "a numeric text id finds its row by number";
    EXPECT_EQ(Table::task(12), nullptr);

    ASSERT_EQ(Table::settings().part.size(), 3u) << "the setting sheet keeps its rows in order";
    ASSERT_EQ(Table::layers().size(), 2u);
    EXPECT_EQ(Table::layer(30)->area, "area_top");
    EXPECT_EQ(Table::layer(40)->switchLayer, 45);
    EXPECT_FALSE(Table::layer(30)->switchLayer.has_value()) << "no switch";

    EXPECT_EQ(Table::title(1)->getTask, "10") << "a numeric getTask is kept as its text";
    EXPECT_EQ(Table::title(2)->getTask, "");
    ASSERT_EQ(Table::levels().size(), 2u);
    EXPECT_EQ(Table::levels()[1].exp, 150);
    // No text set above holds a fashion, a card or a rectangle, so these expectations rest on the
    // fixture's own content and change with it.
    EXPECT_EQ(Table::fashions().at("清新").picture(), "data/fashions/清新.png");
    EXPECT_EQ(Table::card(5)->poster(), "data/card/5_1.png");

    ASSERT_EQ(Table::imgarea().size(), 2u);
    const auto& top = *Table::area("area_top");
    EXPECT_EQ(top.x, 10);
    EXPECT_EQ(top.y, 20);
    EXPECT_EQ(top.width, 100);
    EXPECT_EQ(top.height, 80);
}

TEST_F(Sheets, RowFieldsReadLooselyAndDerivedListsFollowTheSheetsConventions)
{
    // An empty text is dropped only when it stands alone: [""] gives no task, but ["", 12] gives 0
    // and 12, so a reader of nextTask can meet a 0.
    sheets["tasks"] = R"({"tasks": [
        {"id": 1, "nextTask": [""], "unlock": true},
        {"id": 2, "nextTask": ["", 12]},
        {"id": 3, "nextTask": [3, "4"], "award": [7, "8"], "money": "95", "unlock": false},
        {"id": 4, "needType": [{"name": "上衣", "value": "3"}]}]})";
    // The text form of ct is split at its commas. Blanks around a number are ignored, and the
    // empty piece and the x are skipped rather than read as 0, which leaves 3, 4 and 12.
    sheets["setting"] = R"({"part": [{"layer": 1, "ct": "3, 4,,x,12"}, {"layer": 2, "ct": 5}, {"layer": 3}]})";
    build();

    EXPECT_TRUE(Table::task(1)->nextTask.empty()) << "the empty text alone means none";
    EXPECT_THAT(Table::task(2)->nextTask, ElementsAre(0, 12)) << "beside an id the empty text is kept";
    EXPECT_THAT(Table::task(3)->nextTask, ElementsAre(3, 4));
    EXPECT_THAT(Table::task(3)->award, ElementsAre(7, 8));
    EXPECT_TRUE(Table::task(4)->award.empty()) << "no award field, no garment";
    EXPECT_EQ(Table::task(3)->money, 95);
    EXPECT_EQ(Table::task(4)->money, 0) << "a missing number reads as 0";
    EXPECT_EQ(Table::task(4)->needType.at(0).value, 3);
    EXPECT_TRUE(Table::task(1)->unlock);
    EXPECT_FALSE(Table::task(3)->unlock);
    EXPECT_FALSE(Table::task(4)->unlock);

    EXPECT_THAT(Table::layer(1)->ct, ElementsAre(3, 4, 12));
    EXPECT_THAT(Table::layer(2)->ct, ElementsAre(5));
    EXPECT_TRUE(Table::layer(3)->ct.empty());
    EXPECT_EQ(Table::layer(3)->gradeValue, 0) << "a layer without a grade value scores nothing";
}

TEST_F(Sheets, AGameSettingTheSheetLeavesOutHasNoValueAndAskingForItNamesTheKey)
{
    // Two ways of leaving a setting out are covered: worker_time is null and tip_cost is absent.
    sheets["setting2"] = R"({"max_work": 3, "worker_time": null, "rank_id": 12345, "get_ml": [1, 1.5, 2, 3]})";
    build();

    const auto& settings = Table::settings2();
    EXPECT_EQ(settings.max_work.get(), 3);
    EXPECT_EQ(settings.rank_id.get(), "12345");
    EXPECT_THAT(settings.get_ml.get(), ElementsAre(1, 1.5, 2, 3));
    EXPECT_FALSE(settings.worker_time.has()) << "null counts as left out";
    EXPECT_FALSE(settings.tip_cost.has());
    try {
        (void)settings.tip_cost.get();
        // FAIL() returns from the test instead of throwing a SheetError, so the handler below
        // cannot swallow it.
        FAIL() << "no value";
    } catch (const SheetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"tip_cost\""));
    }
}

TEST_F(Sheets, MenuListsGiveOneSubMenuPerPropertyWithItsGarmentsLayerByLayer)
{
    // Row 3 stands before row 2, yet layer 20 lists 2, 3: the ids come sorted. Garment 2 also has
    // a part on layer 10 but is missing from that layer's list, because a garment is filed under
    // its first part's layer alone.
    sheets["clothes"] = R"({"clothes": [
        {"id": 3, "parts": [{"img": "3.png", "layer": 20}]},
        {"id": 1, "parts": [{"img": "1.png", "layer": 10}]},
        {"id": 2, "parts": [{"img": "2.png", "layer": 20}, {"img": "2b.png", "layer": 10}]},
        {"id": 4, "parts": [{"img": "4.png", "layer": 30}]}]})";
    // The two objects hold three properties between them, hence three sub-menus. The first follows
    // its layers as listed, 20 and then 10, so garment 1 comes last; layer 99 has no garment and
    // adds nothing.
    sheets["setting2"] = R"({"dress_fx": [{"全部": [20, "10"]}, {"上衣": [10], "外套": [30, 99]}]})";
    build();

    auto center = DataCenter::getIns();
    EXPECT_THAT(center->getAllClothesIdByLayer(20), ElementsAre(2, 3));
    EXPECT_TRUE(center->getAllClothesIdByLayer(99).empty());

    const auto menu = center->subMenus(Table::settings2().dress_fx.get());
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].name, "全部");
    EXPECT_THAT(menu[0].clothes, ElementsAre(2, 3, 1)) << "a numeric text names its layer";
    EXPECT_EQ(menu[1].name, "上衣");
    EXPECT_THAT(menu[1].clothes, ElementsAre(1));
    EXPECT_EQ(menu[2].name, "外套");
    EXPECT_THAT(menu[2].clothes, ElementsAre(4));
}

// One broken sheet: its id in the fixture's sheets, and the pieces the message must contain, each
// looked for separately so that the wording between them is free.
struct BadInput {
    const char* what;
    const char* sheet;
    // The sheet's new text; none to leave the sheet out.
    const char* text;
    std::vector<std::string> named;
};

class BadSheets : public SheetFixture, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadSheets, StopTheStartUpWithALineThatNamesTheFileAndTheRowAndKeepTheTables)
{
    // A sound build comes first, so that there are rows for the last two checks to find after the
    // failed start-up.
    build();
    const BadInput& bad = GetParam();
    if (bad.text) {
        // Null must not reach this assignment, since a std::string cannot be made from a null
        // pointer.
        sheets[bad.sheet] = bad.text;
    } else {
        remove(bad.sheet);
    }
    place();
    try {
        DataCenter::getIns()->startUp();
        FAIL() << "the start-up went on";
    } catch (const SheetError& error) {
        for (const std::string& part : bad.named) {
            EXPECT_THAT(error.what(), HasSubstr(part));
        }
    }
    // Both tables are checked whichever sheet is broken. In the case of garment 7, row 1 is valid
    // and has id 1 but no name, so storing rows while reading would already have replaced this
    // one.
    EXPECT_EQ(Table::cloth(1)->name, "白衬衫") << "the tables built before stay";
    EXPECT_EQ(Table::task(10)->name, "第一天");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSheets,
    ::testing::Values(BadInput{"missing", "cards", nullptr, {"cards.json", "missing"}},
        BadInput{"not JSON", "tasks", "{\"tasks\": [\n  {\"id\": 1,}\n]}", {"data/tasks.json", "not JSON", "line 2"}},
        BadInput{"not an object", "titles", "[1, 2]", {"data/titles.json"}},
        BadInput{"no row list", "fashions", R"({"words": []})", {"data/fashions.json", "\"fashions\""}},
        BadInput{"garment without a picture", "clothes",
            R"({"clothes": [{"id": 1, "parts": [{"img": "a.png", "layer": 1}]},
                           {"id": 7, "parts": [{"img": "", "layer": 1}]}]})",
            {"data/clothes.json", "row 2 (id 7)", "no picture"}},
        BadInput{"garment without parts", "clothes", R"({"clothes": [{"id": 8}]})",
            {"data/clothes.json", "row 1 (id 8)", "no picture"}}),
    [](const auto& testCase) {
        std::string name = testCase.param.what;
        // GoogleTest takes no spaces in a parameter's name and no duplicates, so the texts must
        // still differ once joined: "no row list" becomes "norowlist".
        std::erase(name, ' ');
        return name;
    });

struct BadSymbol {
    const char* what;
    // The clip text of the symbol; empty for none.
    const char* clip;
    const char* named;
};

class BadSymbols : public SheetFixture, public ::testing::WithParamInterface<BadSymbol> {};

TEST_P(BadSymbols, StopTheStartUpBeforeAnyTableIsKept)
{
    areaSymbol = GetParam().clip;
    place();
    try {
        DataCenter::getIns()->startUp();
        FAIL() << "the start-up went on";
    } catch (const SheetError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().named));
    }
    // Nothing was built beforehand and the sheets themselves are sound, so a garment found here
    // would have been stored before the symbol was refused.
    EXPECT_TRUE(Table::clothes().empty());
}

// The sprite carries the right name, so it is its kind that is refused. These names go to
// GoogleTest unchanged and must stay free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, BadSymbols,
    ::testing::Values(BadSymbol{"missing", "", "has no symbol \"ui.imgarea\""},
        BadSymbol{"sprite", "sprite ui.imgarea\n  shape as area_default rect=0,0,120,160 fill=#ffffff\n",
            "\"ui.imgarea\" is not a clip"}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

} // namespace
} // namespace mirel_test
