#include "mirel/element/MasterVo.h"

#include "common/center/ParaCenter.h"
#include "common/driver/ClockDriver.h"
#include "mirel/data/Table.h"
#include "reel/KodMarkup.h"
#include "runtime/core/Convert.h"
#include "runtime/text/Utf8.h"
#include "tkit/utils/Random.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace mirel::element {

using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::utils::debug::CT;

namespace {

// The story variables that the names reach.
constexpr std::string_view kHeroineVariable = "nvzhuName";
constexpr std::string_view kAssistantVariable = "jinglingName";

// The id of every new record.
constexpr std::string_view kNewRecordId = "1";

// The characters that the story mark-up or the text field's HTML would read as their own.
constexpr std::string_view kMarkupCharacters = "[]{}=<>&";
// The full-width forms of printable ASCII lie this far above it.
constexpr char32_t kFullWidthOffset = 0xFEE0;

// A name as a story can show it: the mark-up characters in their full-width forms, and a name that is
// a tag's word (which would act as that tag standing between two others) full-width as a whole.
std::string shownAsText(std::string_view name)
{
    const bool tagWord = reel::KodMarkup::tagNamed(name).has_value();
    std::string out;
    for (const char c : name) {
        if (tagWord || kMarkupCharacters.find(c) != std::string_view::npos) {
            out += runtime::text::Utf8::encode(static_cast<unsigned char>(c) + kFullWidthOffset);
        } else {
            out += c;
        }
    }
    return out;
}

std::string key(std::int32_t id) { return std::to_string(id); }

// The keyed table of a field, made when a stored form left it out or empty.
runtime::core::Dictionary& table(Value& field)
{
    if (!field.isObject()) {
        field = Value::object();
    }
    return field.asObject();
}

} // namespace

void MasterVo::init()
{
    const data::GameSettings& settings = data::Table::settings2();
    storyRead = Value::object();
    workerTask.clear();
    name.clear();
    id = std::string(kNewRecordId);
    spFlag = Value::object();
    jlname = settings.sprite_name.get();

    randomkey = tkit::utils::Random::integer(1, kMaxRandomKey);
    startTime = common::driver::ClockDriver::timestamp();
    setMoney1(settings.first_money1.get());
    setMoney2(settings.first_money2.get());
    setMl(settings.first_ml.get());
    setExp(0);

    for (const std::int32_t clothId : settings.default_clothes.get()) {
        giveCloth(clothId, 0);
    }
    for (const auto& [taskId, row] : data::Table::tasks()) {
        if (row.unlock) {
            putTask(make<TaskVo>(taskId));
        }
    }
    worker = make<WorkerVo>();
}

void MasterVo::addMoney1(std::int32_t amount)
{
    const std::int64_t sum = std::int64_t{money1()} + amount;
    setMoney1(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
}

std::int32_t MasterVo::maxRqClothsCanBuy() const
{
    const data::GameSettings& settings = data::Table::settings2();
    return runtime::core::convert::toInt32(
        settings.rq_titlebase_value.get() + titleLevel * settings.rq_titlelevel_value.get());
}

std::int32_t MasterVo::nextExp() const
{
    const auto& levels = data::Table::levels();
    if (levels.empty()) {
        return 0;
    }
    const auto row = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), 0, levels.size() - 1);
    return levels[row].exp;
}

bool MasterVo::checkCanLevelUp() const
{
    const auto& levels = data::Table::levels();
    return level >= 0 && static_cast<std::size_t>(level) < levels.size() &&
        exp() >= levels[static_cast<std::size_t>(level)].exp;
}

void MasterVo::levelUp()
{
    const auto& levels = data::Table::levels();
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        return;
    }
    setExp(exp() - levels[static_cast<std::size_t>(level)].exp);
    ++level;
}

bool MasterVo::canWork() const
{
    const std::int32_t needed = data::Table::settings2().work_titlelevel.get();
    CT::trace("能否工作？：", titleLevel, needed);
    return titleLevel >= needed;
}

void MasterVo::insertName() const
{
    common::center::ParaCenter::setValue(kHeroineVariable, shownAsText(name));
    common::center::ParaCenter::setValue(kAssistantVariable, shownAsText(jlname));
}

Ref<TaskVo> MasterVo::task(std::int32_t taskId) const { return tasks[key(taskId)].as<TaskVo>(); }

void MasterVo::putTask(const Ref<TaskVo>& record) { table(tasks).set(key(record->id), Value(record)); }

Ref<TaskVo> MasterVo::enterTask(std::int32_t taskId)
{
    if (auto held = task(taskId)) {
        return held;
    }
    auto record = make<TaskVo>(taskId);
    putTask(record);
    return record;
}

void MasterVo::removeTask(std::int32_t taskId) { table(tasks).erase(key(taskId)); }

Ref<CardVo> MasterVo::card(std::int32_t cardId) const { return cards[key(cardId)].as<CardVo>(); }

void MasterVo::putCard(const Ref<CardVo>& record) { table(cards).set(key(record->id), Value(record)); }

std::int32_t MasterVo::cardCount() const { return static_cast<std::int32_t>(cards.isObject() ? cards.size() : 0); }

bool MasterVo::ownsCloth(std::int32_t clothId) const { return clothes[key(clothId)].toBoolean(); }

void MasterVo::giveCloth(std::int32_t clothId, std::int32_t time)
{
    table(clothes).set(key(clothId), Value(true));
    table(clothesTime).set(key(clothId), Value(time));
}

} // namespace mirel::element
