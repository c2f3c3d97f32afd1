/*
 * Loads the sheets from the text store, turns them into typed rows and hands the finished tables
 * to Table's static members. Each sheet passes through load(), which checks that it exists and is
 * a JSON object, and most then go through keyed(), which indexes the rows by one field. Problems
 * found on the way are thrown as SheetError with the file name in front. startUp() works in two
 * phases, building everything in locals and then moving it into Table; the lookups at the end read
 * those tables and so need startUp() to have succeeded.
 */
#include "mirel/data/DataCenter.h"

#include "common/manager/RM.h"
#include "common/view/FF.h"
#include "mirel/data/SheetError.h"
#include "mirel/data/SheetFields.h"
#include "mirel/data/Table.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/Json.h"
#include "tkit/utils/ObjectUtil.h"
#include "tkit/utils/Rectanger.h"
#include "tkit/utils/json/Json.h"

#include <algorithm>
#include <string>

namespace mirel::data {

using runtime::core::Array;
using runtime::core::Value;

namespace {

// One decoded sheet and the file it came from, for the error lines.
struct Sheet {
    std::string file;
    Value root;

    [[noreturn]] void fail(const std::string& what) const { throw SheetError(file + ": " + what); }

    // The list under `field`; an error when the sheet has none.
    const Array& list(std::string_view field) const
    {
        const Value& found = root[field];
        if (!found.isArray()) {
            fail("no list \"" + std::string(field) + "\"");
        }
        return found.asArray();
    }

    // Where a row stands in its list, counted from 1, and its key, for an error line.
    std::string rowName(const Array& rows, const Value& row, std::string_view key) const
    {
        // The row is found by comparing values, so of several equal rows the first is named. The
        // index is counted from 0 and raised by one: a row at index 2 with id 12 gives "row 3 (id
        // 12)".
        const auto at = std::find(rows.begin(), rows.end(), row);
        return "row " + std::to_string(at - rows.begin() + 1) + " (" + std::string(key) + " " + fields::text(row, key) +
            ")";
    }
};

std::size_t lineOf(std::string_view text, std::size_t position)
{
    position = std::min(position, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + position, '\n'));
}

Sheet load(std::string_view id)
{
    // The returned instance is not used; the call comes first so that the manager exists before
    // its static TXT is reached.
    common::manager::RM::getInstance();
    const std::string named = std::string(id) + ".json";
    if (!common::manager::RM::TXT->hasResource(id)) {
        throw SheetError(named + ": the sheet \"" + std::string(id) + "\" is missing");
    }
    const auto resource = common::manager::RM::TXT->getResource(id);
    Sheet sheet{resource->src.empty() ? named : resource->src, {}};
    // A resource without data becomes empty text and goes through the same decoding and object
    // check as any other. The text stays in a local because the error branch counts lines in it.
    const std::string text = resource->data().isNothing() ? std::string() : resource->data().toString();
    try {
        sheet.root = tkit::utils::json::Json::decode(text);
    } catch (const runtime::core::json::ParseError& error) {
        sheet.fail("not JSON at line " + std::to_string(lineOf(text, error.position())) + ": " + error.what());
    }
    if (!sheet.root.isObject()) {
        sheet.fail("not a JSON object");
    }
    return sheet;
}

// The rows of a list keyed by `key`, each read into its typed row; of rows with the same key the later is
// kept. `check` sees each row kept with the row it came from.
template <class Map, class Read, class Check>
Map keyed(const Sheet& sheet, std::string_view field, std::string_view key, Read read, Check check)
{
    const Array& rows = sheet.list(field);
    // The list is first folded into an object whose property names are the key values, which is
    // where rows with equal keys collapse into one.
    const Value table = tkit::utils::ObjectUtil::tableToObject(rows, key);
    Map out;
    for (const auto& [name, row] : table.asObject()) {
        auto typed = read(row);
        // Has to run before the row is moved into the map below.
        check(typed, rows, row);
        // A text-keyed map takes the property name as it is, while a number-keyed one reads the
        // key field again as an integer. Should two different names read as the same integer, the
        // one met later replaces the earlier.
        auto mapKey = [&] {
            if constexpr (std::is_same_v<typename Map::key_type, std::string>) {
                return name;
            } else {
                return fields::integer(row, key);
            }
        }();
        out.insert_or_assign(std::move(mapKey), std::move(typed));
    }
    return out;
}

template <class Map, class Read>
Map keyed(const Sheet& sheet, std::string_view field, std::string_view key, Read read)
{
    return keyed<Map>(sheet, field, key, read, [](const auto&, const Array&, const Value&) {});
}

Table::Rects readAreas()
{
    const std::string symbol(DataCenter::kAreaSymbol);
    const auto clip = common::view::FF::getMC(symbol);
    if (!clip) {
        // A sprite of that name is not found as a clip; say so rather than that it is missing.
        throw SheetError(runtime::clip::Library::shared()->has(symbol) ? "the art's \"" + symbol + "\" is not a clip"
                                                                       : "the art has no symbol \"" + symbol + "\"");
    }
    Table::Rects areas;
    for (auto& [name, rect] : tkit::utils::Rectanger::pickUpRect(*clip, std::string(DataCenter::kAreaPrefix))) {
        // Unlike the keyed tables, emplace keeps the first rectangle if a name comes twice.
        areas.emplace(name, rect);
    }
    return areas;
}

} // namespace

void DataCenter::startUp()
{
    // Kept in a named local because the check below still needs the sheet to word its error.
    const Sheet clothSheet = load(kClothes);
    auto clothes = keyed<std::map<std::int32_t, ClothRow>>(
        clothSheet, "clothes", "id", ClothRow::read, [&](const ClothRow& cloth, const Array& rows, const Value& row) {
            // Establishes what ClothRow::layer() relies on: each garment in the table has a first
            // part. A row displaced by a later one with the same id is not checked.
            if (cloth.parts.empty()) {
                clothSheet.fail(clothSheet.rowName(rows, row, "id") + ": the garment has no picture");
            }
        });
    auto tasks = keyed<std::map<std::int32_t, TaskRow>>(load(kTasks), "tasks", "id", TaskRow::read);
    auto cards = keyed<std::map<std::int32_t, CardRow>>(load(kCards), "cards", "id", CardRow::read);
    auto titles = keyed<std::map<std::int32_t, TitleRow>>(load(kTitles), "titles", "level", TitleRow::read);

    std::vector<LevelRow> levels;
    // The sheet must outlive the loop, since list() returns a reference into it; calling list() on
    // a temporary in the loop header could leave that reference dangling.
    const Sheet levelSheet = load(kLevels);
    for (const Value& row : levelSheet.list("datas")) {
        levels.push_back(LevelRow::read(row));
    }
    FigureSetting setting = FigureSetting::read(load(kSetting).root);
    auto fashions =
        keyed<std::map<std::string, FashionRow, std::less<>>>(load(kFashions), "fashions", "type", FashionRow::read);
    std::map<double, LayerRow> layers;
    for (const LayerRow& row : setting.part) {
        // When two rows give the same layer, the later one is found by layer, while settings_
        // still holds both in sheet order. The rows are copied here, before setting is moved away
        // below.
        layers.insert_or_assign(row.layer, row);
    }
    GameSettings settings2 = GameSettings::read(load(kSetting2).root);
    // Read before anything is kept, so that a failed start-up leaves the tables as they were.
    Table::Rects areas = readAreas();

    // A new table should be built above this point and only moved into place here, or a failing
    // sheet could leave old and new tables mixed.
    Table::clothes_ = std::move(clothes);
    Table::tasks_ = std::move(tasks);
    Table::cards_ = std::move(cards);
    Table::titles_ = std::move(titles);
    Table::levels_ = std::move(levels);
    Table::settings_ = std::move(setting);
    Table::fashions_ = std::move(fashions);
    Table::layers_ = std::move(layers);
    Table::settings2_ = std::move(settings2);
    Table::imgarea_ = std::move(areas);
}

// The assignment happens after readAreas() returns, so if that throws, the previous rectangles
// stay.
void DataCenter::startUp2() { Table::imgarea_ = readAreas(); }

std::vector<std::int32_t> DataCenter::getAllClothesIdByLayer(double layer) const
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, cloth] : Table::clothes()) {
        // An exact comparison of doubles, against the first part's layer only: a garment with
        // parts on layers 3 and 5, in that order, is found under 3 and not under 5.
        if (cloth.layer() == layer) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<SubMenu> DataCenter::subMenus(const std::vector<MenuEntry>& menu) const
{
    std::vector<SubMenu> out;
    for (const MenuEntry& entry : menu) {
        SubMenu sub{entry.name, {}};
        for (double layer : entry.layers) {
            const auto ids = getAllClothesIdByLayer(layer);
            // Garments follow the entry's order of layers, then table order within a layer: layers
            // 5, 3 put those of 5 first. A layer listed twice adds its garments twice, and an
            // entry without garments still yields a sub-menu, so the result lines up with the menu
            // by index.
            sub.clothes.insert(sub.clothes.end(), ids.begin(), ids.end());
        }
        out.push_back(std::move(sub));
    }
    return out;
}

} // namespace mirel::data
