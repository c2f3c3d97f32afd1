/*
 * Checks what garments, contracts and cards work out from their sheet rows, and how they behave
 * when the row is absent. A record carries an id and the player's state and finds its row in the
 * built tables, so a test replaces sheets first, then calls build(), then creates records.
 * Ownership, garment times and the stored form need no row, and the tests of these skip build().
 */
#include "common/utils/QoObject.h"
#include "mirel/Registration.h"
#include "mirel/data/SheetError.h"
#include "mirel/data/SheetFixture.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/ClothVo.h"
#include "mirel/element/TaskVo.h"
#include "runtime/core/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace mirel_test {
namespace {

using mirel::data::SheetError;
using mirel::element::CardVo;
using mirel::element::ClothVo;
using mirel::element::TaskVo;
using runtime::core::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Records : public SheetFixture {};

TEST_F(Records, PopularityStarsCountFromTheBaseWithoutAnUpperBound)
{
    sheets["clothes"] = R"({"clothes": [{"id": 1, "rq": 90, "parts": [{"img": "1.png"}]},
        {"id": 2, "rq": 149, "parts": [{"img": "2.png"}]}, {"id": 3, "rq": 150, "parts": [{"img": "3.png"}]},
        {"id": 4, "rq": 260, "parts": [{"img": "4.png"}]}, {"id": 5, "rq": 2100, "parts": [{"img": "5.png"}]}]})";
    build();
    // The count is one plus the whole steps of rq_star_value above rq_base_value. Popularity 260
    // gives (260 - 100) / 50, three whole steps and so 4 stars, and 2100 gives 40 steps and 41.
    // Garment 1 lies below the base of 100 and still has one star.
    const std::pair<int, int> stars[] = {{1, 1}, {2, 1}, {3, 2}, {4, 4}, {5, 41}};
    for (const auto& [id, expected] : stars) {
        EXPECT_EQ(ClothVo(id).rqFlag(), expected) << "garment " << id;
    }
}

TEST_F(Records, TheCancelFeeIsTheContractsCoinsTimesTheFractionCutTowardZero)
{
    // The fraction is abandon_money, 0.3. A contract of 3 coins comes to 0.9 and so costs nothing
    // to cancel, and the negative row tells cutting from flooring, which would give -29.
    sheets["tasks"] = R"({"tasks": [{"id": 1, "money": 95}, {"id": 2, "money": 3}, {"id": 3, "money": -95}]})";
    build();
    EXPECT_EQ(TaskVo(1).getDropTaskMoney(), 28) << "28.5 in decimals, a little under in binary";
    EXPECT_EQ(TaskVo(2).getDropTaskMoney(), 0);
    EXPECT_EQ(TaskVo(3).getDropTaskMoney(), -28) << "toward zero, not down";
}

TEST_F(Records, TheScaleMapGivesTheSecondWordTheValueAndTheFirstItsComplementToNine)
{
    // The first scale gives b 7 and a 9 - 7 = 2. The second gives a 4, which replaces that 2, and
    // c 9 - 4 = 5. The word solo has no partner to take the 1, so its complement 8 is all that is
    // entered.
    sheets["clothes"] = R"({"clothes": [{"id": 1, "parts": [{"img": "1.png"}],
        "type_value": [{"name": "a,b", "value": 7}, {"name": "c,a", "value": 4}, {"name": "solo", "value": 1}]}]})";
    build();
    const auto cloth = make<ClothVo>(1);
    const auto& scales = cloth->type_valueDic();
    EXPECT_EQ(scales.at("b"), 7);
    EXPECT_EQ(scales.at("c"), 5);
    EXPECT_EQ(scales.at("a"), 4) << "the later scale of a word counts";
    EXPECT_EQ(scales.at("solo"), 8) << "a scale of one word names only its first end";
    EXPECT_EQ(scales.size(), 4u);
    EXPECT_EQ(&cloth->type_valueDic(), &scales) << "built once per record";
}

TEST_F(Records, AGarmentReadsItsLayerRowAndTheRectangleItNames)
{
    // Garment 1 leads with a part that has no image, on layer 9. Its layer comes from the first
    // part with an image, 30, and the later part on layer 8 does not count.
    sheets["clothes"] = R"({"clothes": [
        {"id": 1, "parts": [{"img": "", "layer": 9}, {"img": "1.png", "layer": 30}, {"img": "1b.png", "layer": 8}]},
        {"id": 2, "parts": [{"img": "2.png", "layer": 77}]},
        {"id": 3, "parts": [{"img": "3.png", "layer": 31}]}]})";
    sheets["setting"] = R"({"part": [{"layer": 30, "area": "area_top", "ct": "31,32", "gradeValue": 1.5},
        {"layer": 31, "area": "area_none"}]})";
    build();

    const ClothVo top(1);
    EXPECT_EQ(top.layer(), 30);
    EXPECT_THAT(top.ct(), ElementsAre(31, 32));
    EXPECT_EQ(top.gradeValue(), 1.5);
    ASSERT_TRUE(top.area());
    EXPECT_EQ(top.area()->width, 100);

    // Layer 77 has no row in the settings. The garment's own row exists, so the values fall back
    // to an empty list, 0 and no rectangle, where a garment missing from its sheet throws.
    const ClothVo unlisted(2);
    EXPECT_EQ(unlisted.layerRow(), nullptr);
    EXPECT_TRUE(unlisted.ct().empty());
    EXPECT_EQ(unlisted.gradeValue(), 0);
    EXPECT_FALSE(unlisted.area());
    EXPECT_FALSE(ClothVo(3).area()) << "a layer row may name a rectangle the art lacks";
}

TEST_F(Records, AGarmentIsOwnedByItsEntryInThePlayersGarmentsAndDatedByItsTime)
{
    // An entry has to be true, not merely present. A garment without a time reads as 0, the same
    // as one whose stored time is 0.
    const auto owned = runtime::core::json::parse(R"({"1": true, "2": false})");
    const auto times = runtime::core::json::parse(R"({"1": 3600, "2": 0})");
    EXPECT_TRUE(ClothVo(1).has(owned));
    EXPECT_EQ(ClothVo(1).getTime(times), 3600);
    EXPECT_FALSE(ClothVo(2).has(owned)) << "an entry that is not true";
    EXPECT_FALSE(ClothVo(9).has(owned)) << "never owned";
    EXPECT_EQ(ClothVo(9).getTime(times), 0);
}

TEST_F(Records, ACardsBonusTextWritesThePlainDecimalOfItsValue)
{
    sheets["cards"] = R"({"cards": [{"id": 1, "addType": "money", "addValue": 0.2},
        {"id": 2, "addType": "街头", "addValue": 3}, {"id": 3, "addType": "exp", "addValue": 1.5},
        {"id": 4, "addType": "speed", "addValue": 0.5}]})";
    build();
    // Bonuses are fractions, so 0.2 reads as 20%. For a style card the value is a number of finds
    // instead: 3 means one in three, hence a third written as a percentage without rounding to
    // fewer places.
    const std::pair<int, const char*> texts[] = {{1, "获得金币 增加 20%"},
        {2, "获得风格 街头 的任务概率增加 33.33333333333333%"}, {3, "获得经验值 增加 150%"},
        {4, "招募业务速度 增加 50%"}};
    for (const auto& [id, expected] : texts) {
        EXPECT_EQ(CardVo(id).getHtmlDes(), expected) << "card " << id;
    }
    EXPECT_EQ(CardVo(1).src(), "data/card/1.png");
    EXPECT_FALSE(CardVo(1).hasCG());
}

TEST_F(Records, ATaskReadsItsRowAndARecordWhoseRowIsGoneSaysSo)
{
    build();
    const TaskVo task(10);
    EXPECT_TRUE(task.hasTable());
    EXPECT_EQ(task.name(), "第一天");
    EXPECT_EQ(task.get_money(), 95);
    EXPECT_EQ(task.get_exp(), 40);
    EXPECT_EQ(task.story(), "opening");
    EXPECT_THAT(task.award(), ElementsAre(1));
    // The row lists one empty string as its next task, and that has to read as no next task at
    // all.
    EXPECT_TRUE(task.nextTask().empty());
    EXPECT_EQ(task.needType().at(0).name, "上衣");

    // hasTable() runs while the array is being filled, but the read that throws waits inside a
    // lambda. Called directly, it would throw before the loop could catch it.
    const std::pair<bool, std::function<void()>> gone[] = {
        {TaskVo(99).hasTable(), [] { (void)TaskVo(99).name(); }},
        {CardVo(99).hasTable(), [] { (void)CardVo(99).getHtmlDes(); }},
        {ClothVo(99).hasTable(), [] { (void)ClothVo(99).layer(); }},
    };
    for (const auto& [has, read] : gone) {
        EXPECT_FALSE(has);
        try {
            read();
            ADD_FAILURE() << "a record without a row gave a value";
        } catch (const SheetError& error) {
            // The message has to carry the id, so that a broken sheet can be traced to the row it
            // lacks.
            EXPECT_THAT(error.what(), HasSubstr("99"));
        }
    }
}

TEST_F(Records, StoredTasksAndCardsCarryOnlyThePlayersStateUnderTheirClassNames)
{
    // This fixture does not register the classes, and readQoObj needs them to turn the stored name
    // back into a CardVo.
    mirel::registerClasses();
    auto task = make<TaskVo>(12);
    task->complete = true;
    auto card = make<CardVo>(5);
    card->typeCount = 2;

    // The whole text is compared, so a sheet value that slipped into the stored task would show
    // here. No tables are built, so writing a record cannot depend on its row.
    EXPECT_EQ(runtime::core::json::stringify(task->toObject()),
        R"({"___classTypeName":"net.tesmo.mirel.element.TaskVo","id":12,"complete":true,"unlock":false})");
    const auto stored = runtime::core::json::parse(runtime::core::json::stringify(card->toObject()));
    EXPECT_EQ(stored["___classTypeName"].asString(), "net.tesmo.mirel.element.CardVo");
    const auto back = common::utils::QoObject::readQoObj(stored).as<CardVo>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 5);
    EXPECT_EQ(back->typeCount, 2);
}

} // namespace
} // namespace mirel_test
