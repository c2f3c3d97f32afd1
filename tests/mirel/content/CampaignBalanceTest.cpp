// A year on Ribbon Street played by the game's own rules over the shipped sheets: from a new record to
// the last title, dressing each task from what the player owns, buying only with coins the tasks have
// paid, and waiting for the agency's worker as little as the campaign allows. Outfits are graded on a
// day without a fashion word, which lifts the garments that have it by half again and so can lift any
// outfit by a grade; that the story's gifts pass every main task is checked on every word's day too. A sheet that makes
// a task impossible when it opens, lets the opening outfit pass late tasks, lets money rather than the brief win, or
// leaves a card or a garment out of reach fails here.

#include "../GameRulesFixture.h"
#include "ShippedSheets.h"

#include "mirel/data/Table.h"
#include "mirel/data/TaskRow.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/ClothVo.h"
#include "mirel/element/TaskVo.h"
#include "mirel/element/WorkerVo.h"
#include "mirel/panel/grade/GradeRules.h"
#include "mirel/panel/mall/MallStock.h"
#include "mirel/panel/story/StoryTasks.h"
#include "mirel/panel/task/WorkList.h"
#include "runtime/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mirel_test {
namespace {

using mirel::data::Table;
using mirel::data::TaskRow;
using mirel::element::CardVo;
using mirel::element::ClothVo;
using mirel::element::MasterVo;
using mirel::element::TaskVo;
using mirel::panel::grade::GradeRules;
using mirel::panel::mall::MallStock;
using runtime::core::Ref;
using Ids = std::vector<std::int32_t>;

// The most worker periods a player waits in the whole campaign, doing nothing but wait.
constexpr int kWaitBudget = 10;
// The game clock a task takes to play: its story read, the outfit put together, the grade and the
// after-story. The worker finds contracts meanwhile.
constexpr std::int32_t kTaskSeconds = 300;
constexpr std::int32_t kStart = 1'700'000'000;
// Beyond this many waits the run gives up: a campaign stuck for good.
constexpr int kWaitsAtMost = 100;

bool holds(const Ids& ids, std::int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The layers an outfit is built of: a dress, or a top with a bottom; hair and shoes always (the figure's
// own when nothing else is worn); and the layers that may be added.
constexpr double kDress = 80, kTop = 70, kBottom = 60, kHair = 110, kShoes = 50;
constexpr double kExtras[] = {25, 40, 90, 100, 120, 130};

double layerOf(std::int32_t id) { return ClothVo(id).layer(); }

// Whether a garment is one the player picks (the body and the underwear have no type).
bool pickable(std::int32_t id) { return !Table::cloth(id)->type.empty(); }

Ids everyGarment()
{
    Ids all;
    for (const auto& [id, row] : Table::clothes()) {
        if (pickable(id)) {
            all.push_back(id);
        }
    }
    return all;
}

// The main tasks in the order the story opens them, from the first: each task's unlocks after it.
Ids mainChain()
{
    Ids chain = {Table::settings2().start_task.get()};
    for (std::size_t at = 0; at < chain.size(); ++at) {
        for (const auto id : TaskVo(chain[at]).nextTask()) {
            if (Table::task(id) && Table::task(id)->type == TaskRow::kMainStory && !holds(chain, id)) {
                chain.push_back(id);
            }
        }
    }
    return chain;
}

std::int32_t priceOf(const Ids& garments)
{
    std::int32_t price = 0;
    for (const auto id : garments) {
        price += Table::cloth(id)->money;
    }
    return price;
}

struct Outfit {
    Ids garments;
    GradeRules::Result result;
};

// Dresses the figure for one task: the outfit of the highest score that a set of garments makes.
class Stylist {
public:
    explicit Stylist(const TaskVo& task, std::string word = "")
        : task_(task)
        , rules_(task, std::move(word), GradeRules::Settings::fromSheets())
    {
    }

    // The outfit graded as the figure holds it: the body, then one entry per part of each garment.
    GradeRules::Result grade(const Ids& garments) const { return rules_.count(wornParts(withBody(garments)), false); }

    // The best outfit of those garments: the best garment of each layer, and of the layers that may be
    // added the set that scores most once the figure holds more pictures than the grading counts.
    Outfit best(const Ids& garments) const
    {
        std::map<double, std::int32_t> top;
        for (const auto id : garments) {
            const double layer = layerOf(id);
            const auto held = top.find(layer);
            if (pickable(id) && (held == top.end() || worth(id) > worth(held->second))) {
                top[layer] = id;
            }
        }
        std::optional<Outfit> chosen;
        for (const auto& body : {std::vector<double>{kDress}, std::vector<double>{kTop, kBottom}}) {
            Ids base;
            for (const double layer : body) {
                if (top.contains(layer)) {
                    base.push_back(top[layer]);
                }
            }
            if (base.size() != body.size()) {
                continue;
            }
            for (const double layer : {kHair, kShoes}) {
                if (top.contains(layer)) {
                    base.push_back(top[layer]);
                }
            }
            for (unsigned mask = 0; mask < (1U << std::size(kExtras)); ++mask) {
                Ids outfit = base;
                for (std::size_t i = 0; i < std::size(kExtras); ++i) {
                    if ((mask & (1U << i)) != 0 && top.contains(kExtras[i])) {
                        outfit.push_back(top[kExtras[i]]);
                    }
                }
                const auto result = grade(outfit);
                if (!chosen || result.point > chosen->result.point) {
                    chosen = Outfit{outfit, result};
                }
            }
        }
        return chosen.value_or(Outfit{});
    }

    // Whether a garment shares none of the words the task asks for: its colours, styles, elements and
    // occasions, and its type.
    bool ignoresTheBrief(std::int32_t id) const
    {
        const ClothVo cloth(id);
        const auto shares = [](const auto& wanted, const std::vector<std::string>& words) {
            return std::any_of(wanted.begin(), wanted.end(),
                [&](const auto& entry) { return std::find(words.begin(), words.end(), entry.name) != words.end(); });
        };
        const bool ofTheType = !task_.needType().empty() && task_.needType().front().name == cloth.type();
        return !ofTheType && !shares(task_.needColor(), cloth.type_color()) &&
            !shares(task_.needStyle(), cloth.type_style()) && !shares(task_.needElement(), cloth.type_element()) &&
            !shares(task_.needWork(), cloth.type_work());
    }

private:
    // The body always; the figure's own hair and shoes where the outfit has none.
    static Ids withBody(const Ids& garments)
    {
        const auto& empty = Table::settings2().empty_dress.get();
        Ids worn = {empty.front()};
        for (const auto id : empty) {
            const double layer = layerOf(id);
            const bool covered = std::any_of(
                garments.begin(), garments.end(), [&](std::int32_t garment) { return layerOf(garment) == layer; });
            if ((layer == kHair || layer == kShoes) && !covered) {
                worn.push_back(id);
            }
        }
        worn.insert(worn.end(), garments.begin(), garments.end());
        return worn;
    }

    std::int32_t worth(std::int32_t id) const
    {
        const auto known = worth_.find(id);
        if (known != worth_.end()) {
            return known->second;
        }
        const ClothVo cloth(id);
        const auto value = static_cast<std::int32_t>(rules_.getClothCount(cloth) * cloth.parts().size());
        worth_[id] = value;
        return value;
    }

    const TaskVo& task_;
    GradeRules rules_;
    mutable std::map<std::int32_t, std::int32_t> worth_;
};

// One task as the player met it.
struct Played {
    std::int32_t task = 0;
    Outfit outfit;
    std::int32_t titleLevel = 0;
};

// A player of the campaign: dresses each task from what she owns, and either shops for the brief with
// what the tasks pay or throws every coin away.
class Player {
public:
    enum class Purse { Shops, Squanders };

    Player(mirel::Game& game, Purse purse)
        : game_(game)
        , me_(*game.master)
        , purse_(purse)
        , shop_(shippedShopStock())
    {
    }

    std::vector<Played> played;
    int waits = 0;
    std::vector<std::int32_t> failed;
    // The best score the player could dress the failed task to.
    std::int32_t failedAt = 0;

    // Plays until the last main task is done (and, when shopping, every card and side task too), or
    // until the waits run out or a task cannot be passed.
    void play()
    {
        while (failed.empty()) {
            if (me_.canWork()) {
                me_.worker->autoCheck(me_);
            }
            // A contract is worked as soon as it is found, so that each is met at the title it came with.
            if (!me_.workerTask.empty()) {
                attempt(me_.workerTask.front());
            } else if (const auto task = nextStoryTask()) {
                attempt(task);
            } else if (done()) {
                return;
            } else if (waits < kWaitsAtMost) {
                ++waits;
                pass(Table::settings2().worker_time.get());
            } else {
                return;
            }
        }
    }

    // The tasks in the order played, each with its grade, score and the title held when it was met,
    // and the level, coins and waits at the end: what a failure shows.
    std::string story() const
    {
        std::string text;
        for (const auto& each : played) {
            text += std::to_string(each.task) + ":" + std::to_string(each.outfit.result.getLevel) + "/" +
                std::to_string(each.outfit.result.point) + "@t" + std::to_string(each.titleLevel) + " ";
        }
        return text + "| level " + std::to_string(me_.level) + ", coins " + std::to_string(me_.money1()) + ", waits " +
            std::to_string(waits);
    }

    // The task that could not be passed, with the best score it was dressed to and its mark.
    std::string failure() const
    {
        if (failed.empty()) {
            return "none";
        }
        return std::to_string(failed.front()) + " at best " + std::to_string(failedAt) + " of " +
            std::to_string(TaskVo(failed.front()).ggfs());
    }

    // Whether she can dress the task to a pass now, shopping for a pass first when she shops.
    bool dressesFor(const TaskVo& task)
    {
        const Stylist stylist(task);
        if (purse_ == Purse::Shops) {
            shopFor(stylist, GradeRules::kLastPassing);
        }
        return stylist.best(owned()).result.passed();
    }

    bool completed(std::int32_t task) const
    {
        const auto held = me_.task(task);
        return held && held->complete;
    }

private:
    bool done() const
    {
        if (!completed(mainChain().back())) {
            return false;
        }
        if (purse_ == Purse::Squanders) {
            return true;
        }
        for (const auto& [id, row] : Table::tasks()) {
            if (row.type == TaskRow::kSideStory && !completed(id)) {
                return false;
            }
        }
        return std::cmp_equal(me_.cardCount(), Table::cards().size());
    }

    Ids owned() const
    {
        Ids mine;
        for (const auto& [id, row] : Table::clothes()) {
            if (me_.ownsCloth(id)) {
                mine.push_back(id);
            }
        }
        return mine;
    }

    // The open story task to play next: main tasks first, then side tasks, each by id; a squanderer
    // leaves the side tasks she cannot pass.
    Ref<TaskVo> nextStoryTask() const
    {
        for (const auto type : {TaskRow::kMainStory, TaskRow::kSideStory}) {
            for (const auto& [id, row] : Table::tasks()) {
                const auto held = me_.task(id);
                if (row.type != type || !held || held->complete ||
                    mirel::panel::story::StoryTasks::locked(*held, me_)) {
                    continue;
                }
                if (purse_ == Purse::Squanders && type == TaskRow::kSideStory &&
                    !Stylist(*held).best(owned()).result.passed()) {
                    continue;
                }
                return held;
            }
        }
        return nullptr;
    }

    void pass(std::int32_t seconds)
    {
        now_ += seconds;
        common::driver::ClockDriver::getInstance()->setTimestamp(now_);
    }

    void attempt(const Ref<TaskVo>& task)
    {
        const Stylist stylist(*task);
        if (purse_ == Purse::Shops) {
            shopFor(stylist);
        }
        const auto outfit = stylist.best(owned());
        if (!outfit.result.passed() && task->type() == TaskRow::kWork && purse_ == Purse::Squanders) {
            // Cancelled from the work list, as the list cancels: the fee, and a fresh search when it was full.
            mirel::panel::task::WorkList::cancel(me_, *task);
            return;
        }
        pass(kTaskSeconds);
        if (!outfit.result.passed()) {
            failed.push_back(task->id);
            failedAt = outfit.result.point;
            return;
        }
        played.push_back({task->id, outfit, me_.titleLevel});
        credit(outfit.result);
        game_.finishTask(task);
        game_.checkLevelUp();
        if (purse_ == Purse::Squanders) {
            me_.setMoney1(0);
        }
        collectCards();
    }

    // The rewards as the grading credits them, with the poster card's bonus.
    void credit(const GradeRules::Result& result)
    {
        const CardVo* card = me_.curCard.get();
        me_.setExp(me_.exp() + GradeRules::withCard(result.exp, card, "exp").amount);
        me_.addMoney1(GradeRules::withCard(result.money, card, "money").amount);
        me_.setMl(me_.ml() + GradeRules::withCard(result.ml, card, "ml").amount);
    }

    // Buys, while the outfit is short of the grade (the best unless asked), the garment on offer that
    // raises its score most for its price.
    void shopFor(const Stylist& stylist, int goal = GradeRules::kBestGrade)
    {
        for (;;) {
            const auto mine = owned();
            const auto now = stylist.best(mine).result;
            if (now.getLevel <= goal) {
                return;
            }
            std::optional<std::int32_t> pick;
            double bestGain = 0;
            for (const auto id : MallStock::offered(shop_, me_)) {
                const auto price = Table::cloth(id)->money;
                if (price > me_.money1()) {
                    continue;
                }
                Ids with = mine;
                with.push_back(id);
                const double gain = stylist.best(with).result.point - now.point;
                const double perCoin = gain / std::max(price, 1);
                if (gain > 0 && perCoin > bestGain) {
                    bestGain = perCoin;
                    pick = id;
                }
            }
            if (!pick || MallStock::sell(me_, *pick, now_) != MallStock::Sale::Bought) {
                return;
            }
        }
    }

    // Wears in the free dressing room every card whose garments she has, a shopper buying its missing
    // ones first when they are on offer and affordable, and shows a coin card as the poster when she has one.
    void collectCards()
    {
        for (const auto& [id, row] : Table::cards()) {
            if (me_.card(id)) {
                continue;
            }
            Ids missing;
            for (const auto garment : row.clothes) {
                if (!me_.ownsCloth(garment)) {
                    missing.push_back(garment);
                }
            }
            const auto offer = MallStock::offered(shop_, me_);
            const bool buyable = std::all_of(missing.begin(), missing.end(), [&](auto g) { return holds(offer, g); });
            if (!missing.empty() && (purse_ == Purse::Squanders || !buyable || priceOf(missing) > me_.money1())) {
                continue;
            }
            for (const auto garment : missing) {
                MallStock::sell(me_, garment, now_);
            }
            game_.getCard(id);
        }
        for (const auto& [id, row] : Table::cards()) {
            if (me_.card(id) && row.addType == "money") {
                me_.setPoster(me_.card(id));
            }
        }
    }

    mirel::Game& game_;
    MasterVo& me_;
    Purse purse_;
    Ids shop_;
    std::int32_t now_ = kStart;
};

class CampaignBalanceTest : public GameRulesFixture {
protected:
    void SetUp() override
    {
        useShippedSheets(sheets, areaSymbol);
        build();
        runtime::core::Random::global().seed(7);
        setClock(kStart);
        play(newRecord());
    }

    // The outfit the dressing room opens with, on the figure's own hair and shoes.
    static Ids openingOutfit() { return Table::settings2().default_dress.get(); }
};

TEST_F(CampaignBalanceTest, AShopperPassesEveryTaskAsItOpensAndReachesTheLastTitle)
{
    Player player(*game, Player::Purse::Shops);
    player.play();

    EXPECT_TRUE(player.failed.empty()) << "a task that could not be passed when it opened: " << player.failure();
    EXPECT_TRUE(player.completed(mainChain().back())) << player.story();
    EXPECT_EQ(game->master->titleLevel, static_cast<std::int32_t>(Table::titles().size()));
    EXPECT_LE(player.waits, kWaitBudget);
    EXPECT_EQ(game->master->cardCount(), static_cast<std::int32_t>(Table::cards().size())) << "every card completed";
    for (const auto& [id, row] : Table::tasks()) {
        if (row.type == TaskRow::kSideStory) {
            EXPECT_TRUE(player.completed(id)) << "side task " << id;
        }
    }
}

TEST_F(CampaignBalanceTest, ASquandererStillFinishesTheMainStoryOnAwardsAndBarePasses)
{
    Player player(*game, Player::Purse::Squanders);
    player.play();

    EXPECT_TRUE(player.failed.empty()) << "a main task the gifts cannot pass: " << player.failure();
    EXPECT_TRUE(player.completed(mainChain().back())) << player.story();
    EXPECT_LE(player.waits, kWaitBudget);
    // Shopping is what earns the good grades, the cards and the side tasks they open.
    const auto chain = mainChain();
    for (const auto& each : player.played) {
        const bool lateMainTask = holds(chain, each.task) && !holds({chain[0], chain[1]}, each.task);
        if (lateMainTask) {
            EXPECT_GT(each.outfit.result.getLevel, 2) << "task " << each.task << " graded well on awards alone";
        }
    }
    EXPECT_EQ(game->master->cardCount(), 0);
}

TEST_F(CampaignBalanceTest, EveryTaskHasAnOutfitOfTheBestGradeAndLateOnesFailTheOpeningOutfit)
{
    const auto all = everyGarment();
    for (const auto& [id, row] : Table::tasks()) {
        const TaskVo task(id);
        const auto best = Stylist(task).best(all);
        EXPECT_EQ(best.result.getLevel, GradeRules::kBestGrade) << "task " << id << " at best " << best.result.point;
    }
    const auto chain = mainChain();
    for (std::size_t place = 2; place < chain.size(); ++place) {
        const TaskVo task(chain[place]);
        const auto opening = Stylist(task).grade(openingOutfit());
        EXPECT_FALSE(opening.passed()) << "task " << chain[place] << " passed by the opening outfit";
    }
}

// From the third main task on, what fits the story beats a dearer outfit that ignores it: the dearest
// garment of each layer that shares none of the brief's words, against the best
// of the start wardrobe, the story's gifts so far and garments no dearer than its cheapest piece.
TEST_F(CampaignBalanceTest, TheBriefBeatsADearerOutfitThatIgnoresIt)
{
    const auto chain = mainChain();
    Ids given = Table::settings2().default_clothes.get();
    for (std::size_t place = 0; place < chain.size(); ++place) {
        const TaskVo task(chain[place]);
        const Stylist stylist(task);
        if (place >= 2) {
            SCOPED_TRACE("task " + std::to_string(task.id));
            std::map<double, std::int32_t> dearest;
            for (const auto id : everyGarment()) {
                const double layer = layerOf(id);
                if (stylist.ignoresTheBrief(id) &&
                    (!dearest.contains(layer) || Table::cloth(id)->money > Table::cloth(dearest[layer])->money)) {
                    dearest[layer] = id;
                }
            }
            Ids ignoring;
            const auto price = [&](double layer) {
                return dearest.contains(layer) ? Table::cloth(dearest[layer])->money : 0;
            };
            const bool dress = price(kDress) >= price(kTop) + price(kBottom);
            for (const auto& [layer, id] : dearest) {
                if (dress ? (layer != kTop && layer != kBottom) : layer != kDress) {
                    ignoring.push_back(id);
                }
            }
            // What fits is chosen from the gifts and from garments no dearer than the cheapest of the
            // ignoring outfit's, piece for piece.
            std::int32_t cheapest = std::numeric_limits<std::int32_t>::max();
            for (const auto id : ignoring) {
                cheapest = std::min(cheapest, Table::cloth(id)->money);
            }
            Ids within = given;
            for (const auto id : everyGarment()) {
                if (Table::cloth(id)->money <= cheapest && !holds(given, id)) {
                    within.push_back(id);
                }
            }
            const auto fitting = stylist.best(within);
            Ids bought;
            std::copy_if(fitting.garments.begin(), fitting.garments.end(), std::back_inserter(bought),
                [&](std::int32_t id) { return !holds(given, id); });
            EXPECT_LT(priceOf(bought), priceOf(ignoring));
            EXPECT_GT(fitting.result.point, stylist.grade(ignoring).point)
                << "the outfit ignoring the brief, for " << priceOf(ignoring) << " coins, scores more";
        }
        const auto& award = task.award();
        given.insert(given.end(), award.begin(), award.end());
    }
}

// Whatever the day's fashion word, the start wardrobe and the story's gifts so far pass every main task:
// a word only adds to the garments that have it.
TEST_F(CampaignBalanceTest, TheGiftsPassEveryMainTaskWhateverTheWordOfTheDay)
{
    Ids given = Table::settings2().default_clothes.get();
    for (const auto id : mainChain()) {
        const TaskVo task(id);
        for (const auto& [word, row] : Table::fashions()) {
            const auto dressed = Stylist(task, word).best(given);
            EXPECT_TRUE(dressed.result.passed()) << "task " << id << " on a day of " << word;
        }
        const auto& award = task.award();
        given.insert(given.end(), award.begin(), award.end());
    }
}

// Every contract, whether or not a run's worker finds it, can be passed at the title it comes with: by a
// shopper who holds the start wardrobe, the story's gifts up to that title and the coins the main story
// has paid by then, buying from what the shop then offers.
TEST_F(CampaignBalanceTest, EveryContractCanBePassedAtTheTitleItComesWith)
{
    const auto chain = mainChain();
    for (const auto& [id, row] : Table::tasks()) {
        if (row.type != TaskRow::kWork) {
            continue;
        }
        auto record = newRecord();
        record->titleLevel = row.needTitle;
        std::int32_t coins = record->money1();
        for (const auto main : chain) {
            const TaskVo task(main);
            coins += task.get_money();
            for (const auto garment : task.award()) {
                record->giveCloth(garment, kStart);
            }
            const auto* title = Table::title(row.needTitle);
            if (title != nullptr && title->getTask == std::to_string(main)) {
                break;
            }
        }
        record->setMoney1(coins);
        play(record);
        Player player(*game, Player::Purse::Shops);
        EXPECT_TRUE(player.dressesFor(TaskVo(id))) << "contract " << id << " at title " << row.needTitle;
    }
}

TEST_F(CampaignBalanceTest, EveryGarmentIsSoldOrAwardedAndEveryCardCanBeMade)
{
    const auto& settings = Table::settings2();
    const std::int32_t lastCap = settings.rq_titlebase_value.get() +
        static_cast<std::int32_t>(Table::titles().size()) * settings.rq_titlelevel_value.get();
    std::set<std::int32_t> awarded(settings.default_clothes.get().begin(), settings.default_clothes.get().end());
    for (const auto& [id, row] : Table::tasks()) {
        awarded.insert(row.award.begin(), row.award.end());
    }
    const auto shop = shippedShopStock();
    const auto sold = [&](std::int32_t id) {
        return holds(shop, id) && Table::cloth(id)->rq <= lastCap && Table::cloth(id)->money > 0;
    };
    for (const auto id : everyGarment()) {
        EXPECT_TRUE(sold(id) || awarded.contains(id)) << "garment " << id << " can be had nowhere";
    }
    for (const auto& [id, row] : Table::cards()) {
        EXPECT_FALSE(row.clothes.empty()) << "card " << id;
        for (const auto garment : row.clothes) {
            EXPECT_TRUE(Table::cloth(garment) && (sold(garment) || awarded.contains(garment)))
                << "card " << id << " needs garment " << garment;
        }
        EXPECT_TRUE(std::any_of(row.clothes.begin(), row.clothes.end(), [&](auto g) { return !awarded.contains(g); }))
            << "card " << id << " is made without shopping";
    }
}

} // namespace
} // namespace mirel_test
