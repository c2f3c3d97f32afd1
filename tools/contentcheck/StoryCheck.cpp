/*
 * Walks each story script command by command as the engine would, without playing it, and reports
 * what it could not use. run() reads the project first, for its layers, channels and source
 * folder, then the file list, which needs that folder, and then the scripts, whose pictures and
 * sounds are looked up in that list. A Script carries what earlier commands leave behind:
 * variables, whether the box is shown, its text and its open formats. Each command is held against
 * its Rule, and a text command is also laid out in the real dialog field to measure whether it
 * fits.
 */
#include "StoryCheck.h"

#include "reel/KodMarkup.h"
#include "reel/KodPara.h"
#include "reel/KodScripter.h"
#include "runtime/clip/Library.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "tkit/utils/Paster.h"
#include "tkit/utils/json/Json.h"
#include "tkit/utils/math/BracedNamePattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <vector>

namespace contentcheck {

namespace fs = std::filesystem;
using runtime::core::Value;
using Markup = reel::KodMarkup;
using Tag = Markup::Tag;

namespace {

constexpr const char* kProjectFile = "KodReelProject.json";
constexpr const char* kFileListFile = "KodReelFileList.json";
// What a picture's and a sound's file names end in, as the loaders take them.
constexpr std::array<std::string_view, 2> kPictures{".png", ".jpg"};
constexpr std::array<std::string_view, 1> kSounds{".mp3"};
// A listed file with one of these endings is run as a script. The comparison heeds letter case, so
// ".JSON" does not count.
constexpr std::array<std::string_view, 2> kScripts{".json", ".txt"};
// A wide character, for a name measured at its longest.
constexpr const char* kWideCharacter = "藏";
// Half a pixel is the layout's rounding.
constexpr double kRounding = 0.5;
// How much of a text a fault quotes.
constexpr std::size_t kQuoted = 24;

// The variables every story may use: the engine's own and the two names the player gives.
const std::set<std::string, std::less<>> kKnownVariables{
    "kr.textDelay", "kr.dialogClickSkip", "nvzhuName", "jinglingName"};
// These two are measured at the longest name allowed, since their real length is known only once
// the player has typed them. They stand in kKnownVariables too, or each use would be reported as
// unknown.
const std::set<std::string, std::less<>> kPlayerNames{"nvzhuName", "jinglingName"};

// A command of the script format: the parameters its effect needs, those read as numbers and those read
// as texts, and whether "layer" and "channel" name one of the project's.
struct Rule {
    std::string_view key;
    // These must be present. The lists below check only the form of what is given, so a required
    // number belongs in both `needs` and `numbers`.
    std::vector<std::string_view> needs;
    std::vector<std::string_view> numbers;
    std::vector<std::string_view> texts;
    bool layer = false;
    bool channel = false;
    // "layer" may name the dialog box.
    bool dialog = false;
    // Those read as colours.
    std::vector<std::string_view> colors = {};
    // Those it reads as they are.
    std::vector<std::string_view> others = {};
    // Whether it takes any parameter at all, as a label or comment does.
    bool anything = false;

    // `colors` is not searched, so a colour has to stand in another list as well, as "color" does
    // under `needs` and `texts` for "flash".
    bool takes(std::string_view name) const
    {
        return anything || std::ranges::find(needs, name) != needs.end() ||
            std::ranges::find(numbers, name) != numbers.end() || std::ranges::find(texts, name) != texts.end() ||
            std::ranges::find(others, name) != others.end();
    }
};

const std::vector<Rule>& rules()
{
    // The rows are filled by position, so a new member of Rule goes at the end or every row must
    // change. For "playSound" the flags false, true, false mean no layer, a channel and no dialog
    // box; then come no colours and "loop" as a parameter read as it is. An empty key is a known
    // command that takes anything, while an absent key is a fault.
    static const std::vector<Rule> all{
        {"setLayer", {"layer", "img", "x", "y", "scaleX", "scaleY", "alpha", "bright"},
            {"x", "y", "scaleX", "scaleY", "alpha", "bright", "mirrow"}, {"layer", "img"}, true},
        {"moveLayer", {"layer", "x", "y", "scaleX", "scaleY", "alpha", "bright", "transTime"},
            {"x", "y", "scaleX", "scaleY", "alpha", "bright", "transTime"}, {"layer"}, true},
        {"playSound", {"channel", "snd", "volume"}, {"volume", "transTime"}, {"channel", "snd"}, false, true, false, {},
            {"loop"}},
        {"stopSound", {"channel"}, {}, {"channel"}, false, true},
        {"setSoundVolume", {"channel", "volume", "transTime"}, {"volume", "transTime"}, {"channel"}, false, true},
        {"text", {"text"}, {}, {"text", "charaName", "nameSide"}},
        {"tag", {}, {}, {}, false, false, false, {}, {}, true},
        {"", {}, {}, {}, false, false, false, {}, {}, true},
        {"top", {"layer"}, {}, {"layer"}, true},
        {"flash", {"time", "color", "layer"}, {"time"}, {"color", "layer"}, true, false, true, {"color"}},
        {"shake", {"x", "y", "d", "layer"}, {"x", "y", "d"}, {"layer"}, true, false, true},
        {"event", {"event"}, {}, {"event"}, false, false, false, {}, {"eventData"}},
        {"para", {"paras"}, {}, {}},
        {"wait", {}, {"time"}, {"type"}},
    };
    return all;
}

// The pointer stays good, since the table is a static that is built once and not changed.
const Rule* ruleOf(std::string_view key)
{
    const auto& all = rules();
    auto found = std::find_if(all.begin(), all.end(), [&](const Rule& rule) { return rule.key == key; });
    return found == all.end() ? nullptr : &*found;
}

template <std::size_t N>
bool endsInOne(std::string_view name, const std::array<std::string_view, N>& endings)
{
    return std::any_of(endings.begin(), endings.end(), [&](std::string_view end) { return name.ends_with(end); });
}

// An absent value and an empty text both come out as "", so code that must tell them apart asks
// isNothing() first.
std::string textOf(const Value& value) { return value.isNothing() ? std::string() : value.toString(); }

bool blank(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

std::string quoted(const std::string& text)
{
    // The limit is in bytes, not characters. Ten Chinese characters of three bytes are 30 bytes
    // and are cut at 24, after the eighth. With one Latin letter in front, byte 24 lies inside a
    // character that begins at byte 22, so the loop steps back to 22.
    if (text.size() <= kQuoted) {
        return text;
    }
    // Cut on a character's first byte.
    std::size_t cut = kQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return text.substr(0, cut) + "…";
}

// A colour the engine reads as its digits' number, so that "#fff" is a dark blue, not white: what it
// reads as, for a colour of fewer than six digits.
std::optional<std::string> shortColor(std::string_view text)
{
    constexpr std::size_t kDigits = 6;
    const std::size_t digits = text.size() - (text.starts_with('#') ? 1 : 0);
    // The colour test comes first, so parseColor() gets only text that passed it. "#fff" has three
    // digits and comes back as "#000fff", padded on the left to six.
    if (!reel::KodPara::isColor(text) || digits == kDigits) {
        return std::nullopt;
    }
    return fmt::format("#{:06x}", tkit::utils::Paster::parseColor(text));
}

// `error` is written only when nullopt is returned. A file that is not there and one that cannot
// be opened give the same words, so callers that care ask fs::exists() themselves.
std::optional<Value> readJson(const fs::path& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return tkit::utils::json::Json::decode(text.str());
    } catch (const std::exception& thrown) {
        error = fmt::format("not JSON: {}", thrown.what());
        return std::nullopt;
    }
}

} // namespace

// What a run of one script has reached: the variables set so far, the box's state and its text field.
struct StoryCheck::Script {
    std::string file;
    // Filled as para commands are met, so a variable is known only to the commands after the one
    // that sets it.
    std::map<std::string, std::string, std::less<>> variables;
    bool shown = false;
    // Null when the dialog skin or its text field is not found; layout and measuring are then
    // skipped and the other checks go on.
    runtime::core::Ref<runtime::text::TextField> field;
    // A stack. The bottom one is the field's own format and is never popped, so back() is valid at
    // all times.
    std::vector<runtime::text::TextFormat> formats;
    // Set at the first overflow and cleared when the box is emptied, so a box that is too full is
    // reported once and not again for each command that adds to it.
    bool overflowed = false;
};

StoryCheck::StoryCheck(fs::path contentFolder, runtime::clip::Library& library, Fault fault)
    : folder_(std::move(contentFolder))
    , library_(library)
    , fault_(std::move(fault))
{
}

void StoryCheck::run()
{
    // A content folder without stories is no fault and ends here in silence. The two reads must
    // keep this order, since readFileList() puts the project's source folder before each path.
    if (!fs::is_directory(folder_ / kStoryFolder) || !readProject() || !readFileList()) {
        return;
    }
    for (const auto& [name, file] : files_) {
        if (endsInOne(file, kScripts)) {
            checkScript(name, file);
        }
    }
}

// Answers from the file list, so it is false for every name until run() has read that. Pictures
// and sounds are in the list too, hence the test of the ending.
bool StoryCheck::hasScript(std::string_view name) const
{
    const auto found = files_.find(name);
    return found != files_.end() && endsInOne(found->second, kScripts);
}

bool StoryCheck::readProject()
{
    projectFile_ = fmt::format("{}/{}", kStoryFolder, kProjectFile);
    std::string error;
    std::optional<Value> project = readJson(folder_ / projectFile_, error);
    if (!project) {
        fault_(projectFile_, std::nullopt, fs::exists(folder_ / projectFile_) ? error : "missing: the story project");
        return false;
    }
    const Value& init = (*project)["init"];
    kodSrc_ = textOf(init["kodSrc"]);
    for (auto [list, names, what] :
        {std::tuple{"imgLayer", &layers_, "layer"}, {"soundChannel", &channels_, "channel"}}) {
        const Value& entries = init[list];
        // A list that is not there is reported but does not stop the run; its set stays empty, and
        // every layer or channel the scripts name is then unknown.
        if (!entries.isArray()) {
            fault_(projectFile_, std::nullopt, fmt::format("\"init\" has no list \"{}\"", list));
            continue;
        }
        for (const Value& entry : entries.asArray()) {
            std::string name = textOf(entry["name"]);
            if (name.empty()) {
                fault_(projectFile_, std::nullopt, fmt::format("a {} of \"{}\" has no name", what, list));
            }
            // An entry without a name goes in as "", so a command that names "" is not reported on
            // top of the fault above.
            names->insert(name);
        }
    }
    return true;
}

bool StoryCheck::readFileList()
{
    const std::string listFile = fmt::format("{}/{}", kStoryFolder, kFileListFile);
    std::string error;
    std::optional<Value> list = readJson(folder_ / listFile, error);
    if (!list) {
        fault_(listFile, std::nullopt,
            fs::exists(folder_ / listFile) ? error : "missing: the content build makes it from the story files");
        return false;
    }
    const Value& entries = (*list)["files"];
    if (!entries.isArray()) {
        fault_(listFile, std::nullopt, "no list \"files\"");
        return false;
    }
    for (const Value& entry : entries.asArray()) {
        // The two are joined as they are, so "kodSrc" has to bring its own closing slash: "story/"
        // and "a.json" give "story/a.json".
        std::string path = kodSrc_ + textOf(entry["src"]);
        if (!fs::is_regular_file(folder_ / path)) {
            fault_(listFile, std::nullopt, fmt::format("lists '{}', which is not there", path));
        }
        // Entered even if the file is not there, so a command that names this picture or sound is
        // not reported as well. A later entry with the same name replaces the earlier one.
        files_.insert_or_assign(textOf(entry["name"]), path);
    }
    return true;
}

void StoryCheck::checkScript(const std::string& name, const std::string& file)
{
    // Counted before the file is read, so a script that cannot be parsed counts too.
    ++scripts_;
    std::string error;
    std::optional<Value> data = readJson(folder_ / file, error);
    if (!data) {
        fault_(file, std::nullopt, error);
        return;
    }
    const Value& exps = (*data)["exps"];
    if (!exps.isArray()) {
        fault_(file, std::nullopt, fmt::format("script '{}' has no command list \"exps\"", name));
        return;
    }
    // Each run begins as the box's reset leaves it: hidden, empty, in the field's own format.
    Script script;
    script.file = file;
    if (auto skin = runtime::core::cast<runtime::display::DisplayObjectContainer>(library_.create(kDialogSkin))) {
        script.field = runtime::core::cast<runtime::text::TextField>(skin->getChildByName(kDialogText));
    }
    if (script.field) {
        // The field's own format, as the box reads it.
        script.field->setText("1");
        script.formats.push_back(script.field->getTextFormat(0, 1));
        script.field->setText("");
    } else {
        script.formats.emplace_back();
        fault_(file, std::nullopt,
            fmt::format(
                "no dialog skin '{}' with a text field '{}' to lay its texts out in", kDialogSkin, kDialogText));
    }
    for (std::size_t index = 0; index < exps.asArray().size(); ++index) {
        // The commands share one Script and must run in file order. The index a fault gets counts
        // from 0.
        checkCommand(script, static_cast<int>(index), exps.asArray()[index]);
    }
}

void StoryCheck::checkCommand(Script& script, int index, const Value& command)
{
    // A command without a key does nothing, as a label does, but it was meant to do something.
    if (!command.isObject() || command["key"].isNothing()) {
        fault_(
            script.file, index, fmt::format("a command without \"key\": {}", tkit::utils::json::Json::encode(command)));
        return;
    }
    const std::string key = textOf(command["key"]);
    const Value& para = command["para"];
    // Comes before the rule is looked up, so the files of an unknown command are checked as well.
    checkFiles(script, index, para);
    const Rule* rule = ruleOf(key);
    if (rule == nullptr) {
        fault_(script.file, index, fmt::format("unknown command '{}'", key));
        return;
    }
    // The engine loads "img" and "snd" of any command; what the command does not read is most likely
    // misspelt ("mirror" for "mirrow"), and what it should do is left undone.
    if (para.isObject()) {
        for (const auto& [name, value] : para.asObject()) {
            if (name != "img" && name != "snd" && !rule->takes(name)) {
                fault_(script.file, index, fmt::format("{} takes no parameter '{}'", key, name));
            }
        }
    }
    for (std::string_view needed : rule->needs) {
        if (para[needed].isNothing()) {
            fault_(script.file, index, fmt::format("{} lacks its parameter '{}'", key, needed));
        }
    }
    // As the engine reads them: a number is a JSON number or a text that reads as one, and a text a JSON
    // text or a number.
    auto mistyped = [&](std::string_view name, const char* what, auto fits) {
        // An absent value passes, since the loop over `needs` has already reported it if it had to
        // be there.
        const Value& value = para[name];
        if (!value.isNothing() && !fits(value)) {
            fault_(script.file, index,
                fmt::format(
                    "{}'s parameter '{}' is not a {}: {}", key, name, what, tkit::utils::json::Json::encode(value)));
        }
    };
    for (std::string_view number : rule->numbers) {
        mistyped(number, "number", [](const Value& value) {
            // A text that is no number turns into NaN, which isfinite() refuses along with
            // infinity. A JSON true is refused by its type.
            return (value.isNumber() || value.isString()) && std::isfinite(value.toNumber());
        });
    }
    for (std::string_view text : rule->texts) {
        mistyped(text, "text", [](const Value& value) { return value.isString() || value.isNumber(); });
    }
    for (std::string_view color : rule->colors) {
        mistyped(color, "colour", [](const Value& value) {
            return (value.isString() || value.isNumber()) && reel::KodPara::isColor(value.toString());
        });
        if (const auto reads = shortColor(textOf(para[color]))) {
            fault_(script.file, index,
                fmt::format(
                    "{}'s colour '{}' has fewer than six digits: it reads as {}", key, textOf(para[color]), *reads));
        }
    }
    const std::string layer = textOf(para["layer"]);
    // Absence is asked of the value itself, as textOf() would make it an empty name. Only a rule
    // with `dialog` set, as "flash" and "shake" have, accepts the dialog box in place of a project
    // layer.
    if (rule->layer && !para["layer"].isNothing() && !layers_.contains(layer) &&
        !(rule->dialog && layer == reel::KodScripter::kDialogTarget)) {
        fault_(script.file, index, fmt::format("unknown layer '{}'", layer));
    }
    const std::string channel = textOf(para["channel"]);
    if (rule->channel && !para["channel"].isNothing() && !channels_.contains(channel)) {
        fault_(script.file, index, fmt::format("unknown channel '{}'", channel));
    }
    if (key == "text") {
        checkText(script, index, para);
    } else if (key == "wait" && textOf(para["type"]) == "program") {
        fault_(script.file, index, "a \"program\" wait: nothing in the game ends it, so the story stops there");
    } else if (key == "para") {
        const Value& paras = para["paras"];
        // An entry lacking either half sets nothing, so later uses of that variable are reported
        // too. A second entry for the same key replaces the first value.
        auto set = [&](const Value& entry) {
            if (entry["key"].isNothing() || entry["value"].isNothing()) {
                fault_(script.file, index,
                    fmt::format("para lacks the \"{}\" of an entry", entry["key"].isNothing() ? "key" : "value"));
            } else {
                script.variables.insert_or_assign(textOf(entry["key"]), textOf(entry["value"]));
            }
        };
        if (paras.isArray()) {
            std::for_each(paras.asArray().begin(), paras.asArray().end(), set);
        } else if (paras.isObject()) {
            // In an object only the entries count; the names they stand under are ignored, as the
            // variable's name is the entry's own "key".
            for (const auto& [name, entry] : paras.asObject()) {
                set(entry);
            }
        } else if (!paras.isNothing()) {
            fault_(script.file, index, "para's parameter 'paras' is neither a list nor an object");
        }
    }
}

void StoryCheck::checkFiles(Script& script, int index, const Value& para)
{
    // The engine loads what "img" and "snd" name in any command.
    for (auto [parameter, endings, what] :
        {std::tuple{"img", std::vector<std::string_view>(kPictures.begin(), kPictures.end()), "picture"},
            {"snd", std::vector<std::string_view>(kSounds.begin(), kSounds.end()), "sound"}}) {
        const std::string name = textOf(para[parameter]);
        // An empty name asks for no file, so "img" given as "" is accepted.
        if (name.empty()) {
            continue;
        }
        auto file = files_.find(name);
        bool right = file != files_.end() && std::any_of(endings.begin(), endings.end(), [&](std::string_view end) {
            return file->second.ends_with(end);
        });
        // Two cases share this fault: the name is not listed at all, or it is listed for another
        // kind of file, such as a sound's name given as "img". The message tells them apart.
        if (!right) {
            fault_(script.file, index,
                file == files_.end()
                    ? fmt::format("unknown {} '{}': the story folder has no file of that name", what, name)
                    : fmt::format("unknown {} '{}': the file of that name is '{}'", what, name, file->second));
        }
    }
}

void StoryCheck::checkVariables(Script& script, int index, const std::string& text)
{
    const tkit::utils::math::BracedNamePattern pattern;
    // Each search starts where the last match ended, so a name used twice is reported twice.
    for (auto match = pattern.search(text); match; match = pattern.search(text, match->end)) {
        if (!kKnownVariables.contains(match->name) && !script.variables.contains(match->name)) {
            fault_(
                script.file, index, fmt::format("unknown variable '{}': no earlier para command sets it", match->name));
        }
    }
}

// Gives the text at its longest likely width, for measuring only. A player's name becomes
// kLongestName wide characters, even if a para command has set it; another variable becomes its
// current value, and one without a value becomes nothing. Values put in are not searched for
// further variables.
std::string StoryCheck::replaced(const Script& script, const std::string& text) const
{
    std::string longest;
    for (int i = 0; i < kLongestName; ++i) {
        longest += kWideCharacter;
    }
    std::string out;
    const tkit::utils::math::BracedNamePattern pattern;
    std::size_t from = 0;
    for (auto match = pattern.search(text); match; match = pattern.search(text, match->end)) {
        out += text.substr(from, match->start - from);
        if (kPlayerNames.contains(match->name)) {
            out += longest;
        } else if (auto set = script.variables.find(match->name); set != script.variables.end()) {
            out += set->second;
        }
        // Moves past the variable in the original text, so its braces are left out of the copy.
        from = match->end;
    }
    return out + text.substr(from);
}

void StoryCheck::badValue(const Script& script, int index, Markup::Tag tag, const std::string& value) const
{
    fault_(script.file, index, fmt::format("[{}] cannot use the value '{}'", Markup::nameOf(tag), value));
}

void StoryCheck::print(Script& script, const std::string& text)
{
    if (script.field && !text.empty()) {
        // The length before appending marks where the new text begins. Only that range gets the
        // current format, and earlier text keeps the one it was typed in.
        const int begin = script.field->length();
        script.field->appendText(text);
        script.field->setTextFormat(script.formats.back(), begin, script.field->length());
    }
}

// Adds to whatever earlier commands left in the box, since only a [cm] empties it; what fits alone
// may overflow after another text.
void StoryCheck::checkText(Script& script, int index, const Value& para)
{
    const std::string text = textOf(para["text"]);
    checkVariables(script, index, textOf(para["charaName"]));
    // Runs on the raw text, because replaced() drops an unknown variable and nothing would be left
    // to report.
    checkVariables(script, index, text);

    // Belongs to this command alone, so each text command gives at most one such fault, whereas
    // script.shown lasts from command to command.
    bool typedHidden = false;
    auto measure = [&] {
        if (!script.field || script.overflowed) {
            return;
        }
        const runtime::text::TextField& field = *script.field;
        // A field that wraps grows downwards and one that does not grows sideways, so only that
        // direction is compared. With room for 100 px, a text of 100.5 still passes and one of
        // 100.6 is a fault.
        double needed = field.wordWrap() ? field.textHeight() : field.textWidth();
        double room = field.wordWrap() ? field.boxHeight() : field.boxWidth();
        if (needed > room + kRounding) {
            script.overflowed = true;
            fault_(script.file, index,
                fmt::format("the text overflows the dialog box: {:.0f} px {} in {:.0f}, from '{}'", needed,
                    field.wordWrap() ? "high" : "wide", room, quoted(field.text())));
        }
    };
    // Variables are replaced before the split, so markup within a variable's value acts as markup
    // here too.
    for (const std::string& piece : Markup::split(replaced(script, text))) {
        const Markup::Piece read = Markup::read(piece);
        if (!read.tag) {
            // Blank text may be typed into a hidden box without a fault. Text that is reported is
            // still printed, as it takes up room in the box either way.
            if (!script.shown && !typedHidden && !blank(read.text)) {
                typedHidden = true;
                fault_(script.file, index,
                    fmt::format("text typed while the dialog box is hidden: '{}' (a [show] before it shows the box)",
                        quoted(read.text)));
            }
            print(script, read.text);
            continue;
        }
        switch (*read.tag) {
        case Tag::Show:
        case Tag::Hide:
            script.shown = *read.tag == Tag::Show;
            break;
        case Tag::Cm:
            // Has to come before the text is emptied, as this is the last moment the full box can
            // be measured.
            measure();
            script.overflowed = false;
            if (script.field) {
                script.field->setText("");
            }
            break;
        case Tag::R:
            print(script, "\n");
            break;
        case Tag::Color:
        case Tag::Size:
        case Tag::Align: {
            // A value the box cannot use still opens a format, which its end tag closes.
            runtime::text::TextFormat top = script.formats.back();
            // Worked out for all three tags, but used only by the one it suits.
            const double number = Value(read.value).toNumber();
            const std::optional<runtime::text::TextAlign> align = runtime::text::TextFormat::parseAlign(read.value);
            bool usable = true;
            if (*read.tag == Tag::Color) {
                // A colour is checked but not put into `top`, since it does not change how much
                // room the text takes.
                usable = reel::KodPara::isColor(read.value);
                if (const auto reads = shortColor(read.value)) {
                    fault_(script.file, index,
                        fmt::format(
                            "[color]'s colour '{}' has fewer than six digits: it reads as {}", read.value, *reads));
                }
            } else if (*read.tag == Tag::Size) {
                usable = std::isfinite(number) && number > 0;
                // An unusable size keeps the one around it. "x", "0" and "-3" are all unusable.
                top.size = usable ? number : top.size;
            } else {
                usable = align.has_value();
                top.align = usable ? align : top.align;
            }
            if (!usable) {
                badValue(script, index, *read.tag, read.value);
            }
            // Pushed for an unusable value too, to keep the stack in step with the end tags. With
            // size 30 open, a bad size pushes another 30; its end tag removes that one, and the
            // text after it is still measured at 30.
            script.formats.push_back(top);
            break;
        }
        case Tag::ColorEnd:
        case Tag::SizeEnd:
        case Tag::AlignEnd:
            // Each of the three end tags removes the newest format, whatever opened it. A surplus
            // end tag leaves the field's own format in place.
            if (script.formats.size() > 1) {
                script.formats.pop_back();
            }
            break;
        case Tag::Wait:
            // An empty value is asked for by itself and does not depend on how an empty text turns
            // into a number.
            if (read.value.empty() || std::isnan(Value(read.value).toNumber())) {
                badValue(script, index, *read.tag, read.value);
            }
            break;
        case Tag::L:
            break;
        }
    }
    // Measures what came after the last [cm], or everything so far if there was none, so a script
    // need not end with a [cm] for its last text to be checked.
    measure();
}

} // namespace contentcheck
