// The shipped sheets make a game that can be played: each story task of the first chapter is passed by an
// outfit of its brief's own garments and failed by one that ignores it, scored by the grading's rules
// over the sheets the game loads. A garment row, a layer's weight or a task's target that drifts so far
// that the brief no longer wins fails here.

#include "ShippedSheets.h"

#include "mirel/data/Table.h"
#include "mirel/element/TaskVo.h"
#include "mirel/panel/grade/GradeRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using mirel::data::Table;
using mirel::element::TaskVo;
using mirel::panel::grade::GradeRules;

class ShippedTasksTest : public mirel_test::SheetFixture {
protected:
    void SetUp() override
    {
        mirel_test::useShippedSheets(sheets, areaSymbol);
        build();
    }

    // The outfit's score as the figure holds it: one entry per part, so a two-part hairstyle counts twice.
    static GradeRules::Result grade(std::int32_t task, const std::vector<std::int32_t>& garments)
    {
        const TaskVo record(task);
        // No word of the day: the brief must win on its own.
        return GradeRules(record, "", GradeRules::Settings::fromSheets()).count(mirel_test::wornParts(garments), false);
    }

    // What the garments of an outfit that the player does not own cost in the shop.
    static std::int32_t priceBeyond(const std::vector<std::int32_t>& garments, const std::vector<std::int32_t>& owned)
    {
        std::int32_t price = 0;
        for (const auto id : garments) {
            if (std::count(owned.begin(), owned.end(), id) == 0) {
                price += Table::cloth(id)->money;
            }
        }
        return price;
    }

    // The coins a player has had once the tasks are done: the new record's and the tasks' fees.
    static std::int32_t coinsAfter(const std::vector<std::int32_t>& finished)
    {
        std::int32_t coins = Table::settings2().first_money1.get();
        for (const auto task : finished) {
            coins += Table::task(task)->money;
        }
        return coins;
    }

    // What a new player owns, with the garments that the tasks finished before have given.
    static std::vector<std::int32_t> ownedAfter(const std::vector<std::int32_t>& finished)
    {
        auto owned = Table::settings2().default_clothes.get();
        for (const auto task : finished) {
            const auto& award = TaskVo(task).award();
            owned.insert(owned.end(), award.begin(), award.end());
        }
        return owned;
    }

    // The brief's outfit passes; the failing outfits fail, and they and the near misses score lower.
    static void expectBriefWins(std::int32_t task, const std::vector<std::int32_t>& passing,
        const std::vector<std::vector<std::int32_t>>& failing, const std::vector<std::vector<std::int32_t>>& lower = {})
    {
        const auto brief = grade(task, passing);
        EXPECT_TRUE(brief.passed()) << brief.point;
        for (const auto& outfit : failing) {
            const auto other = grade(task, outfit);
            EXPECT_FALSE(other.passed()) << other.point;
            EXPECT_LT(other.point, brief.point);
        }
        for (const auto& outfit : lower) {
            EXPECT_LT(grade(task, outfit).point, brief.point);
        }
    }
};

// The base outfit: body, the long straight hair and the flats; underwear is sent away by what covers it.
constexpr std::int32_t kBody = 1, kHair = 101, kFlats = 601;

TEST_F(ShippedTasksTest, TheFirstTaskIsWonByItsBriefAndLostByTheOfficeLook)
{
    const std::int32_t start = 101;
    // Pink floral dress to the knee, with a bow; white Mary-Janes with bows and lace socks.
    const auto brief = grade(start, {kBody, kHair, 401, 5001, 5004});
    EXPECT_TRUE(brief.passed()) << brief.point;
    // The lavender-bow blouse and the grey suit trousers: neither sweet, nor pink, nor floral.
    const auto office = grade(start, {kBody, kHair, 201, 301, kFlats});
    EXPECT_FALSE(office.passed()) << office.point;
    EXPECT_LT(office.point, brief.point);
}

// A later task's brief against what its player owns by then: the outfit of the brief's words passes, the
// outfits the dressing room opens with (and the brief's near miss) do not.
struct LaterTask {
    std::int32_t task;
    const char* brief;
    std::vector<std::int32_t> finishedBefore;
    std::vector<std::int32_t> passing;
    std::vector<std::vector<std::int32_t>> failing;
    // Outfits that only score lower: a main task from the third on is marked so that a player who has
    // bought nothing still passes on what the story gave her, and a near miss may pass it barely.
    std::vector<std::vector<std::int32_t>> lower = {};
};

TEST_F(ShippedTasksTest, LaterTasksAreWonByTheirBriefsFromWhatThePlayerOwnsByThen)
{
    // The outfit the dressing room puts on once the first task is done, over the base hair.
    const std::vector<std::int32_t> room = {kBody, kHair, 202, 3001, 5001};
    const std::vector<LaterTask> tasks = {
        {103, "interview: the lavender-bow blouse, grey trousers, the pearl necklace, strapped shoes", {101, 102},
            {kBody, kHair, 201, 301, 6002, 5001},
            {room, {kBody, kHair, 201, 301, kFlats}, {kBody, kHair, 201, 301, kFlats, 6002}}},
        {301, "bakery window: the oatmeal cable knit over the pink floral skirt, lace socks", {101, 102},
            {kBody, kHair, 205, 3001, 5001, 5004}, {room}},
        {302, "wedding fair: the lavender-bow blouse, the floral skirt, bowed shoes", {101, 102},
            {kBody, kHair, 201, 3001, 5001}, {room, {kBody, kHair, 201, 301, kFlats}}},
        {303, "café uniform: the striped tee, trousers to run about in", {101, 102}, {kBody, kHair, 203, 301, 5001},
            {room}},
        {304, "school show: the striped tee over the caramel plaid skirt, Mary-Janes and lace socks", {101, 102},
            {kBody, kHair, 203, 3002, 5001, 5004}, {room}},
    };
    for (const auto& each : tasks) {
        SCOPED_TRACE(each.brief);
        const auto owned = ownedAfter(each.finishedBefore);
        for (const auto garment : each.passing) {
            EXPECT_NE(std::find(owned.begin(), owned.end(), garment), owned.end()) << "not owned yet: " << garment;
        }
        expectBriefWins(each.task, each.passing, each.failing);
    }
}

TEST_F(ShippedTasksTest, TheReadingNightIsWonByAnOutfitThePlayerCanHaveThen)
{
    const std::int32_t readingNight = 102;
    // The oatmeal cable jumper and the caramel plaid skirt from the start, Mary-Janes, and the bob with its
    // pearl pin from the shop: beige and brown, plaid, a little pearl, a skirt for standing to read in.
    const std::vector<std::int32_t> brief = {kBody, 2003, 205, 3002, 5001};
    const std::vector<std::int32_t> first = {Table::settings2().start_task.get()};
    EXPECT_LE(priceBeyond(brief, ownedAfter(first)), coinsAfter(first));
    // The office look, and the lace blouse with the pink floral skirt that the dressing room opens with.
    expectBriefWins(readingNight, brief, {{kBody, kHair, 201, 301, kFlats}, {kBody, kHair, 202, 3001, 5001}});
}

TEST_F(ShippedTasksTest, TheBirthdayUnderTheClockTowerIsWonByAnOutfitThePlayerCanHaveThen)
{
    const std::int32_t birthday = 104;
    const std::vector<std::int32_t> before = {101, 102, 103};
    // The white lace blouse with its pearl buttons over the long lilac tiered skirt, the reading night's
    // pearl necklace, the long caramel curls and the Mary-Janes: lilac and white, lace and pearls, a party.
    const std::vector<std::int32_t> brief = {kBody, 2002, 202, 3004, 6002, 5001};
    EXPECT_LE(priceBeyond(brief, ownedAfter(before)), coinsAfter(before));
    // The office look misses the party; the dressing room's opening outfit with the necklace, and the
    // brief's skirt and blouse without a pearl in house flats, scrape by on what the first tasks gave, below
    // the brief.
    expectBriefWins(birthday, brief, {{kBody, kHair, 201, 301, kFlats}},
        {{kBody, kHair, 202, 3001, 5001, 6002}, {kBody, kHair, 201, 3004, kFlats}});
}

// A side task opens when its theme card is gained, so its player has bought the card's garments as
// well as the brief's: with the coins of the tasks before, the brief's outfit passes, and the dressing
// room's opening outfit, the office look and the brief's near miss (the last outfit) do not. The card's
// own outfit passes too, on the bare figure: a player who has put the card together is ready.
TEST_F(ShippedTasksTest, EachSideTaskIsWonWithItsCardBoughtAndLostByItsNearMiss)
{
    const std::vector<std::int32_t> room = {kBody, kHair, 202, 3001, 5001};
    const std::vector<std::int32_t> office = {kBody, kHair, 201, 301, kFlats};
    const std::vector<std::int32_t> chapter = {101, 102, 103, 104};
    const std::vector<LaterTask> tasks = {
        {201, "picnic: the card's yellow floral blouse and skirt and the sun hat, flower sandals; not pink",
            {101, 102, 103}, {kBody, kHair, 222, 3015, 6001, 5002},
            {room, office, {kBody, kHair, 202, 3001, 5002, 6001, 6003}}},
        {202, "calendar: the card's beige and green cardigan over the oatmeal knit, the flats; not lilac",
            {101, 102, 103}, {kBody, kHair, 513, 205, 3002, kFlats},
            {room, office, {kBody, kHair, 201, 204, 3002, 5003}}},
        {203, "book prize: the card's black gown laced in blue, the pearls, the curls; not the red dress",
            {101, 102, 103, 104, 301, 302}, {kBody, 2002, 413, 6002, 5001},
            {room, office, {kBody, 2002, 406, 6002, 5001}}},
        {204, "seaside: the blue and yellow striped tee and shorts, the sun hat, sandals; not navy and denim", chapter,
            {kBody, 2001, 209, 3011, 6001, 5002}, {room, office, {kBody, kHair, 203, 3003, 5002}}},
        {205, "run club: the green and grey sports tee, grey track trousers, trainers; not the seaside look", chapter,
            {kBody, 2001, 207, 3009, 5006}, {room, office, {kBody, 2001, 209, 3011, 6001, 5002}}},
        {206, "old film: the red dress with black dots, black heels, the red clutch; not the navy polka dress",
            {101, 102, 103, 104, 301, 302, 303, 304}, {kBody, kHair, 415, 5008, 6305},
            {room, office, {kBody, 2002, 403, 5001}}},
    };
    for (const auto& each : tasks) {
        SCOPED_TRACE(each.brief);
        const auto& cards = Table::cards();
        const auto card = std::find_if(cards.begin(), cards.end(), [&](const auto& entry) {
            return std::count(entry.second.tasks.begin(), entry.second.tasks.end(), each.task) > 0;
        });
        ASSERT_NE(card, cards.end()) << "no card opens " << each.task;
        auto bought = card->second.clothes;
        for (const auto garment : each.passing) {
            if (std::count(bought.begin(), bought.end(), garment) == 0) {
                bought.push_back(garment);
            }
        }
        EXPECT_LE(priceBeyond(bought, ownedAfter(each.finishedBefore)), coinsAfter(each.finishedBefore));
        expectBriefWins(each.task, each.passing, each.failing);
        std::vector<std::int32_t> dressed = {kBody};
        dressed.insert(dressed.end(), card->second.clothes.begin(), card->second.clothes.end());
        const auto ready = grade(each.task, dressed);
        EXPECT_TRUE(ready.passed()) << "card " << card->first << " scores " << ready.point;
    }
}

// The year's later briefs against what their player can have when they open: the brief's outfit, with
// what the shop sells for the coins the tasks before have paid, passes; the dressing room's opening
// outfit and the office look do not, and each brief's near miss scores below it (and fails a contract).
TEST_F(ShippedTasksTest, TheYearsLaterBriefsAreWonWithWhatThePlayerCanBuyByThen)
{
    const std::vector<std::int32_t> room = {kBody, kHair, 202, 3001, 5001};
    const std::vector<std::int32_t> office = {kBody, kHair, 201, 301, kFlats};
    const std::vector<std::int32_t> firstTitle = {101, 102};
    const std::vector<std::int32_t> secondTitle = {101, 102, 103, 104};
    const std::vector<LaterTask> tasks = {
        {105, "river concert: the sky-blue polka pinafore with its bow, the sun hat, Mary-Janes", secondTitle,
            {kBody, kHair, 407, 5001, 6001}, {room, office},
            {{kBody, kHair, 401, 5001, 5004}, {kBody, 2001, 402, 5001, 6001}}},
        {106, "relay: the red and white striped sports tee, running shorts, trainers", {101, 102, 103, 104, 105},
            {kBody, 2001, 206, 3012, 5005, 5052}, {room, office},
            {{kBody, kHair, 213, 3003, 5001}, {kBody, 2001, 207, 3019, 5006}}},
        {107, "poster: the brown and red plaid wool coat over the wine cable knit and the plaid skirt",
            {101, 102, 103, 104, 105, 106}, {kBody, kHair, 509, 214, 3002, 5003}, {room, office},
            {{kBody, 2003, 503, 205, 3002, 5003}, {kBody, kHair, 512, 215, 3013, 5011}}},
        {108, "winter market: the red and white bow jumper, the red plaid skirt, the plaid scarf",
            {101, 102, 103, 104, 105, 106, 107}, {kBody, kHair, 217, 3020, 6201, 5001}, {room, office},
            {{kBody, kHair, 205, 3002, 5001}, {kBody, kHair, 215, 3002, 5012}}},
        {109, "ball: the black and white lace gown with pearls, the necklace, curls and black heels",
            {101, 102, 103, 104, 105, 106, 107, 108}, {kBody, 2002, 410, 6002, 5008}, {room, office},
            {{kBody, 2002, 404, 6002, 5001}, {kBody, 2002, 413, 6002, 5008}}},
        {305, "picture books: the lemon and pink polka pinafore", firstTitle, {kBody, kHair, 408, 5001, 5004},
            {room, {kBody, kHair, 401, 5001, 5004}, {kBody, 2001, 417, 5001, 5004}}},
        {306, "bouquets: the green floral blouse over the floral skirt", firstTitle, {kBody, kHair, 220, 3001, 5001},
            {room, office, {kBody, kHair, 221, 3001, 5001}}},
        {307, "clock shop: the brown plaid blazer over the oatmeal knit", secondTitle,
            {kBody, kHair, 505, 205, 3002, 5001}, {room, office, {kBody, kHair, 508, 212, 3013, 5011}}},
        {308, "market stall: the striped tee over the red and white plaid skirt", secondTitle,
            {kBody, kHair, 213, 3020, 5001}, {room, office, {kBody, kHair, 213, 3002, 5001}}},
        {309, "graduation: the blue striped shirt with pearl buttons, black trousers, the necklace", secondTitle,
            {kBody, kHair, 210, 3013, 6002, 5001}, {room, office, {kBody, kHair, 211, 3013, 5011}}},
        {310, "jazz night: the black dress with red dots and the necklace", secondTitle,
            {kBody, kHair, 416, 6002, 5001}, {room, office, {kBody, 2002, 420, 5008}, {kBody, 2002, 403, 5001}}},
    };
    for (const auto& each : tasks) {
        SCOPED_TRACE(each.brief);
        EXPECT_LE(priceBeyond(each.passing, ownedAfter(each.finishedBefore)), coinsAfter(each.finishedBefore));
        expectBriefWins(each.task, each.passing, each.failing, each.lower);
    }
}

} // namespace
