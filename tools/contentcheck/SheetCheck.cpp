/*
 * Hands the text of each sheet over under its file name, lets the game's own DataCenter read them,
 * and then follows what the rows name to see that it is there. run() keeps a fixed order:
 * placeSheets() must succeed before DataCenter starts up, and the tables are read only after that,
 * so a failure in either step ends the run. The garment and task checks also collect words in a
 * shared Words, which run() compares with the words page once both are done; cards and fashions
 * ask the same page directly. Once the tables are up, a finding goes to the fault callback and the
 * checks go on.
 */
#include "SheetCheck.h"

#include "common/manager/RM.h"
#include "common/net/resource/ResourceVo.h"
#include "mirel/data/CardAddType.h"
#include "mirel/data/DataCenter.h"
#include "mirel/data/SheetError.h"
#include "mirel/data/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace contentcheck {

namespace fs = std::filesystem;
using mirel::data::DataCenter;
using mirel::data::Table;

namespace {

// The rectangle that sizes every thumbnail.
constexpr std::string_view kDefaultArea = "area_default";

// The result is a view into the caller's text and must not outlive it. A '\r' is stripped too, so
// a line of a page with Windows line ends reads like any other once split at '\n'.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Gives one part more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b", and an empty text gives one empty part. Callers filter the empty parts out themselves. A
// table row "| a | b |" gives "", "a", "b" and "", which puts its first cell at index 1.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        // For the last part `at` is npos, which substr takes as "to the end".
        parts.emplace_back(trimmed(text.substr(start, at == std::string_view::npos ? at : at - start)));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// nullopt means that the file could not be opened; an empty file gives an empty text instead.
std::optional<std::string> readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The same name is the key a sheet is placed under and the file its faults name, so the two agree.
std::string file(std::string_view sheet) { return fmt::format("{}/{}.json", SheetCheck::kDataFolder, sheet); }

std::string garment(const mirel::data::ClothRow& row) { return fmt::format("garment {} ({})", row.id, row.name); }
std::string task(const mirel::data::TaskRow& row) { return fmt::format("task {} ({})", row.id, row.name); }

} // namespace

// Every word a garment or a task names, with the rows that name it.
struct SheetCheck::Words {
    struct Named {
        std::string sheet;
        std::string row;
    };
    // The vocabulary. std::less<> lets known() look a string_view up without building a string.
    std::set<std::string, std::less<>> page;
    // Sorted by word, so run() reports all rows that use one unknown word together.
    std::map<std::string, std::vector<Named>, std::less<>> named;

    // The words of one row; a word the row names twice counts once.
    void add(std::string_view sheet, const std::string& row, const std::vector<std::string>& words)
    {
        // Starts anew with each call, so a second row naming the same word is still recorded and
        // gets a fault of its own.
        std::set<std::string> seen;
        for (const std::string& listed : words) {
            for (std::string word : split(listed, ',')) {
                if (!word.empty() && seen.insert(word).second) {
                    named[word].push_back({std::string(sheet), row});
                }
            }
        }
    }
    bool known(std::string_view word) const { return page.count(word) != 0; }
};

SheetCheck::SheetCheck(fs::path contentFolder, IsStory isStory, Fault fault)
    : folder_(std::move(contentFolder))
    , isStory_(std::move(isStory))
    , fault_(std::move(fault))
{
}

// Walks the page with one piece of state, whether the line before was a table row. A line starting
// with '|' gives the words of its first cell, another line gives words only if it passes as a
// list, and headings give none.
std::set<std::string, std::less<>> SheetCheck::readWords(std::string_view page)
{
    std::set<std::string, std::less<>> words;
    bool inTable = false;
    for (const std::string& raw : split(page, '\n')) {
        const std::string_view line = trimmed(raw);
        if (line.starts_with('|')) {
            // The first row of a table is its header.
            const bool header = !std::exchange(inTable, true);
            const auto cells = split(line, '|');
            // Skips the header, the rule below it ("---" or ":--:" in the first cell) and a row
            // whose first cell is empty, since nothing is found in an empty text either.
            if (header || cells.size() < 2 || cells[1].find_first_not_of("-: ") == std::string::npos) {
                continue;
            }
            for (const std::string& word : split(cells[1], ',')) {
                if (!word.empty()) {
                    words.insert(word);
                }
            }
            continue;
        }
        // Any other line ends the table, a blank one too, so the next '|' row counts as a header
        // again.
        inTable = false;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const auto items = split(line, ',');
        // What tells a list from a sentence: two or more items, none with a space, tab or backtick
        // inside. "粉色, 白色" passes because split() trims the space after the comma, while "red
        // shoes, hats" fails on its first item. A trailing comma leaves an empty item and so fails
        // too.
        const bool list = items.size() > 1 && std::all_of(items.begin(), items.end(), [](const std::string& item) {
            return !item.empty() && item.find_first_of(" \t`") == std::string::npos;
        });
        if (list) {
            words.insert(items.begin(), items.end());
        }
    }
    return words;
}

// Takes the sheet's bare name; code that already holds the file name calls fault_ directly.
void SheetCheck::fault(std::string_view sheet, const std::string& cause) { fault_(file(sheet), cause); }

bool SheetCheck::hasPicture(const std::string& path) const
{
    // The overloads that take an error code answer false when the file system fails, where the
    // others would throw and end the run. For "a.png", either "a.png" or "a.png.svg" is enough.
    std::error_code error;
    const fs::path picture = folder_ / path;
    // The content build draws a picture from the drawing beside it.
    return fs::is_regular_file(picture, error) || fs::is_regular_file(picture.string() + ".svg", error);
}

// True only if every sheet could be read. A sheet that is not there does not stop the loop, so one
// run names all of them.
bool SheetCheck::placeSheets()
{
    auto rm = common::manager::RM::getInstance();
    bool all = true;
    for (std::string_view sheet : {DataCenter::kClothes, DataCenter::kTasks, DataCenter::kCards, DataCenter::kTitles,
             DataCenter::kLevels, DataCenter::kSetting, DataCenter::kSetting2, DataCenter::kFashions}) {
        const std::string name = file(sheet);
        auto text = readFile(folder_ / name);
        if (!text) {
            fault_(name, "missing: the game does not start without it");
            all = false;
            continue;
        }
        auto resource = runtime::core::make<common::net::resource::ResourceVo>(name);
        resource->setData(*text);
        rm->add(resource);
    }
    return all;
}

void SheetCheck::run()
{
    if (!placeSheets()) {
        return;
    }
    // Only a SheetError becomes a fault; another exception leaves run().
    try {
        DataCenter::getIns()->startUp();
    } catch (const mirel::data::SheetError& error) {
        // The error names its file first.
        const std::string_view what = error.what();
        // Splits at the first ": " only: "data/a.json: row 3: no id" gives the file "data/a.json"
        // and the cause "row 3: no id". Without one, the whole message is passed as the file and
        // the cause is empty.
        const auto colon = what.find(": ");
        fault_(std::string(what.substr(0, colon)),
            std::string(colon == std::string_view::npos ? "" : what.substr(colon + 2)));
        return;
    }
    Words words;
    // A page that cannot be read leaves the vocabulary empty, so every word looked up in it is
    // then reported.
    if (auto page = readFile(folder_ / kWordsPage)) {
        words.page = readWords(*page);
    }
    checkGarments(words);
    checkTasks(words);
    // Must follow the two calls above, which fill `named`; the checks after it only ask known().
    for (const auto& [word, rows] : words.named) {
        if (!words.known(word)) {
            for (const auto& [sheet, row] : rows) {
                fault(sheet, fmt::format("{}: the word '{}' is not in {}", row, word, kWordsPage));
            }
        }
    }
    checkCards(words);
    checkTitles();
    checkLayers();
    checkSettings();
    checkFashions(words);
}

void SheetCheck::checkGarments(Words& words)
{
    for (const auto& [id, row] : Table::clothes()) {
        // Garments, tasks, cards, titles, layers and fashions are counted. Nothing resets the
        // count, so a second run() would add to it.
        ++rows_;
        for (const auto& part : row.parts) {
            if (!hasPicture(part.img)) {
                fault(DataCenter::kClothes, fmt::format("{}: no picture '{}'", garment(row), part.img));
            }
            if (!Table::layer(part.layer)) {
                fault(DataCenter::kClothes,
                    fmt::format("{}: no layer {} in {}", garment(row), part.layer, file(DataCenter::kSetting)));
            }
        }
        // A garment's words are its type, the entries of its four lists and the names of its
        // values. add() drops empty words, so a garment without a type needs no case here.
        std::vector<std::string> named{row.type};
        for (const auto* list : {&row.type_style, &row.type_color, &row.type_element, &row.type_work}) {
            named.insert(named.end(), list->begin(), list->end());
        }
        for (const auto& scale : row.type_value) {
            named.push_back(scale.name);
        }
        words.add(DataCenter::kClothes, garment(row), named);
    }
}

void SheetCheck::checkTasks(Words& words)
{
    for (const auto& [id, row] : Table::tasks()) {
        ++rows_;
        // Each story travels with its field name, so the fault can say which of the two is wrong.
        // An empty one means no story at that point and is passed over.
        for (const auto& [field, story] : {std::pair{"story", &row.story}, {"afterStory", &row.afterStory}}) {
            if (!story->empty() && !isStory_(*story)) {
                fault(DataCenter::kTasks, fmt::format("{}: its {} '{}' is no story script", task(row), field, *story));
            }
        }
        for (std::int32_t cloth : row.award) {
            if (!Table::cloth(cloth)) {
                fault(DataCenter::kTasks, fmt::format("{}: awards garment {}, which is not there", task(row), cloth));
            }
        }
        for (std::int32_t next : row.nextTask) {
            if (!Table::task(next)) {
                fault(DataCenter::kTasks, fmt::format("{}: unlocks task {}, which is not there", task(row), next));
            }
        }
        std::vector<std::string> named;
        // The six lists share an entry form of which only the name is a word; a new list of needs
        // has to be added here to be checked.
        for (const auto* list :
            {&row.needColor, &row.needElement, &row.needWork, &row.needStyle, &row.needValue, &row.needType}) {
            for (const auto& wanted : *list) {
                named.push_back(wanted.name);
            }
        }
        words.add(DataCenter::kTasks, task(row), named);
    }
}

void SheetCheck::checkCards(const Words& words)
{
    for (const auto& [id, row] : Table::cards()) {
        ++rows_;
        const std::string card = fmt::format("card {} ({})", row.id, row.name);
        for (std::int32_t brought : row.tasks) {
            if (!Table::task(brought)) {
                fault(DataCenter::kCards, fmt::format("{}: brings task {}, which is not there", card, brought));
            }
        }
        for (std::int32_t worn : row.clothes) {
            if (!Table::cloth(worn)) {
                fault(DataCenter::kCards, fmt::format("{}: wants garment {}, which is not there", card, worn));
            }
        }
        for (const std::string& picture : {row.picture(), row.poster()}) {
            if (!hasPicture(picture)) {
                fault(DataCenter::kCards, fmt::format("{}: no picture '{}'", card, picture));
            }
        }
        // A bonus may be a bonus kind or a word, so it is looked up at once and not collected with
        // the garments' and tasks' words.
        if (!mirel::data::CardAddType::isBonusKind(row.addType) && !words.known(row.addType)) {
            fault(DataCenter::kCards,
                fmt::format("{}: its bonus '{}' is no bonus kind and not in {}", card, row.addType, kWordsPage));
        }
    }
}

void SheetCheck::checkTitles()
{
    for (const auto& [level, row] : Table::titles()) {
        ++rows_;
        int granting = 0;
        // The task's number is held as text and must be a number from its first character to its
        // last: "12" is looked up as task 12, "12a" stops before its end, and "" and " 12" do not
        // parse. The lookup comes last, so a failed parse does not search for the 0 that
        // `granting` starts with.
        const auto [end, error] =
            std::from_chars(row.getTask.data(), row.getTask.data() + row.getTask.size(), granting);
        if (error != std::errc() || end != row.getTask.data() + row.getTask.size() || !Table::task(granting)) {
            fault(DataCenter::kTitles,
                fmt::format(
                    "title {} ({}): granted by task '{}', which is not there", row.level, row.name, row.getTask));
        }
    }
}

void SheetCheck::checkLayers()
{
    // Asked once, ahead of the loop, since no layer row has to name this rectangle.
    if (!Table::area(kDefaultArea)) {
        fault(DataCenter::kSetting,
            fmt::format(
                "'{}' has no rectangle {}, the size of every thumbnail", DataCenter::kAreaSymbol, kDefaultArea));
    }
    for (const auto& [layer, row] : Table::layers()) {
        ++rows_;
        if (!Table::area(row.area)) {
            fault(DataCenter::kSetting,
                fmt::format("layer {}: no rectangle '{}' in '{}'", row.layer, row.area, DataCenter::kAreaSymbol));
        }
        // `ct` names other layers by number, and each needs a row in this same table.
        for (double emptied : row.ct) {
            if (!Table::layer(emptied)) {
                fault(DataCenter::kSetting,
                    fmt::format("layer {}: empties layer {}, which is not there", row.layer, emptied));
            }
        }
    }
}

// The settings are one object, not rows, so nothing is added to rows_. An absent setting gives no
// fault: a list falls back to an empty one, and a single value is fetched only after has()
// confirms it.
void SheetCheck::checkSettings()
{
    const auto& settings = Table::settings2();
    for (const auto* list :
        {&settings.default_clothes, &settings.empty_dress, &settings.default_dress, &settings.special_default_dress}) {
        for (std::int32_t cloth : list->optional().value_or(std::vector<std::int32_t>{})) {
            if (!Table::cloth(cloth)) {
                fault(DataCenter::kSetting2, fmt::format("\"{}\": garment {} is not there", list->key(), cloth));
            }
        }
    }
    if (settings.show_body.has() && !Table::cloth(settings.show_body.get())) {
        fault(DataCenter::kSetting2, fmt::format("\"show_body\": garment {} is not there", settings.show_body.get()));
    }
    if (settings.start_task.has() && !Table::task(settings.start_task.get())) {
        fault(DataCenter::kSetting2, fmt::format("\"start_task\": task {} is not there", settings.start_task.get()));
    }
    // These menus share one form, so one loop serves them and key() tells the fault which it was.
    // A menu that is not in this list is not checked.
    for (const auto* menu : {&settings.dress_fx, &settings.dress_sz, &settings.dress_xz, &settings.dress_lyz,
             &settings.dress_xw, &settings.dress_sp, &settings.dress_mr, &settings.shop_vip, &settings.shop_fz,
             &settings.shop_mrmf, &settings.shop_xbsp}) {
        for (const auto& entry : menu->optional().value_or(mirel::data::GameSettings::Menu{})) {
            for (double layer : entry.layers) {
                if (!Table::layer(layer)) {
                    fault(DataCenter::kSetting2,
                        fmt::format("\"{}\": the sub-menu {} shows layer {}, which is not there", menu->key(),
                            entry.name, layer));
                }
            }
        }
    }
}

void SheetCheck::checkFashions(const Words& words)
{
    for (const auto& [type, row] : Table::fashions()) {
        ++rows_;
        // Unlike a garment's type, an empty word is reported here, since readWords() keeps no
        // empty word.
        if (!words.known(row.type)) {
            fault(DataCenter::kFashions, fmt::format("the word of the day '{}' is not in {}", row.type, kWordsPage));
        }
        if (!hasPicture(row.picture())) {
            fault(DataCenter::kFashions, fmt::format("'{}': no picture '{}'", row.type, row.picture()));
        }
    }
}

} // namespace contentcheck
