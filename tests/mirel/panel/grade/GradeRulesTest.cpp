// The grading's arithmetic, to the digit: garment scores, the outfit's score and cap, the grade
// thresholds, the forced pass, the rewards and the card bonus lines.

#include "mirel/panel/grade/GradeFixture.h"

#include "mirel/element/CardVo.h"
#include "mirel/element/ClothVo.h"
#include "mirel/element/TaskVo.h"
#include "mirel/panel/grade/GradeRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using mirel::element::ClothVo;
using mirel::element::TaskVo;
using mirel::panel::grade::GradeRules;
using runtime::core::make;
using runtime::core::Ref;
using namespace mirel_test;

// Checks the grading rules directly, without a panel or a stage. SetUp adds cards to the garments
// and tasks of the base fixture and builds the sheets, after which records can be made from their
// ids. score() grades one garment and outfit() a whole list, both with the worked settings, so the
// expected numbers can be worked out by hand from the sheets. Fractions are cut, not rounded, and
// the cases are chosen so that the difference shows.
class GradeRulesTest : public GradeFixture {
protected:
    void SetUp() override
    {
        // The exp and money cards name a kind of reward; the other two name a style word and
        // speed, which match none of the rewards tested and so must leave the amounts alone.
        sheets["cards"] = R"({"cards": [
            {"id": 5, "name": "经验", "tasks": [], "addType": "exp", "addValue": 0.25, "clothes": []},
            {"id": 6, "name": "金币", "tasks": [], "addType": "money", "addValue": 0.2, "clothes": []},
            {"id": 7, "name": "甜美", "tasks": [], "addType": "甜美", "addValue": 3, "clothes": []},
            {"id": 8, "name": "速度", "tasks": [], "addType": "speed", "addValue": 0.5, "clothes": []}]})";
        build();
    }

    // Grades a garment by itself, so neither the cap on parts nor the target plays a role.
    static std::int32_t score(std::int32_t task, std::int32_t cloth, const std::string& word = "甜美")
    {
        const TaskVo record(task);
        return GradeRules(record, word, workedSettings()).getClothCount(ClothVo(cloth));
    }
    // Makes a separate garment object for each id, so repeating an id stands for another held
    // part. The word of the day is fixed to sweet here; score() is the one that varies it.
    static GradeRules::Result outfit(std::int32_t task, const std::vector<std::int32_t>& parts, bool zuobi = false)
    {
        const TaskVo record(task);
        std::vector<Ref<ClothVo>> worn;
        for (const auto id : parts) {
            worn.push_back(make<ClothVo>(id));
        }
        return GradeRules(record, "甜美", workedSettings()).count(worn, zuobi);
    }
};

TEST_F(GradeRulesTest, TheWorkedExampleToTheDigit)
{
    // sweet 29 + pink 25 + dress 25 + cool 0, plus 12.5 not asked for: 91; x1.5 is 136; the word of the day
    // (sweet at level 7) x1.5 is 204. As a skirt: 66, 99, 148.
    EXPECT_EQ(score(kWorked, kSweetDress), 204);
    EXPECT_EQ(score(kWorked, kSweetSkirt), 148);
    // Popularity 128: cool gives 16, dress 32, and the 0.125 not asked for another 16. That makes
    // 64, and x1.5 for the layer is 96. The garment is not sweet, so the word of the day adds
    // nothing.
    EXPECT_EQ(score(kWorked, kCoolDress), 96);

    const auto result = outfit(kWorked, {kSweetDress, kCoolDress});
    EXPECT_EQ(result.point, 300);
    EXPECT_EQ(result.getLevel, 2);
    EXPECT_EQ(result.ml, 150);
    EXPECT_EQ(result.exp, 40);
    EXPECT_EQ(result.money, 95);

    const mirel::element::CardVo expCard(5);
    const auto line = GradeRules::withCard(result.exp, &expCard, "exp");
    EXPECT_EQ(line.amount, 50);
    EXPECT_EQ(line.text, "50  +25%");
}

TEST_F(GradeRulesTest, GarmentScoresOutsideTheWorkedExample)
{
    struct Case {
        const char* what;
        std::int32_t task;
        std::int32_t cloth;
        const char* word;
        std::int32_t expected;
    };
    // With weights of 1.3 the share not asked for is -0.3: 80 for pink less 30 is 50, then x1.5 is
    // 75 and x1.5 again 112.5, cut to 112. With two wanted types the second is ignored, weight
    // included, so half remains as not asked for: the skirt gets 50 + 50 and ends at 225, the
    // dress 0 + 50 and ends at 112.
    const Case cases[] = {
        {"no requirements: popularity, weight and word of the day alone", kNothing, kSweetDress, "甜美", 225},
        {"no word of the day", kNothing, kSweetDress, "", 150},
        {"no word of the day matches no type either", kNothing, kTwoPart, "", 100},
        {"the word of the day as the garment's type", kNothing, kSweetDress, "连衣裙", 225},
        {"the word of the day as one of its colours", kNothing, kSweetDress, "粉色", 225},
        {"the word of the day as one of its styles", kNothing, kCoolDress, "酷", 288},
        {"the low end of a scale is no word of the day", kNothing, kSweetDress, "成熟", 150},
        {"a layer row without a grade weight scores 0", kWorked, kUnweighted, "甜美", 0},
        {"weights above one take the share not asked for away", kHeavy, kSweetDress, "甜美", 112},
        {"only the first wanted type counts, and it is not a dress", kTwoTypes, kSweetDress, "甜美", 112},
        {"only the first wanted type counts, and it is a skirt", kTwoTypes, kSweetSkirt, "甜美", 225},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(score(c.task, c.cloth, c.word), c.expected) << c.what;
    }
}

TEST_F(GradeRulesTest, EveryHeldPartScoresAndPartsBeyondTheCapScaleTheSumDown)
{
    // A garment drawn in two parts is handed over once per part and scores twice.
    EXPECT_EQ(outfit(kNothing, {kSweetDress, kSweetDress}).point, 450);
    // Six parts score in full; eight parts of 700 in all give cut(700 x 6 / 8).
    EXPECT_EQ(outfit(kNothing, {kPlain100, kPlain100, kPlain100, kPlain75, kPlain75, kPlain75}).point, 525);
    // Four parts of 100 and four of 75 have the same average as three of each, 87.5. Scaling to
    // six parts therefore gives the same 525 as above.
    EXPECT_EQ(
        outfit(kNothing, {kPlain100, kPlain100, kPlain100, kPlain100, kPlain75, kPlain75, kPlain75, kPlain75}).point,
        525);
}

TEST_F(GradeRulesTest, EachThresholdIsMetByItsEqualValue)
{
    struct Case {
        std::int32_t point;
        int grade;
    };
    // Each limit is tested with the value that just meets it and the one just below, from 130 down
    // to 80 percent of the target. Anything lower, negative scores included, is grade 7.
    const Case cases[] = {{130, 1}, {129, 2}, {120, 2}, {119, 3}, {110, 3}, {109, 4}, {100, 4}, {99, 5}, {90, 5},
        {89, 6}, {80, 6}, {79, 7}, {0, 7}, {-50, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(GradeRules::gradeOf(c.point, 100), c.grade) << c.point << " against 100";
    }
    // Against a target of 0 any positive score is infinitely far above it, and 0 is not a number.
    EXPECT_EQ(GradeRules::gradeOf(1, 0), 1);
    // Zero divided by zero compares false with every limit, so no better grade is reached.
    EXPECT_EQ(GradeRules::gradeOf(0, 0), 7);
}

TEST_F(GradeRulesTest, PassingGradesEarnTheirRewardsAndFailingOnesNothing)
{
    // 204 + 96 + 96 = 396, which is 1.65 times the target of 240. The charm of 316.8 is cut to
    // 316.
    const auto best = outfit(kWorked, {kSweetDress, kCoolDress, kCoolDress});
    EXPECT_EQ(best.point, 396);
    EXPECT_EQ(best.getLevel, 1);
    EXPECT_EQ(best.ml, 316); // cut(396 x 0.8)

    // The unweighted garment adds 0, leaving 96 of 240, or 0.4 of the target, far below the lowest
    // limit of 0.8.
    const auto failed = outfit(kWorked, {kUnweighted, kCoolDress});
    EXPECT_EQ(failed.point, 96);
    EXPECT_EQ(failed.getLevel, 7);
    EXPECT_FALSE(failed.passed());
    EXPECT_EQ(failed.ml, 0);
    EXPECT_EQ(failed.exp, 0);
    EXPECT_EQ(failed.money, 0);
}

// The garment worn would score 0 and fail, so the points can come from the target alone: 2 x 240 =
// 480. Rewards then follow the ordinary rule for grade 1.
TEST_F(GradeRulesTest, TheForcedPassScoresTwiceTheTargetWhateverIsWorn)
{
    const auto forced = outfit(kWorked, {kUnweighted}, true);
    EXPECT_EQ(forced.point, 480);
    EXPECT_EQ(forced.getLevel, 1);
    EXPECT_EQ(forced.ml, 384); // cut(480 x 0.8)
    EXPECT_EQ(forced.exp, 40);
}

TEST_F(GradeRulesTest, OnlyTheRewardOfTheCardsKindShowsTheBonus)
{
    const mirel::element::CardVo expCard(5);
    const mirel::element::CardVo moneyCard(6);
    const mirel::element::CardVo styleCard(7);
    const mirel::element::CardVo speedCard(8);
    struct Case {
        const mirel::element::CardVo* card;
        const char* kind;
        std::int32_t given;
        std::int32_t credited;
        const char* text;
    };
    // A bonus applies when the card's type equals the kind asked for: 95 x 1.2 is 114, and 95 x
    // 1.25 is 118.75, cut to 118. In the other cases, a null card among them, the amount passes
    // through and the text is the bare number.
    const Case cases[] = {
        {&moneyCard, "money", 95, 114, "114  +20%"},
        {&moneyCard, "exp", 40, 40, "40"},
        {&moneyCard, "ml", 95, 95, "95"},
        {&expCard, "exp", 95, 118, "118  +25%"},
        {&styleCard, "exp", 95, 95, "95"},
        {&speedCard, "exp", 95, 95, "95"},
        {nullptr, "money", 95, 95, "95"},
    };
    for (const auto& c : cases) {
        const auto line = GradeRules::withCard(c.given, c.card, c.kind);
        EXPECT_EQ(line.amount, c.credited) << c.text;
        EXPECT_EQ(line.text, c.text);
    }
}

} // namespace
