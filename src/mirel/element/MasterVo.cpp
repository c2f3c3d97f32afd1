/*
 * Restores a player record from its stored form, fills a new one and keeps its money, level, names
 * and keyed tables. A stored form is checked field by field against shape tables before anything
 * is read from it, then completed where parts may be missing. Tasks, cards and garments lie in
 * dictionaries keyed by the id as decimal text, and reading, writing and checking share one
 * function for that key. The data sheets must be loaded before init or the level and title rules
 * are used.
 */
#include "mirel/element/MasterVo.h"

#include "common/center/ParaCenter.h"
#include "common/driver/ClockDriver.h"
#include "mirel/data/Table.h"
#include "reel/KodMarkup.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Registry.h"
#include "runtime/text/Utf8.h"
#include "tkit/utils/Random.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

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
    // Asked of the whole name, since a tag word may hold none of the mark-up characters and would
    // pass the test on single characters.
    const bool tagWord = reel::KodMarkup::tagNamed(name).has_value();
    std::string out;
    for (const char c : name) {
        // Bytes of a multi-byte UTF-8 character are never ASCII, so they match no mark-up
        // character and a name in Chinese is copied unchanged.
        if (tagWord || kMarkupCharacters.find(c) != std::string_view::npos) {
            // The cast keeps a signed char from going negative before the offset is added; "<",
            // 0x3C, becomes U+FF1C.
            out += runtime::text::Utf8::encode(static_cast<unsigned char>(c) + kFullWidthOffset);
        } else {
            out += c;
        }
    }
    return out;
}

// The single spelling of an id as a key. byId refuses stored keys spelt otherwise, because lookups
// through this function would not find them.
std::string key(std::int32_t id) { return std::to_string(id); }

// The keyed table of a field, made when a stored form left it out or empty.
runtime::core::Dictionary& table(Value& field)
{
    // Replaces whatever else the field holds with an empty object, so this is for writers; the
    // lookups index the field directly and leave it as it is.
    if (!field.isObject()) {
        field = Value::object();
    }
    return field.asObject();
}

// --- the shape of the stored form ---------------------------------------------------------------------
// Each check throws for a value of another kind; `where` names the value in the stored record.

using Check = void (*)(const Value& value, const std::string& where);

// The check is a plain function pointer, which lets the shape tables be constexpr. It can carry no
// state, so the combined checks take their inner check as a template argument.
struct FieldShape {
    std::string_view name;
    Check check;
};

// Never returns, and the checks depend on that: tableOf, for one, reads the value as an object
// right after anyTable has passed it.
[[noreturn]] void misshapen(const std::string& where, std::string_view wanted)
{
    throw std::invalid_argument("the stored record's " + where + " is not " + std::string(wanted));
}

void integer(const Value& value, const std::string& where)
{
    // The kind is tested first, before asNumber is used. NaN fails because it does not equal
    // itself, infinity passes the whole-number test but fails the range, and both 3.5 and
    // 2147483648 are refused.
    const bool fits = value.isNumber() && std::trunc(value.asNumber()) == value.asNumber() &&
        value.asNumber() >= std::numeric_limits<std::int32_t>::min() &&
        value.asNumber() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        misshapen(where, "a 32-bit integer");
    }
}

void number(const Value& value, const std::string& where)
{
    if (!value.isNumber()) {
        misshapen(where, "a number");
    }
}

void boolean(const Value& value, const std::string& where)
{
    if (!value.isBoolean()) {
        misshapen(where, "true or false");
    }
}

// A text of an unfilled record is null.
void text(const Value& value, const std::string& where)
{
    if (!value.isString() && !value.isNothing()) {
        misshapen(where, "a text");
    }
}

void anyTable(const Value& value, const std::string& where)
{
    if (!value.isObject()) {
        misshapen(where, "an object");
    }
}

template <Check check>
void orNull(const Value& value, const std::string& where)
{
    if (!value.isNothing()) {
        check(value, where);
    }
}

// An object whose every entry passes the check.
template <Check check>
void tableOf(const Value& value, const std::string& where)
{
    anyTable(value, where);
    for (const auto& [entry, item] : value.asObject()) {
        // The path grows with each level, so a bad flag of garment 12 is reported as "the stored
        // record's clothes.12 is not true or false".
        check(item, where + "." + entry);
    }
}

// An object keyed by ids as text, whose every entry passes the check.
template <Check check>
void byId(const Value& value, const std::string& where)
{
    tableOf<check>(value, where);
    for (const auto& [entry, item] : value.asObject()) {
        // The key must survive the trip to a number and back: "7" does, "007" comes back as "7"
        // and is refused, and "abc" is no number at all. The range is tested before the cast, as
        // casting a double that does not fit an int32 is undefined.
        const double id = runtime::core::convert::toNumber(entry);
        const bool isId = std::trunc(id) == id && id >= std::numeric_limits<std::int32_t>::min() &&
            id <= std::numeric_limits<std::int32_t>::max() && key(static_cast<std::int32_t>(id)) == entry;
        if (!isId) {
            misshapen(where + " key \"" + entry + "\"", "an id");
        }
    }
}

// A nested record: tagged with the class, each field it holds of that field's kind.
void recordOf(
    const Value& value, const std::string& where, const std::type_info& type, std::span<const FieldShape> fields)
{
    const std::string wanted = runtime::core::Registry::nameOf(type);
    // A value that is not an object gets an empty tag, so the one test below refuses it together
    // with a record that has no tag.
    const Value& tag = value.isObject() ? value[common::utils::QoObject::CLASS_TYPE_NAME] : Value();
    if (!tag.isString() || runtime::core::Registry::normalize(tag.asString()) != wanted) {
        misshapen(where, "a " + wanted);
    }
    for (const FieldShape& field : fields) {
        // A field left out passes, so a form that lacks some fields can still be read.
        if (value.has(field.name)) {
            field.check(value[field.name], where + "." + std::string(field.name));
        }
    }
}

constexpr std::array<FieldShape, 3> kTaskShape = {{{"id", integer}, {"complete", boolean}, {"unlock", boolean}}};
constexpr std::array<FieldShape, 2> kCardShape = {{{"id", integer}, {"typeCount", integer}}};
// Here typeCount is a table, while the card's field of the same name is a single count.
constexpr std::array<FieldShape, 5> kWorkerShape = {
    {{"id", integer}, {"findTime", integer}, {"startFindTime", integer}, {"typeCount", anyTable}, {"empty", boolean}}};

// These wrappers bind the class and its shape, giving recordOf the plain Check signature that the
// tables and templates need.
void taskRecord(const Value& value, const std::string& where) { recordOf(value, where, typeid(TaskVo), kTaskShape); }
void cardRecord(const Value& value, const std::string& where) { recordOf(value, where, typeid(CardVo), kCardShape); }
void workerRecord(const Value& value, const std::string& where)
{
    recordOf(value, where, typeid(WorkerVo), kWorkerShape);
}

// Records stored under their own id.
template <Check check>
void recordsById(const Value& value, const std::string& where)
{
    // Runs first: once it passes, each item is known to be a tagged record and can be asked for
    // its id.
    byId<check>(value, where);
    for (const auto& [entry, item] : value.asObject()) {
        // A task of id 12 stored under "13" is refused: task(13) would hand it out, and putTask
        // would later store it a second time under "12".
        if (key(item["id"].toInt()) != entry) {
            misshapen(where + "." + entry, "the record of that id");
        }
    }
}

void taskList(const Value& value, const std::string& where)
{
    if (!value.isArray()) {
        misshapen(where, "a list");
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        taskRecord(value.asArray()[i], where + "[" + std::to_string(i) + "]");
    }
}

// The fields of the stored form, in declared order. The four that come fresh may be null.
constexpr std::array<FieldShape, 26> kMasterShape = {{
    {"randomkey", integer},
    {"r_money1", integer},
    {"r_money2", integer},
    {"level", integer},
    {"r_exp", integer},
    {"r_ml", integer},
    {"titleLevel", integer},
    {"curCard", orNull<cardRecord>},
    {"worker", orNull<workerRecord>},
    {"workerTask", orNull<taskList>},
    {"flag", number},
    {"spFlag", orNull<tableOf<boolean>>},
    {"guide", number},
    {"startTime", integer},
    {"name", text},
    {"jlname", text},
    {"setting_bgm", boolean},
    {"setting_sound", boolean},
    {"id", text},
    {"storyRead", orNull<tableOf<boolean>>},
    {"weekWordType", text},
    {"weekWordDay", integer},
    {"tasks", recordsById<taskRecord>},
    {"clothes", byId<boolean>},
    {"clothesTime", byId<integer>},
    {"cards", recordsById<cardRecord>},
}};

// A null curCard is allowed too but is not listed here, because having no poster is a state of its
// own and is kept.
constexpr std::array<std::string_view, 4> kRenewable = {"spFlag", "worker", "storyRead", "workerTask"};

} // namespace

// Throws std::invalid_argument for a form of the wrong shape, before any record is made. The steps
// build on each other: check, copy without the null renewables, read, then fill what is still
// missing.
Ref<MasterVo> MasterVo::fromStored(const Value& stored)
{
    if (!stored.isObject()) {
        throw std::invalid_argument("the stored record is not an object");
    }
    const std::string recordClass = runtime::core::Registry::nameOf(typeid(MasterVo));
    const Value& tag = stored[CLASS_TYPE_NAME];
    // An untagged form is accepted at this level, unlike a nested record, which must name its
    // class.
    if (!tag.isNothing() && (!tag.isString() || runtime::core::Registry::normalize(tag.asString()) != recordClass)) {
        throw std::invalid_argument("the stored form is a " + tag.toString() + ", not a " + recordClass);
    }
    // The walk follows the shape table, so fields it does not name are not looked at.
    for (const FieldShape& field : kMasterShape) {
        if (stored.has(field.name)) {
            field.check(stored[field.name], std::string(field.name));
        }
    }
    // The renewable fields held as null are left out, so that they read as missing and come fresh.
    Value form = stored.deepCopy();
    // Erasing is done on the deep copy, so the caller's stored value keeps its nulls.
    for (std::string_view renewable : kRenewable) {
        if (form.has(renewable) && form[renewable].isNothing()) {
            form.asObject().erase(renewable);
        }
    }
    auto record = make<MasterVo>();
    record->readObject(form);
    if (!record->spFlag.isObject()) {
        record->spFlag = Value::object();
    }
    if (!record->storyRead.isObject()) {
        record->storyRead = Value::object();
    }
    if (!record->worker) {
        record->worker = make<WorkerVo>();
    }
    // Worked out again from the poster, replacing the stored period, so the two agree after
    // loading. The worker must exist by now, which the step above ensures.
    record->worker->findTime = WorkerVo::periodFor(record->curCard.get());
    return record;
}

// Meant for a freshly made record: tasks and garments are added to whatever the tables hold, and
// cards, poster, level and title level are not reset. A setting that the sheet lacks throws
// SheetError part way through.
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

    // Time 0 stands for "from the start"; ClothVo::getTime gives the same 0 for a garment without
    // a time.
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
    // Added in 64 bits, since the int32 sum could overflow before it is clamped: 2147483000 + 1000
    // ends at 2147483647. A debit above the balance, such as 50 - 80, ends at 0 without telling
    // the caller, so the price has to be compared beforehand.
    const std::int64_t sum = std::int64_t{money1()} + amount;
    setMoney1(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
}

std::int32_t MasterVo::maxRqClothsCanBuy() const
{
    const data::GameSettings& settings = data::Table::settings2();
    // With a base of 100 and 50 for each title level, title level 3 allows a popularity of up to
    // 250.
    return runtime::core::convert::toInt32(
        settings.rq_titlebase_value.get() + titleLevel * settings.rq_titlelevel_value.get());
}

std::int32_t MasterVo::nextExp() const
{
    const auto& levels = data::Table::levels();
    // Must come before the clamp, because size() - 1 wraps round to a huge number on an empty
    // curve.
    if (levels.empty()) {
        return 0;
    }
    // A level beyond the curve reads the last row: with 10 rows, level 12 uses row 9. A negative
    // level uses row 0.
    const auto row = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), 0, levels.size() - 1);
    return levels[row].exp;
}

bool MasterVo::checkCanLevelUp() const
{
    // Beyond the curve the answer is no, however much experience there is, although nextExp still
    // gives the last row's figure. The bounds are tested before the row is read.
    const auto& levels = data::Table::levels();
    return level >= 0 && static_cast<std::size_t>(level) < levels.size() &&
        exp() >= levels[static_cast<std::size_t>(level)].exp;
}

void MasterVo::levelUp()
{
    // Rises one level and does not test the experience, so checkCanLevelUp has to be asked before
    // each call.
    const auto& levels = data::Table::levels();
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        return;
    }
    // Paid before the level changes, as the cost is in the old level's row. With 130 experience
    // and a cost of 100, 30 carries over.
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
    // The story gets converted copies, so a later change to either name needs another call; the
    // record itself keeps the names as typed.
    common::center::ParaCenter::setValue(kHeroineVariable, shownAsText(name));
    common::center::ParaCenter::setValue(kAssistantVariable, shownAsText(jlname));
}

// Gives an empty Ref for a task that is not held, which enterTask uses as its test.
Ref<TaskVo> MasterVo::task(std::int32_t taskId) const { return tasks[key(taskId)].as<TaskVo>(); }

// The key comes from the record's own id, so the pair always passes the check in recordsById; a
// task already held under that id is replaced.
void MasterVo::putTask(const Ref<TaskVo>& record) { table(tasks).set(key(record->id), Value(record)); }

Ref<TaskVo> MasterVo::enterTask(std::int32_t taskId)
{
    // A held task is returned as it is, so entering it again does not lose its progress.
    if (auto held = task(taskId)) {
        return held;
    }
    auto record = make<TaskVo>(taskId);
    putTask(record);
    return record;
}

void MasterVo::removeTask(std::int32_t taskId) { table(tasks).erase(key(taskId)); }

void MasterVo::setPoster(const Ref<CardVo>& card)
{
    curCard = card;
    // The worker's period depends on the poster, so both change together, here and in fromStored.
    // The card may be null, which periodFor takes as no poster.
    if (worker) {
        worker->findTime = WorkerVo::periodFor(card.get());
    }
}

Ref<CardVo> MasterVo::card(std::int32_t cardId) const { return cards[key(cardId)].as<CardVo>(); }

void MasterVo::putCard(const Ref<CardVo>& record) { table(cards).set(key(record->id), Value(record)); }

// The field may not hold an object until the first card is put, and then the count is 0.
std::int32_t MasterVo::cardCount() const { return static_cast<std::int32_t>(cards.isObject() ? cards.size() : 0); }

bool MasterVo::ownsCloth(std::int32_t clothId) const { return clothes[key(clothId)].toBoolean(); }

void MasterVo::giveCloth(std::int32_t clothId, std::int32_t time)
{
    // Both tables are written together, since ownership is read from one and the time from the
    // other. Giving a garment again replaces its time.
    table(clothes).set(key(clothId), Value(true));
    table(clothesTime).set(key(clothId), Value(time));
}

} // namespace mirel::element
