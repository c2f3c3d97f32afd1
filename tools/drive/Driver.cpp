/*
 * Turns a text command into calls on a headless host and wraps the outcome in a dictionary. A line
 * is cut into words and dispatched by the first one; small helpers check the arguments and throw
 * when they are bad, and the single catch around the dispatch turns those exceptions into failure
 * answers. Commands that name an object by path ask a Finder for a stage point and work from that.
 * The driver itself keeps nothing between lines but its reference to the host, so whatever one
 * command leaves behind lives in the host and the game.
 */
#include "Driver.h"

#include "Finder.h"
#include "Tree.h"

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Json.h"
#include "runtime/core/Object.h"
#include "runtime/display/Keyboard.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace drive {

using runtime::core::Array;
using runtime::core::Dictionary;
using runtime::core::Value;
using runtime::display::Keyboard;

namespace {

// How far the pointer moves between the steps of a drag, in stage units.
constexpr double kDragStep = 8;

// Successful commands answer through here. Extra fields are put beside "ok", not nested under it,
// so a caller reads "at" or "tree" at the top level of the answer.
Value ok(const Dictionary& fields = {})
{
    Dictionary answer;
    answer.set("ok", true);
    for (const auto& [key, value] : fields) {
        answer.set(key, value);
    }
    return Value(std::move(answer));
}

Value failure(std::string message)
{
    Dictionary fields;
    fields.set("ok", false);
    fields.set("error", std::move(message));
    return Value(std::move(fields));
}

// A run of spaces and tabs counts as one separator and there is no quoting, so a word cannot hold
// a space: "wait  5" gives "wait" and "5". The words are copies and do not depend on the line's
// storage.
std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') {
            ++i;
        }
        // Trailing blanks bring the scan to the end with nothing collected; without this test they
        // would add an empty word.
        if (i > start) {
            words.emplace_back(text.substr(start, i - start));
        }
    }
    return words;
}

// Index 0 is the command's name, so the first argument is at 1. `what` names the argument in the
// error, which run() turns into a failure answer.
double number(const std::vector<std::string>& words, std::size_t index, std::string_view what)
{
    if (index >= words.size()) {
        throw std::invalid_argument("missing " + std::string(what));
    }
    double value = runtime::core::convert::toNumber(words[index]);
    // Refuses NaN and the infinities, so coordinates passed on to the host are finite.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("not a number: " + words[index]);
    }
    return value;
}

// A duration or a count: a whole number from 0 up to `most`.
std::int64_t count(const std::vector<std::string>& words, std::size_t index, std::string_view what, double most)
{
    double value = number(words, index, what);
    // Tested before the cast, because converting a double that does not fit the integer type is
    // undefined. With a large enough `most`, 250 passes while -1 and 2.5 are refused.
    if (value < 0 || value > most || value != std::floor(value)) {
        throw std::invalid_argument(std::string(what) + " must be a whole number from 0: " + words[index]);
    }
    return static_cast<std::int64_t>(value);
}

// The most milliseconds a command may wait: doubles hold every whole number up to here.
constexpr double kMostMs = 9007199254740992.0;
// The frame count is narrowed to int for the host; this bound keeps that cast in range.
constexpr double kMostFrames = std::numeric_limits<int>::max();

// Key names as the display module's constants are named; a number is taken as a key code.
std::uint32_t keyCode(const std::string& name)
{
    // Built once, on the first call. Names must match exactly, upper case included.
    static const std::unordered_map<std::string, std::uint32_t> names{{"BACKSPACE", Keyboard::BACKSPACE},
        {"TAB", Keyboard::TAB}, {"ENTER", Keyboard::ENTER}, {"SHIFT", Keyboard::SHIFT}, {"CONTROL", Keyboard::CONTROL},
        {"ALTERNATE", Keyboard::ALTERNATE}, {"ESCAPE", Keyboard::ESCAPE}, {"SPACE", Keyboard::SPACE},
        {"PAGE_UP", Keyboard::PAGE_UP}, {"PAGE_DOWN", Keyboard::PAGE_DOWN}, {"END", Keyboard::END},
        {"HOME", Keyboard::HOME}, {"LEFT", Keyboard::LEFT}, {"UP", Keyboard::UP}, {"RIGHT", Keyboard::RIGHT},
        {"DOWN", Keyboard::DOWN}, {"DELETE", Keyboard::DELETE}, {"MENU", Keyboard::MENU}, {"BACK", Keyboard::BACK},
        {"SEARCH", Keyboard::SEARCH}};
    if (auto it = names.find(name); it != names.end()) {
        return it->second;
    }
    // Tried before the number below, so "5" means the digit key 5 and not key code 5. The cast to
    // unsigned char is needed because isalnum is undefined for negative values.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return Keyboard::letter(name[0]);
    }
    // Longer digits end up here: "13" is two characters, so it is taken as key code 13. Fractions
    // and negative numbers fall through to the error.
    double code = runtime::core::convert::toNumber(name);
    if (std::isfinite(code) && code >= 0 && code == std::floor(code)) {
        return static_cast<std::uint32_t>(code);
    }
    throw std::invalid_argument("unknown key: " + name);
}

// The character a key types, for the keys that type one.
std::uint32_t keyChar(std::uint32_t code)
{
    if (code == Keyboard::ENTER || code == Keyboard::SPACE || code == Keyboard::TAB) {
        return code;
    }
    // Letters type their lower-case form, as no shift state is considered: the code two above A
    // gives 'c'.
    if (code >= Keyboard::A && code <= Keyboard::Z) {
        return code - Keyboard::A + 'a';
    }
    if (code >= Keyboard::NUMBER_0 && code <= Keyboard::NUMBER_9) {
        return code;
    }
    // Zero stands for a key that types nothing, such as an arrow.
    return 0;
}

// Rounds to a tenth for the answer only: 12.34 becomes 123.4, then 123, then 12.3. The press
// itself uses the unrounded point.
Value point(const runtime::geom::Point& at)
{
    return Value(Array{std::round(at.x * 10) / 10, std::round(at.y * 10) / 10});
}

} // namespace

// Only a reference is kept, so the host must outlive the driver.
Driver::Driver(runtime::host::headless::HeadlessHost& host)
    : host_(host)
{
}

std::string Driver::execute(std::string_view line) { return runtime::core::json::stringify(run(line)); }

Value Driver::run(std::string_view line)
{
    // Lines split at '\n' can still end in '\r'. Left in place, it would become part of the last
    // word, or of the text given to `type` and `shot`.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    std::vector<std::string> words = splitWords(line);
    // Also guards words[0] below: a line of blanks has no first word.
    if (words.empty()) {
        return failure("empty command");
    }
    // The text after the command's name, as it was typed: for `type` and `shot`.
    std::size_t nameEnd = line.find(words[0]) + words[0].size();
    // Drops just the one separator after the name, so further blanks belong to the text: "type"
    // followed by two spaces and "hi" types " hi". A line that ends at the name gives an empty
    // text.
    std::string_view rest = nameEnd < line.size() ? line.substr(nameEnd + 1) : std::string_view();
    try {
        // An exception ends the command but undoes nothing, so steps the host has already taken
        // stay taken.
        return command(words[0], words, rest);
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

Value Driver::command(std::string_view name, const std::vector<std::string>& words, std::string_view rest)
{
    if (name == "wait") {
        host_.advance(count(words, 1, "milliseconds", kMostMs));
        return ok();
    }
    if (name == "frames") {
        host_.frames(static_cast<int>(count(words, 1, "frame count", kMostFrames)));
        return ok();
    }
    if (name == "until") {
        if (words.size() < 2) {
            throw std::invalid_argument("missing path");
        }
        // The limit is optional, but one that is given and malformed is an error; it does not fall
        // back to the default.
        auto limit = words.size() > 2 ? count(words, 2, "milliseconds", kMostMs) : kDefaultUntilMs;
        return until(words[1], limit);
    }
    if (name == "click") {
        if (words.size() < 2) {
            throw std::invalid_argument("missing path");
        }
        return click(words[1]);
    }
    if (name == "move") {
        host_.pointerMove(number(words, 1, "x"), number(words, 2, "y"));
        return ok();
    }
    if (name == "clickat") {
        // Presses at the coordinates as given, without asking a Finder whether anything there
        // takes input.
        double x = number(words, 1, "x");
        double y = number(words, 2, "y");
        press(x, y);
        return ok();
    }
    if (name == "drag") {
        // All four coordinates are read before the pointer moves, so a bad argument cannot leave
        // the button held down.
        runtime::geom::Point from{number(words, 1, "x1"), number(words, 2, "y1")};
        runtime::geom::Point to{number(words, 3, "x2"), number(words, 4, "y2")};
        host_.pointerMove(from.x, from.y);
        host_.pointerDown(from.x, from.y);
        // Rounded up so that no step is longer than kDragStep: a drag of 20 units takes ceil(2.5)
        // = 3 steps. The minimum of 1 keeps a drag to the same point from dividing by zero below.
        int steps = std::max(1, static_cast<int>(std::ceil(runtime::geom::Point::distance(from, to) / kDragStep)));
        for (int step = 1; step <= steps; ++step) {
            runtime::geom::Point at = runtime::geom::Point::interpolate(to, from, static_cast<double>(step) / steps);
            host_.pointerMove(at.x, at.y);
            // One frame per step lets the game run between the positions instead of getting them
            // all at once.
            host_.frames(1);
        }
        host_.pointerUp(to.x, to.y);
        return ok();
    }
    if (name == "key") {
        if (words.size() < 2) {
            throw std::invalid_argument("missing key");
        }
        std::uint32_t code = keyCode(words[1]);
        host_.pressKey(code, keyChar(code));
        return ok();
    }
    if (name == "type") {
        // Takes the raw text and not the words, so inner runs of blanks are kept.
        host_.type(rest);
        return ok();
    }
    if (name == "app") {
        if (words.size() < 2 || (words[1] != "activate" && words[1] != "deactivate")) {
            throw std::invalid_argument("app takes activate or deactivate");
        }
        words[1] == "activate" ? host_.activate() : host_.deactivate();
        return ok();
    }
    if (name == "tree") {
        Dictionary fields;
        fields.set("tree", describeTree(*host_.stage()));
        return ok(fields);
    }
    if (name == "shot") {
        if (rest.empty()) {
            throw std::invalid_argument("missing file");
        }
        // The rest of the line is the file name, so it may contain spaces; trailing ones count as
        // part of it too.
        if (!host_.shot(std::string(rest))) {
            return failure("cannot write " + std::string(rest));
        }
        return ok();
    }
    if (name == "stats") {
        return stats();
    }
    // Names are compared exactly, so "Click" ends here as well.
    return failure("unknown command: " + std::string(name));
}

Value Driver::until(const std::string& path, std::int64_t limitMs)
{
    // The finder holds the stage, not a result. The path is searched again on each pass, so an
    // object created during the wait is found.
    Finder finder(*host_.stage());
    std::int64_t start = runtime::core::Clock::now();
    while (true) {
        if (auto at = finder.clickPoint(path)) {
            Dictionary fields;
            fields.set("at", point(*at));
            fields.set("ms", static_cast<double>(runtime::core::Clock::now() - start));
            return ok(fields);
        }
        // Tested after the search, so a limit of 0 still makes one attempt and runs no frame. Time
        // is the runtime clock's, measured from the start of this command.
        if (runtime::core::Clock::now() - start >= limitMs) {
            return failure(path + " cannot be clicked after " + std::to_string(limitMs) + " ms");
        }
        host_.frames(1);
    }
}

Value Driver::click(const std::string& path)
{
    Finder finder(*host_.stage());
    // Looked up separately so that the answer can tell a path that names nothing visible from a
    // match that a click cannot reach.
    if (finder.find(path).empty()) {
        return failure("no " + path + " is shown");
    }
    auto at = finder.clickPoint(path);
    if (!at) {
        return failure(path + " cannot be clicked: hidden, covered or not taking input");
    }
    press(at->x, at->y);
    Dictionary fields;
    fields.set("at", point(*at));
    return ok(fields);
}

void Driver::press(double x, double y)
{
    // A frame between the press and the release, as a player's finger takes: the pressed state is
    // drawn and the sounds of its frame play.
    host_.pointerMove(x, y);
    host_.pointerDown(x, y);
    host_.frames(1);
    host_.pointerUp(x, y);
}

Value Driver::stats() const
{
    // The mixer and the object count are global to the process, while frames and errors come from
    // this host.
    auto& mixer = runtime::audio::Mixer::instance();
    Array sounds;
    for (const std::string& sound : mixer.playingNames()) {
        sounds.push_back(sound);
    }
    Dictionary fields;
    // The counts are converted to double, the number type these answers use for figures.
    fields.set("frames", static_cast<double>(host_.frameCount()));
    fields.set("objects", static_cast<double>(runtime::core::Object::live()));
    fields.set("errors", static_cast<double>(host_.errors()));
    fields.set("sounds", std::move(sounds));
    fields.set("volume", mixer.soundTransform().volume);
    return ok(fields);
}

} // namespace drive
