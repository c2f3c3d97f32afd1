/*
 * Scores each garment against a task, sums and scales the outfit, then turns the sum into a grade
 * and rewards. count drives this: it calls getClothCount per part, which asks hasFashionWord for
 * the day's multiplier, and passes the total to gradeOf, whose result decides whether rewards are
 * filled in. withCard is a separate later step on a single reward amount. Nothing here changes the
 * task or the object, so one instance can grade repeatedly.
 */
#include "mirel/panel/grade/GradeRules.h"

#include "mirel/data/Table.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <utility>

namespace mirel::panel::grade {

using runtime::core::convert::numberToString;
using runtime::core::convert::toInt32;

namespace {

constexpr double kPercent = 100;

bool holds(const std::vector<std::string>& words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The weight of every entry is counted; the garment gains rq x weight for each word it has.
void addWords(const std::vector<data::NamedValue>& wanted, const std::vector<std::string>& words, double rq,
    double& score, double& weights)
{
    for (const auto& entry : wanted) {
        weights += entry.value;
        if (holds(words, entry.name)) {
            score += toInt32(rq * entry.value);
        }
    }
}

} // namespace

GradeRules::Settings GradeRules::Settings::fromSheets()
{
    const auto& sheet = data::Table::settings2();
    // The values are matched by position, so they must keep the field order of Settings.
    return {sheet.fashion_add.get(), sheet.max_clothes_count.get(), sheet.get_ml.get()};
}

// The task is kept by reference and must outlive this object; the word and settings are owned.
GradeRules::GradeRules(const element::TaskVo& task, std::string weekWord, Settings settings)
    : task_(task)
    , weekWord_(std::move(weekWord))
    , settings_(std::move(settings))
{
}

bool GradeRules::hasFashionWord(const element::ClothVo& cloth) const
{
    // An empty word is no word: it would match every garment without a type.
    if (weekWord_.empty()) {
        return false;
    }
    if (cloth.type() == weekWord_ || holds(cloth.type_color(), weekWord_) || holds(cloth.type_style(), weekWord_) ||
        holds(cloth.type_work(), weekWord_) || holds(cloth.type_element(), weekWord_)) {
        return true;
    }
    const auto& scales = cloth.type_valueDic();
    const auto level = scales.find(weekWord_);
    return level != scales.end() && level->second >= kScaleFull;
}

std::int32_t GradeRules::getClothCount(const element::ClothVo& cloth) const
{
    const double fashion = hasFashionWord(cloth) ? settings_.fashionAdd : 1;
    const double rq = cloth.rq();
    // The running score is stored as a 32-bit int after every term, as the sum of cut terms.
    double score = 0;
    // Weights add up whether or not the garment matches. With rq 1000, a met colour of 0.5 and an
    // unmet style of 0.3, the score is 500 + 1000 × (1 - 0.8) = 700.
    double weights = 0;

    const auto& scales = cloth.type_valueDic();
    for (const auto& entry : task_.needValue()) {
        weights += entry.value;
        const auto level = scales.find(entry.name);
        if (level != scales.end()) {
            // A scale word pays in proportion to its level: rq 1000, weight 0.5 and level 3 of 6
            // give 250.
            score += toInt32(rq * entry.value * level->second / kScaleFull);
        }
    }
    for (const auto& entry : task_.needColor()) {
        weights += entry.value;
        if (holds(cloth.type_color(), entry.name)) {
            score += toInt32(rq * entry.value);
        }
    }
    // Of the wanted types only the first counts.
    if (const auto& types = task_.needType(); !types.empty()) {
        weights += types.front().value;
        if (types.front().name == cloth.type()) {
            score += toInt32(rq * types.front().value);
        }
    }
    addWords(task_.needStyle(), cloth.type_style(), rq, score, weights);
    addWords(task_.needWork(), cloth.type_work(), rq, score, weights);
    addWords(task_.needElement(), cloth.type_element(), rq, score, weights);

    // What the task does not ask for counts at the garment's popularity; weights above 1 take it away.
    std::int32_t result = toInt32(score + rq * (1 - weights));
    // Cutting between the two factors matters: 5 × 1.5 becomes 7, then 7 × 1.5 becomes 10, where
    // one product would give 11.
    result = toInt32(result * cloth.gradeValue());
    result = toInt32(result * fashion);
    runtime::core::Log::debug("服装 {} 分数 {}", cloth.name(), result);
    return result;
}

int GradeRules::gradeOf(std::int32_t point, std::int32_t ggfs)
{
    const double share = (static_cast<double>(point) - ggfs) / ggfs;
    int grade = kBestGrade;
    // The floors descend, so the first one met is the best grade: 1150 against 1000 is a share of
    // 0.15, which misses 0.3 and 0.2, meets 0.1 and gives grade 3.
    for (const double floor : kGradeFloors) {
        // NaN meets no floor and falls through to the worst grade.
        if (share >= floor) {
            return grade;
        }
        ++grade;
    }
    return kWorstGrade;
}

GradeRules::Result GradeRules::count(const std::vector<runtime::core::Ref<element::ClothVo>>& parts, bool zuobi) const
{
    Result result;
    std::int32_t point = 0;
    for (const auto& part : parts) {
        // Added as doubles, since a signed int sum could overflow before toInt32 sees it.
        point = toInt32(static_cast<double>(point) + getClothCount(*part));
    }
    const auto held = static_cast<double>(parts.size());
    if (held > settings_.maxClothesCount) {
        // With a limit of 10, 12 parts totalling 6000 come to 5000.
        point = toInt32(static_cast<double>(point) * settings_.maxClothesCount / held);
    }
    const std::int32_t ggfs = task_.ggfs();
    if (zuobi) {
        // Replaces the total after scaling, so the number of parts cannot lower a forced pass.
        point = toInt32(2.0 * ggfs);
    }
    result.point = point;
    result.getLevel = gradeOf(point, ggfs);
    // A failing grade keeps the zero rewards that Result starts with.
    if (result.passed()) {
        const auto index = static_cast<std::size_t>(result.getLevel - kBestGrade);
        // Grade 1 reads entry 0; a grade beyond the list earns no ml but still gets exp and money.
        const double multiplier = index < settings_.getMl.size() ? settings_.getMl[index] : 0;
        result.ml = toInt32(point * multiplier);
        result.exp = task_.get_exp();
        result.money = task_.get_money();
    }
    return result;
}

GradeRules::Reward GradeRules::withCard(std::int32_t amount, const element::CardVo* card, std::string_view kind)
{
    if (card == nullptr || !card->hasTable() || card->addType() != kind) {
        return {amount, std::to_string(amount)};
    }
    const double bonus = card->addValue();
    // An amount of 200 with a bonus of 0.25 becomes 250, shown as "250  +25%".
    const std::int32_t raised = toInt32(amount * (1 + bonus));
    return {raised, std::to_string(raised) + "  +" + numberToString(bonus * kPercent) + "%"};
}

} // namespace mirel::panel::grade
