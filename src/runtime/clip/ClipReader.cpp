/*
 * Turns the text of clip files into symbols in a Library. The two entry points set the content
 * root and start a FileReader, which takes the lines from Lexer and sends each top-level one, by
 * its first word, to the method that builds that kind of Symbol. Such a method reads the tokens
 * and child lines, checks them and adds the finished symbol to the library. An include runs a
 * nested FileReader on the same library and the same stack of open files. A fault in the text is
 * thrown as ClipError; the entry points then roll the library back and pass the error on.
 */
#include "runtime/clip/ClipReader.h"

#include "runtime/clip/ClipError.h"
#include "runtime/clip/Lexer.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/LineValues.h"
#include "runtime/clip/SettingsReader.h"
#include "runtime/clip/Values.h"
#include "runtime/io/Paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace runtime::clip {

namespace fs = std::filesystem;

namespace {

// Also stands for an open end in claimName and caps a sound's loops.
constexpr int kMaxFrames = LineValues::kMaxFrames;
// A file larger than this is no hand-written clip file (the longest scene is some hundred kilobytes).
// Read lines take some forty times the bytes they come from, so this also bounds what a read can take.
constexpr std::uintmax_t kMaxFileBytes = 8U * 1024U * 1024U;

using Target = SettingsReader::Target;

// Reads one file. An include gets a reader of its own, so names_ and inLayer_ belong to one file,
// while the library and the include stack are references shared by the whole chain and must
// outlive the readers. Once a statement has thrown, its reader is not used again, so inLayer_ is
// not reset on that path.
class FileReader {
public:
    // `display` is the name put into errors and symbols, `folder` is the base for relative paths,
    // and `stack` holds the files now being read, outermost first, with this one already on it.
    FileReader(Library& library, std::string display, fs::path folder, std::vector<fs::path>& stack)
        : library_(library)
        , file_(std::move(display))
        , folder_(std::move(folder))
        , stack_(stack)
    {
    }

    // Statements run in the order written, with no look ahead, so a rig's base must be read before
    // the rig. The entry points call library.check() after the outermost read has returned, when
    // the includes have been read too.
    void read(std::string_view text)
    {
        for (const Line& line : Lexer::read(text, file_)) {
            statement(line);
        }
    }

private:
    // [[noreturn]] lets existingFile end in a call to fail without a return value. If it could
    // return, callers would go on to index tokens that are not there.
    [[noreturn]] void fail(const Line& line, const std::string& cause) const
    {
        throw ClipError(file_, line.number, cause);
    }
    LineValues at(const Line& line) const { return {file_, line}; }

    // ---- top level ----

    void statement(const Line& line)
    {
        const std::string& word = line.keyword();
        if (word == "include") {
            include(line);
        } else if (word == "bitmap") {
            bitmap(line);
        } else if (word == "sound") {
            soundSymbol(line);
        } else if (word == "sprite") {
            sprite(line);
        } else if (word == "clip") {
            clip(line);
        } else if (word == "button") {
            button(line);
        } else if (word == "rig") {
            rig(line);
        } else {
            fail(line, fmt::format("unknown statement '{}'", word));
        }
    }

    // The path is taken from the folder of the file that holds this line: in ui/main.clip, include
    // "parts.clip" means ui/parts.clip, whichever file included main.clip.
    void include(const Line& line)
    {
        at(line).noChildren();
        if (line.tokens.size() != 2 || line.tokens[1].kind != Token::Kind::Text) {
            fail(line, "include takes one quoted path");
        }
        fs::path target = resolve(line, line.tokens[1].text);
        readInclude(line, target);
    }

    // Tokens 0 and 1 are the keyword and the name, which newSymbol checks, so the loop starts at
    // 2. The file and scale= may come in either order. A second quoted string finds haveFile set
    // and ends in unexpected.
    void bitmap(const Line& line)
    {
        at(line).noChildren();
        auto symbol = newSymbol(line, Symbol::Kind::Bitmap);
        bool haveFile = false;
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Text && !haveFile) {
                auto [file, id] = splitArt(token.text);
                symbol->path = existingFile(line, file, {".svg"}).string();
                symbol->artId = id;
                haveFile = true;
            } else if (token.kind == Token::Kind::Setting && token.key == "scale") {
                symbol->scale = at(line).positive(token);
            } else {
                at(line).unexpected(token);
            }
        }
        if (!haveFile) {
            fail(line, "bitmap needs a quoted file");
        }
        library_.add(std::move(symbol));
    }

    // Works like bitmap(), but the text is not split at '#', and the endings that may stand in for
    // the file replace its extension instead of being added to it.
    void soundSymbol(const Line& line)
    {
        at(line).noChildren();
        auto symbol = newSymbol(line, Symbol::Kind::Sound);
        bool haveFile = false;
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Text && !haveFile) {
                // The content build makes the .mp3 from a score or an effect recipe of the same name.
                symbol->path = existingFile(line, token.text, {".abc", ".sfx"}, true).string();
                haveFile = true;
            } else if (token.kind == Token::Kind::Setting && token.key == "volume") {
                symbol->volume = at(line).number(token.text, 0, 1);
            } else {
                at(line).unexpected(token);
            }
        }
        if (!haveFile) {
            fail(line, "sound needs a quoted file");
        }
        library_.add(std::move(symbol));
    }

    // Shares containerStatement and finishTimeline with clip() but does not call
    // timelineStatement, so labels, actions, cameras and poses are unknown words here.
    // finishTimeline refuses whatever lies past frame 1.
    void sprite(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Sprite);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            // The empty branch is on purpose: when classToken returns true it has already stored
            // the token.
            if (classToken(line, *symbol, token)) {
            } else if (token.kind == Token::Kind::Setting && token.key == "grid") {
                symbol->grid = at(line).grid(token.text);
            } else {
                at(line).unexpected(token);
            }
        }
        for (const Line& child : line.children) {
            if (!containerStatement(*symbol, symbol->children, child, false)) {
                fail(child, fmt::format("unknown statement '{}' in a sprite", child.keyword()));
            }
        }
        // Must come before add, which takes the pointer away. A fault found here also keeps the
        // unfinished symbol out of the library.
        finishTimeline(*symbol, line);
        library_.add(std::move(symbol));
    }

    // The header tokens are read before the child lines because action() decides by hasClass
    // whether a `stop` line is allowed. A length or rate may be written `frames 40` or
    // `frames=40`; both end in clipSetting.
    void clip(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Clip);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (classToken(line, *symbol, token)) {
            } else if (LineValues::isWord(token, "frames") || LineValues::isWord(token, "fps")) {
                if (i + 1 >= line.tokens.size() || line.tokens[i + 1].kind != Token::Kind::Word) {
                    fail(line, fmt::format("{} needs a number", token.text));
                }
                // ++i steps over the number, or the loop would meet it next as a token of its own.
                clipSetting(line, *symbol, token.text, line.tokens[++i].text);
            } else if (token.kind == Token::Kind::Setting &&
                (token.key == "frames" || token.key == "fps" || token.key == "rig")) {
                clipSetting(line, *symbol, token.key, token.text);
            } else if (token.kind == Token::Kind::Setting && token.key == "grid") {
                symbol->grid = at(line).grid(token.text);
            } else {
                at(line).unexpected(token);
            }
        }
        for (const Line& child : line.children) {
            // A child line is offered to containerStatement first and to timelineStatement if that
            // returns false; it is unknown when both have turned it down.
            if (!containerStatement(*symbol, symbol->children, child, false) && !timelineStatement(*symbol, child)) {
                fail(child, fmt::format("unknown statement '{}' in a clip", child.keyword()));
            }
        }
        if (!symbol->poses.empty() && symbol->rig.empty()) {
            fail(line, "poses need a rig (rig=NAME)");
        }
        finishTimeline(*symbol, line);
        library_.add(std::move(symbol));
    }

    // `class` (the class registered under the symbol's name) or `class=NAME` (one registered for many).
    bool classToken(const Line& line, Symbol& symbol, const Token& token)
    {
        // `class` alone sets hasClass and leaves className as it is; `class=Hero` sets both.
        if (LineValues::isWord(token, "class")) {
            symbol.hasClass = true;
            return true;
        }
        // Any other token is left untouched, so the caller can go on testing it.
        if (token.kind != Token::Kind::Setting || token.key != "class") {
            return false;
        }
        if (!validName(token.text)) {
            fail(line, fmt::format("'{}' is not a class name", token.text));
        }
        symbol.hasClass = true;
        symbol.className = token.text;
        return true;
    }

    // Callers pass frames, fps or rig and nothing else, so the last branch takes rig without a
    // test. A new key needs a branch before it.
    void clipSetting(const Line& line, Symbol& symbol, const std::string& key, const std::string& value)
    {
        if (key == "frames") {
            symbol.declaredFrames = at(line).frameNumber(value);
        } else if (key == "fps") {
            symbol.fps = at(line).number(value, 0, 1000);
        } else {
            symbol.rig = value;
        }
    }

    void button(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Button);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            at(line).unexpected(line.tokens[i]);
        }
        // A word's place in this array becomes its index into hasState and states (`over` is 1),
        // so the order must agree with the state numbers of Symbol.
        static constexpr std::array<std::string_view, Symbol::StateCount> kStates{"up", "over", "down", "hit"};
        for (const Line& stateLine : line.children) {
            auto it = std::find(kStates.begin(), kStates.end(), stateLine.keyword());
            if (it == kStates.end()) {
                fail(stateLine, fmt::format("unknown button state '{}' (up, over, down, hit)", stateLine.keyword()));
            }
            if (stateLine.tokens.size() > 1) {
                at(stateLine).unexpected(stateLine.tokens[1]);
            }
            auto state = static_cast<std::size_t>(it - kStates.begin());
            // States may come in any order but once each. The flag also tells a state written with
            // no children from one that was not written.
            if (symbol->hasState[state]) {
                fail(stateLine, fmt::format("a second '{}' state", stateLine.keyword()));
            }
            symbol->hasState[state] = true;
            // Each state fills a list of its own, so `up` and `over` may both have a child of the
            // same name.
            for (const Line& child : stateLine.children) {
                if (!containerStatement(*symbol, symbol->states[state], child, false)) {
                    fail(child, fmt::format("unknown statement '{}' in a button state", child.keyword()));
                }
            }
        }
        // A button state has a single frame, so a child whose span starts on frame 2 or later is
        // refused.
        for (auto& children : symbol->states) {
            for (ChildDef& child : children) {
                checkSpan(child, 1);
            }
        }
        library_.add(std::move(symbol));
    }

    // Copies the base's parts, then goes through the part lines: a new name is appended, a name
    // from the base takes over that entry where it stands. With body and arm in the base and lines
    // for arm and hat, the list ends as body, arm with its new art, hat.
    void rig(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Rig);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Setting && token.key == "base") {
                symbol->base = token.text;
            } else {
                at(line).unexpected(token);
            }
        }
        // The parts a part may name as its parent: a rig made from another starts with all of the other's.
        std::unordered_set<std::string> partNames;
        if (!symbol->base.empty()) {
            // Sees what has been read so far, from this file or another. The parts are copied, so
            // a chain of bases is already flat here and cannot run in a ring.
            auto base = library_.find(symbol->base);
            if (!base || base->kind != Symbol::Kind::Rig) {
                fail(line, fmt::format("no rig '{}' read before this one", symbol->base));
            }
            symbol->parts = base->parts;
            for (const RigPart& part : symbol->parts) {
                partNames.insert(part.name);
            }
        }
        // Kept apart from partNames: a name that came from the base may be written here once,
        // while a name written twice in this rig is a fault.
        std::unordered_set<std::string> ownNames;
        for (const Line& partLine : line.children) {
            if (partLine.keyword() != "part") {
                fail(partLine, fmt::format("unknown statement '{}' in a rig", partLine.keyword()));
            }
            at(partLine).noChildren();
            RigPart added = part(partLine, partNames, ownNames);
            auto replaced = std::find_if(symbol->parts.begin(), symbol->parts.end(),
                [&](const RigPart& other) { return other.name == added.name; });
            if (replaced == symbol->parts.end()) {
                symbol->parts.push_back(std::move(added));
                continue;
            }
            // A base's part drawn anew keeps its place in depth and its parent, which its children follow.
            if (!added.parent.empty()) {
                fail(partLine, fmt::format("part '{}' of rig '{}' keeps its parent", added.name, symbol->base));
            }
            // The new part is moved over the old one whole, so the parent has to be carried across
            // first. Without this the part would lose its place under its parent.
            added.parent = replaced->parent;
            *replaced = std::move(added);
        }
        library_.add(std::move(symbol));
    }

    // `names` are the parts that may be parents, `own` those written in this rig.
    RigPart part(const Line& line, std::unordered_set<std::string>& names, std::unordered_set<std::string>& own)
    {
        RigPart part;
        part.line = line.number;
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, "part needs a name");
        }
        part.name = line.tokens[1].text;
        // Tested against `own` and not `names`, which also holds the base's parts and would refuse
        // to have them drawn anew.
        if (own.count(part.name) != 0) {
            fail(line, fmt::format("a second part named '{}'", part.name));
        }
        bool placed = false;
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Text) {
                auto [file, id] = splitArt(token.text);
                part.artFiles.push_back(existingFile(line, file, {}).string());
                // artFiles and artIds grow together, so one index serves both. The order written
                // is the order of the part's frames, which a pose picks by number, as in `eyes=2`.
                part.artIds.push_back(id);
            } else if (LineValues::isWord(token, "at")) {
                auto point = at(line).pointAfter(i);
                part.x = point[0];
                part.y = point[1];
                placed = true;
            } else if (token.kind == Token::Kind::Setting && token.key == "pivot") {
                auto point = at(line).numbers(token.text, 2);
                part.pivotX = point[0];
                part.pivotY = point[1];
            } else if (token.kind == Token::Kind::Setting && token.key == "parent") {
                part.parent = token.text;
                // The names are those of the base and of the lines above, so a parent has to be
                // written before the parts that hang on it.
                if (names.count(part.parent) == 0) {
                    fail(line, fmt::format("parent part '{}' is not named before", part.parent));
                }
            } else {
                at(line).unexpected(token);
            }
        }
        if (part.artFiles.empty()) {
            fail(line, "a part needs art");
        }
        // Waits for the end of the loop, since pivot= may stand anywhere on the line. It tests a
        // flag and not the numbers, because a part may be placed at 0,0 on purpose. With
        // pivot=30,40 and no `at`, the part stands at 30,40.
        if (!placed) {
            // Art is drawn in place: at rest a part stands at its pivot, as the drawing has it.
            part.x = part.pivotX;
            part.y = part.pivotY;
        }
        // Entered after the tokens are read, so a new part cannot name itself as its parent, and a
        // parent stands before its children in the rig's list.
        names.insert(part.name);
        own.insert(part.name);
        return part;
    }

    // ---- children ----

    // A child line, or a layer of them. Returns false for a keyword that is none of them.
    bool containerStatement(Symbol& symbol, std::vector<ChildDef>& into, const Line& line, bool fixed)
    {
        const std::string& word = line.keyword();
        if (word == "layer") {
            // The lists are told apart by address: a button state passes one of symbol.states, so
            // a layer there ends in this fault.
            if (&into != &symbol.children) {
                fail(line, "a layer belongs in a sprite or a clip");
            }
            bool layerFixed = false;
            for (std::size_t i = 1; i < line.tokens.size(); ++i) {
                const Token& token = line.tokens[i];
                // The first word is the layer's name, which is not kept. `fixed` is the exception:
                // `layer fixed` is a fixed layer without a name, and `layer back fixed` is a fixed
                // one with a name.
                if (i == 1 && token.kind == Token::Kind::Word && token.text != "fixed") {
                    continue; // its name
                }
                if (LineValues::isWord(token, "fixed")) {
                    layerFixed = true;
                } else {
                    at(line).unexpected(token);
                }
            }
            if (inLayer_) {
                fail(line, "a layer inside a layer");
            }
            inLayer_ = true;
            // A layer is no object of its own. Its children join the symbol's list in the order
            // written, each marked with the layer's flag, so a name used in one layer is also
            // taken in the others on the same frames.
            for (const Line& child : line.children) {
                if (child.keyword() == "layer") {
                    fail(child, "a layer inside a layer");
                }
                if (!containerStatement(symbol, into, child, layerFixed)) {
                    fail(child, fmt::format("unknown statement '{}' in a layer", child.keyword()));
                }
            }
            inLayer_ = false;
            return true;
        }
        ChildDef child;
        if (word == "place") {
            child.kind = ChildDef::Kind::Place;
        } else if (word == "art") {
            child.kind = ChildDef::Kind::Art;
        } else if (word == "text") {
            child.kind = ChildDef::Kind::Text;
        } else if (word == "shape") {
            child.kind = ChildDef::Kind::Shape;
        } else {
            // Nothing has been stored at this point, and that must stay so: clip() hands the same
            // line on to timelineStatement.
            return false;
        }
        child.file = file_;
        child.line = line.number;
        child.fixed = fixed;
        childLine(child, line);
        for (const Line& keyLine : line.children) {
            if (keyLine.keyword() != "key") {
                fail(keyLine, fmt::format("unknown statement '{}' in a child (only key)", keyLine.keyword()));
            }
            at(keyLine).noChildren();
            child.keys.push_back(key(keyLine, child.kind == ChildDef::Kind::Text ? Target::Text : Target::Key));
        }
        // Keys may be written in any order. Sorting puts equal frames side by side, so comparing
        // neighbours finds a duplicate, and because the sort is stable the key written later is
        // the one reported.
        std::stable_sort(
            child.keys.begin(), child.keys.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
        for (std::size_t i = 1; i < child.keys.size(); ++i) {
            if (child.keys[i].frame == child.keys[i - 1].frame) {
                throw ClipError(
                    file_, child.keys[i].line, fmt::format("a second key on frame {}", child.keys[i].frame));
            }
        }
        // Has to follow childLine, which fills in the name and the span, and come before the move
        // into the list. Children without a name are not tracked.
        if (!child.name.empty() && !claimName(into, child)) {
            fail(line, fmt::format("a second child named '{}' on the same frames", child.name));
        }
        into.push_back(std::move(child));
        return true;
    }

    // Takes the leading tokens that the child's kind demands, then the rest in free order. `kind`
    // must be set before the call, as it decides which tokens are allowed.
    void childLine(ChildDef& child, const Line& line)
    {
        std::size_t i = 1;
        const auto& tokens = line.tokens;
        Target target = Target::Child;
        if (child.kind == ChildDef::Kind::Place) {
            if (tokens.size() < 2 || tokens[1].kind != Token::Kind::Word) {
                fail(line, "place needs a symbol name");
            }
            child.symbol = tokens[1].text;
            i = 2;
        } else if (child.kind == ChildDef::Kind::Art) {
            if (tokens.size() < 2 || tokens[1].kind != Token::Kind::Text) {
                fail(line, "art needs a quoted file");
            }
            child.symbol = tokens[1].text;
            auto [file, id] = splitArt(tokens[1].text);
            child.artFile = existingFile(line, file, {}).string();
            child.artId = id;
            i = 2;
        } else if (child.kind == ChildDef::Kind::Text) {
            target = Target::Text;
            if (tokens.size() < 2 || tokens[1].kind != Token::Kind::Word) {
                fail(line, "text needs a name");
            }
            // A text has its name here, in second place, which is why `as` is not accepted for it
            // below.
            child.name = tokens[1].text;
            i = 2;
        } else {
            target = Target::Shape;
        }
        bool haveSpan = false;
        bool haveBox = false;
        bool haveText = false;
        bool haveForm = false;
        // The order of the tests matters. For a text, a numeric word with commas is tried as the
        // box before a numeric word can be taken as the span: `text score 10,20,200,40 5-30` gives
        // a box and frames 5 to 30. textFlag and shapeSetting do their storing inside the
        // condition, so a true result leaves nothing more to do for the value. What no branch
        // claims goes to SettingsReader::setting.
        for (; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            if (LineValues::isWord(token, "as") && child.kind != ChildDef::Kind::Text) {
                if (i + 1 >= tokens.size() || tokens[i + 1].kind != Token::Kind::Word) {
                    fail(line, "as needs a name");
                }
                child.name = tokens[++i].text;
            } else if (target == Target::Text && token.kind == Token::Kind::Word &&
                SettingsReader::textFlag(child.text, token.text)) {
            } else if (target == Target::Text && token.kind == Token::Kind::Word && !haveBox &&
                LineValues::looksNumeric(token.text) && token.text.find(',') != std::string::npos) {
                auto box = at(line).numbers(token.text, 4);
                child.text.box = {box[0], box[1], box[2], box[3]};
                haveBox = true;
            } else if (target == Target::Text && token.kind == Token::Kind::Text && !haveText) {
                child.text.text = token.text;
                haveText = true;
            } else if (token.kind == Token::Kind::Word && !haveSpan && LineValues::looksNumeric(token.text)) {
                child.span = at(line).span(token.text);
                haveSpan = true;
            } else if (child.kind == ChildDef::Kind::Place && token.kind == Token::Kind::Setting &&
                token.key == "rig") {
                child.rig = token.text;
            } else if (target == Target::Shape && token.kind == Token::Kind::Setting &&
                SettingsReader::shapeSetting(at(line), child.shape, token)) {
                // Fill and line settings pass through here too, so just these three keys count as
                // giving the shape its form.
                haveForm = haveForm || token.key == "rect" || token.key == "circle" || token.key == "round";
            } else {
                SettingsReader::setting(at(line), child.props, tokens, i, target, &child.text);
            }
        }
        if (target == Target::Text && !haveBox) {
            fail(line, "text needs its box x,y,w,h");
        }
        // Done after the loop so that x= or y= wins wherever it stands on the line. A box of
        // 10,20,200,40 with x=50 gives X 50 and Y 20.
        if (target == Target::Text) {
            // The box's corner is where the field stands, unless a setting moves it.
            if (!child.props.has(Props::X)) {
                child.props.set(Props::X, child.text.box.x);
            }
            if (!child.props.has(Props::Y)) {
                child.props.set(Props::Y, child.text.box.y);
            }
        }
        if (target == Target::Shape && !haveForm) {
            fail(line, "shape needs rect=, circle= or round=");
        }
    }

    // The key gets Props of its own, filled from what its line names. For a text child the target
    // is turned into Target::Key and no TextDef is passed, so a key has no text settings to write
    // to.
    Key key(const Line& line, Target target)
    {
        Key key;
        key.line = line.number;
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, "key needs a frame");
        }
        key.frame = at(line).frameNumber(line.tokens[1].text);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            SettingsReader::setting(
                at(line), key.props, line.tokens, i, target == Target::Text ? Target::Key : target, nullptr);
        }
        return key;
    }

    // ---- timelines ----

    bool timelineStatement(Symbol& symbol, const Line& line)
    {
        // As in containerStatement, false means an unknown word and nothing stored; a known word
        // that is badly written throws instead. Labels, actions and poses are stored as they come,
        // and finishTimeline sorts and checks them once the whole clip is read.
        const std::string& word = line.keyword();
        const auto& tokens = line.tokens;
        if (word == "label") {
            at(line).noChildren();
            if (tokens.size() != 3 || tokens[2].kind != Token::Kind::Word) {
                fail(line, "label is: label FRAME NAME");
            }
            symbol.labels.push_back({at(line).frameNumber(tokens[1].text), tokens[2].text, line.number});
        } else if (word == "stop" || word == "event" || word == "sound" || word == "music") {
            action(symbol, line);
        } else if (word == "frames") {
            at(line).noChildren();
            if (tokens.size() != 2) {
                fail(line, "frames is: frames N");
            }
            // The same field that `frames` in the clip's header sets. Child lines are read after
            // the header, so this one replaces it.
            symbol.declaredFrames = at(line).frameNumber(tokens[1].text);
        } else if (word == "camera") {
            camera(symbol, line);
        } else if (word == "pose") {
            pose(symbol, line);
        } else {
            return false;
        }
        return true;
    }

    // Each of the four words needs a frame, and all but `stop` need a name after it, so further
    // settings start at token 2 or 3. volume= goes with sound and music, loops= with sound alone;
    // other tokens end in unexpected.
    void action(Symbol& symbol, const Line& line)
    {
        at(line).noChildren();
        const auto& tokens = line.tokens;
        const std::string& word = line.keyword();
        FrameAction action;
        action.line = line.number;
        if (tokens.size() < 2 || tokens[1].kind != Token::Kind::Word) {
            fail(line, fmt::format("{} needs a frame", word));
        }
        action.frame = at(line).frameNumber(tokens[1].text);
        std::size_t i = 2;
        if (word == "stop") {
            if (symbol.hasClass) {
                fail(line, "stop lines are for clips without a class (a class stops in its frame script)");
            }
            action.kind = FrameAction::Kind::Stop;
        } else {
            if (tokens.size() < 3 || tokens[2].kind != Token::Kind::Word) {
                fail(line, fmt::format("{} needs a name", word));
            }
            action.name = tokens[2].text;
            action.kind = word == "event" ? FrameAction::Kind::Event
                : word == "sound"         ? FrameAction::Kind::Sound
                                          : FrameAction::Kind::Music;
            i = 3;
        }
        for (; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            bool sounds = action.kind == FrameAction::Kind::Sound || action.kind == FrameAction::Kind::Music;
            if (sounds && token.kind == Token::Kind::Setting && token.key == "volume") {
                action.volume = at(line).number(token.text, 0, 1);
            } else if (action.kind == FrameAction::Kind::Sound && token.kind == Token::Kind::Setting &&
                token.key == "loops") {
                // The range is checked before the cast, so the value fits an int. The cast cuts
                // off a fraction.
                action.loops = static_cast<int>(at(line).number(token.text, 0, kMaxFrames));
            } else {
                at(line).unexpected(token);
            }
        }
        symbol.actions.push_back(std::move(action));
    }

    void camera(Symbol& symbol, const Line& line)
    {
        // A flag and not a test for keys, so that a camera line without keys also counts as the
        // clip's one camera.
        if (symbol.hasCamera) {
            fail(line, "a second camera");
        }
        symbol.hasCamera = true;
        for (std::size_t i = 1; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Setting && token.key == "view") {
                auto size = LineValues::sizeValue(token.text);
                if (!size) {
                    fail(line, "view is WxH");
                }
                symbol.viewWidth = size->first;
                symbol.viewHeight = size->second;
            } else {
                at(line).unexpected(token);
            }
        }
        for (const Line& keyLine : line.children) {
            if (keyLine.keyword() != "key") {
                fail(keyLine, fmt::format("unknown statement '{}' in a camera (only key)", keyLine.keyword()));
            }
            at(keyLine).noChildren();
            symbol.camera.push_back(cameraKey(keyLine));
        }
        // Camera finds its keys by binary search, so they must be in order of frame. The stable
        // sort also puts two keys of one frame next to each other in the order written, and the
        // loop below reports the later.
        std::stable_sort(symbol.camera.begin(), symbol.camera.end(),
            [](const CameraKey& a, const CameraKey& b) { return a.frame < b.frame; });
        for (std::size_t i = 1; i < symbol.camera.size(); ++i) {
            if (symbol.camera[i].frame == symbol.camera[i - 1].frame) {
                throw ClipError(file_, symbol.camera[i].line, "a second camera key on one frame");
            }
        }
    }

    // `numbers` holds a value and `named` says that it was written, so each setting has to fill
    // both. Camera goes by `named`: a number without the mark holds its value from an earlier key
    // instead of falling back to a default.
    CameraKey cameraKey(const Line& line)
    {
        CameraKey key;
        key.line = line.number;
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, "key needs a frame");
        }
        key.frame = at(line).frameNumber(line.tokens[1].text);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind != Token::Kind::Setting) {
                at(line).unexpected(token);
            }
            if (token.key == "center") {
                auto point = at(line).numbers(token.text, 2);
                key.numbers[CameraKey::CenterX] = point[0];
                key.numbers[CameraKey::CenterY] = point[1];
                key.named[CameraKey::CenterX] = key.named[CameraKey::CenterY] = true;
            } else if (token.key == "zoom") {
                // The range starts above zero, since a zoom of 0 would shrink the whole view to a
                // point.
                key.numbers[CameraKey::Zoom] = at(line).number(token.text, 0.001, 1000);
                key.named[CameraKey::Zoom] = true;
            } else if (token.key == "rot") {
                key.numbers[CameraKey::Rotation] = at(line).number(token.text);
                key.named[CameraKey::Rotation] = true;
            } else if (token.key == "shake") {
                auto shake = at(line).numbers(token.text, 2);
                key.shakeAmplitude = shake[0];
                // numbers() has made sure that there are two values. The second is read again from
                // the text after the comma, so that it obeys the rules of a frame number:
                // shake=8,12 is an amplitude of 8 fading over 12 frames.
                key.shakeFrames = at(line).frameNumber(token.text.substr(token.text.find(',') + 1));
            } else if (token.key == "ease") {
                key.ease = at(line).easing(token.text);
            } else {
                fail(line, fmt::format("unknown setting '{}'", token.key));
            }
        }
        return key;
    }

    // Reads either `pose N = M`, which merely points to another pose, or part names each followed
    // by their settings. `pose 5 arm rot=30 eyes=2` turns the part arm and shows the second art of
    // the part eyes.
    void pose(Symbol& symbol, const Line& line)
    {
        at(line).noChildren();
        const auto& tokens = line.tokens;
        Pose pose;
        pose.line = line.number;
        if (tokens.size() < 2 || tokens[1].kind != Token::Kind::Word) {
            fail(line, "pose needs a frame");
        }
        pose.frame = at(line).frameNumber(tokens[1].text);
        if (tokens.size() >= 3 && LineValues::isWord(tokens[2], "=")) {
            if (tokens.size() != 4 || tokens[3].kind != Token::Kind::Word) {
                fail(line, "a repeated pose is: pose N = M");
            }
            // Whether M exists is left to finishTimeline, when the clip's poses are all known, so
            // M may be written further down.
            pose.repeats = at(line).frameNumber(tokens[3].text);
        } else {
            // Points into the last element of pose.parts. emplace_back may move the elements, so
            // whatever adds a part must set this again at once, to the new part or to null.
            Props* current = nullptr;
            for (std::size_t i = 2; i < tokens.size(); ++i) {
                const Token& token = tokens[i];
                // `at` and `mirror` are settings of the part before them; any other word opens a
                // new part.
                if (token.kind == Token::Kind::Word && token.text != "at" && token.text != "mirror") {
                    pose.parts.emplace_back(token.text, Props{});
                    current = &pose.parts.back().second;
                } else if (token.kind == Token::Kind::Setting && token.key == "ease") {
                    // The easing belongs to the whole pose, so it is taken before the test for a
                    // current part and may stand ahead of the first name.
                    pose.ease = at(line).easing(token.text);
                } else if (token.kind == Token::Kind::Setting && LineValues::looksNumeric(token.text) &&
                    std::all_of(token.text.begin(), token.text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                    !isPropName(token.key)) {
                    // `eyes=2`: the part's second art.
                    Props props;
                    // Reached for a key with digits only that is no property name. In `arm rot=30`
                    // the key rot is a property and stays with arm, while `eyes=2` opens a part of
                    // its own.
                    props.artFrame = at(line).frameNumber(token.text);
                    pose.parts.emplace_back(token.key, props);
                    // The short form takes no further settings: in `eyes=2 x=5` the x= fails, as
                    // it has no part to go to.
                    current = nullptr;
                } else if (current == nullptr) {
                    fail(line, "a pose setting needs a part name before it");
                } else {
                    SettingsReader::setting(at(line), *current, tokens, i, Target::PosePart, nullptr);
                }
            }
        }
        symbol.poses.push_back(std::move(pose));
    }

    static bool isPropName(const std::string& key)
    {
        // Keeps plain whole numbers given to a property from being read as `part=frame`. A
        // property that takes whole numbers and is absent from this list would open a part named
        // after it.
        static constexpr std::array<std::string_view, 8> kNames{"x", "y", "sx", "sy", "rot", "alpha", "scale", "frame"};
        return std::find(kNames.begin(), kNames.end(), key) != kNames.end();
    }

    // Settles the clip's length and checks that keys and timeline lines lie inside it; a fault is named
    // at the line that reaches furthest.
    void finishTimeline(Symbol& symbol, const Line& line)
    {
        // Starts at 1, so a symbol without children still has one frame. Children up to frame 20
        // and a label on 30 give 30 frames; with 24 declared, the label's line is the one named.
        // When several lines reach the same frame, the strict comparison keeps the first one
        // counted.
        int last = 1;
        int lastLine = line.number;
        auto reach = [&](int frame, int where) {
            if (frame > last) {
                last = frame;
                lastLine = where;
            }
        };
        for (const ChildDef& child : symbol.children) {
            // An open span has 0 as its end, so the larger of the two is then its start. Such a
            // child does not lengthen the clip beyond the frame it appears on.
            reach(std::max(child.span.from, child.span.to), child.line);
            for (const Key& key : child.keys) {
                reach(key.frame, key.line);
            }
        }
        for (const FrameLabel& label : symbol.labels) {
            reach(label.frame, label.line);
        }
        for (const FrameAction& action : symbol.actions) {
            reach(action.frame, action.line);
        }
        // Counts the key's own frame and not the frames its shake runs on for, so a shake near the
        // end does not lengthen the clip.
        for (const CameraKey& key : symbol.camera) {
            reach(key.frame, key.line);
        }
        for (const Pose& pose : symbol.poses) {
            reach(pose.frame, pose.line);
        }
        if (symbol.kind == Symbol::Kind::Sprite) {
            if (last > 1) {
                throw ClipError(file_, lastLine, "a sprite has one frame: use a clip for frames and keys");
            }
        }
        // A declared length may add empty frames at the end but not cut anything off.
        if (symbol.declaredFrames > 0) {
            if (last > symbol.declaredFrames) {
                throw ClipError(file_, lastLine,
                    fmt::format("something on frame {} of a clip of {} frames", last, symbol.declaredFrames));
            }
            last = symbol.declaredFrames;
        }
        symbol.totalFrames = last;
        // Possible only now: an open span runs to the clip's last frame, which is not known until
        // the loops above have counted every line.
        for (ChildDef& child : symbol.children) {
            checkSpan(child, last);
        }
        auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
        // The map's keys and pointers lead into symbol.labels. It has to be filled and done with
        // before the sort below moves the labels, and in the order written, so that `first` is the
        // label that came first in the file.
        std::unordered_map<std::string_view, const FrameLabel*> labelNames;
        for (const FrameLabel& label : symbol.labels) {
            auto [first, fresh] = labelNames.emplace(label.name, &label);
            if (!fresh) {
                throw ClipError(file_, label.line,
                    fmt::format("a second label '{}' (the first is on frame {})", label.name, first->second->frame));
            }
        }
        std::stable_sort(symbol.labels.begin(), symbol.labels.end(), byFrame);
        std::stable_sort(symbol.actions.begin(), symbol.actions.end(), byFrame);
        std::stable_sort(symbol.poses.begin(), symbol.poses.end(), byFrame);
        // After the sort two poses of one frame are neighbours. This must pass before the next
        // loop, which looks for the one pose of a frame.
        for (std::size_t p = 1; p < symbol.poses.size(); ++p) {
            if (symbol.poses[p].frame == symbol.poses[p - 1].frame) {
                throw ClipError(
                    file_, symbol.poses[p].line, fmt::format("a second pose on frame {}", symbol.poses[p].frame));
            }
        }
        // The source must be a pose with parts of its own, so a repeat is a single step and cannot
        // run in a ring. With `pose 9 = 5` and `pose 13 = 9` the second fails, and so does a pose
        // that repeats itself.
        for (const Pose& pose : symbol.poses) {
            auto source = std::lower_bound(symbol.poses.begin(), symbol.poses.end(), pose.repeats,
                [](const Pose& p, int frame) { return p.frame < frame; });
            if (pose.repeats > 0 &&
                (source == symbol.poses.end() || source->frame != pose.repeats || source->repeats != 0)) {
                throw ClipError(file_, pose.line, fmt::format("no pose on frame {} to repeat", pose.repeats));
            }
        }
    }

    // `total` is the last frame and takes the place of an open end. In a clip of 30 frames, an
    // open span from 5 accepts keys on 5 to 30, and one from 31 is refused.
    void checkSpan(const ChildDef& child, int total)
    {
        int to = child.span.to == 0 ? total : child.span.to;
        if (child.span.from > total) {
            throw ClipError(file_, child.line, fmt::format("the span starts after the clip's last frame {}", total));
        }
        for (const Key& key : child.keys) {
            if (key.frame < child.span.from || key.frame > to) {
                throw ClipError(file_, key.line,
                    fmt::format("key {} is outside its child's span {}-{}", key.frame, child.span.from, to));
            }
        }
    }

    // Records the frames a child's name is used on; false when another child of the same list has the
    // name on some of them. Spans of one name never overlap, so the nearest ones tell.
    bool claimName(const std::vector<ChildDef>& list, const ChildDef& child)
    {
        // Keyed by the address of the list, so each button state has names of its own. The entries
        // are made empty on first use.
        auto& spans = names_[&list][child.name]; // first frame -> last frame
        int from = child.span.everyFrame ? 1 : child.span.from;
        // The clip's length is not settled while its children are being read, so an open end is
        // taken to reach the highest frame there can be.
        int to = child.span.everyFrame || child.span.to == 0 ? kMaxFrames : child.span.to;
        // Two neighbours are enough to look at: the first span that starts at or after `from`, and
        // the one before it. With 1-10 taken, 11-20 passes because 10 is less than 11, and 8-12
        // fails because 10 is not less than 8.
        auto after = spans.lower_bound(from);
        if (after != spans.end() && after->first <= to) {
            return false;
        }
        if (after != spans.begin() && std::prev(after)->second >= from) {
            return false;
        }
        spans.emplace(from, to);
        return true;
    }

    // ---- values ----

    std::shared_ptr<Symbol> newSymbol(const Line& line, Symbol::Kind kind)
    {
        // Makes sure that token 1 is there, which lets the callers start their loops at token 2.
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, fmt::format("{} needs a name", line.keyword()));
        }
        // The keys are addresses of lists inside the symbol read before. A new symbol may be given
        // the same address, and its children would then clash with names that are not its own.
        names_.clear();
        auto symbol = std::make_shared<Symbol>();
        symbol->kind = kind;
        symbol->name = line.tokens[1].text;
        symbol->file = file_;
        symbol->line = line.number;
        if (!validName(symbol->name)) {
            fail(line, fmt::format("'{}' is not a qualified name", symbol->name));
        }
        // These four kinds may have child lines and check them on their own. A new kind with child
        // lines has to be added here, or its first child is a fault.
        if (kind != Symbol::Kind::Sprite && kind != Symbol::Kind::Clip && kind != Symbol::Kind::Button &&
            kind != Symbol::Kind::Rig) {
            at(line).noChildren();
        }
        return symbol;
    }

    // Serves symbol names and class names alike. It compares with plain ASCII ranges, so the
    // answer does not change with the locale, and letters outside ASCII are refused.
    static bool validName(const std::string& name)
    {
        return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                c == ':' || c == '$' || c == '-';
        });
    }

    // Splits at the first '#', so "a.svg#b#c" gives "a.svg" and "b#c". Both "a.svg" and "a.svg#"
    // give an empty id, which ArtCache takes as the whole drawing.
    static std::pair<std::string, std::string> splitArt(const std::string& text)
    {
        auto hash = text.find('#');
        if (hash == std::string::npos) {
            return {text, {}};
        }
        return {text.substr(0, hash), text.substr(hash + 1)};
    }

    // ---- files ----

    // A path named in this file, resolved and checked to lie inside the content root.
    fs::path resolve(const Line& line, const std::string& relative) const
    {
        // A null byte inside the name would end it early in system calls that take C strings, so
        // the path checked could differ from the path opened.
        if (relative.empty() || relative.find('\0') != std::string::npos) {
            fail(line, "an empty path");
        }
        fs::path given(relative);
        if (given.is_absolute()) {
            fail(line, fmt::format("'{}' is absolute: paths are relative to the file", relative));
        }
        std::error_code error;
        // Takes out `..` and follows links before the check, so that it judges where the path
        // really leads: `../a.clip` is fine while the result stays under the root. The weak form
        // also accepts a file that does not exist, which existingFile needs for pictures and
        // sounds that are still to be built.
        fs::path full = fs::weakly_canonical(folder_ / given, error);
        if (error || !io::Paths::inside(full, library_.contentRoot())) {
            fail(line, fmt::format("'{}' leads out of the content folder", relative));
        }
        return full;
    }

    // A file that must exist; with `alternatives`, the same name with one of those endings also
    // counts (a picture drawn from art, a sound built from a score).
    fs::path existingFile(const Line& line, const std::string& relative,
        std::initializer_list<const char*> alternatives, bool replaceExtension = false) const
    {
        fs::path full = resolve(line, relative);
        std::error_code error;
        if (fs::is_regular_file(full, error)) {
            return full;
        }
        for (const char* ending : alternatives) {
            fs::path other = full;
            // Each ending is tried on a fresh copy, so they do not pile up. Added, ".svg" makes
            // tree.png.svg of tree.png; replaced, ".abc" makes hit.abc of hit.mp3.
            if (replaceExtension) {
                other.replace_extension(ending);
            } else {
                other += ending;
            }
            if (fs::is_regular_file(other, error)) {
                // Gives back the name that was asked for and not the source that was found. For a
                // picture, ArtCache::bitmap adds the .svg ending itself when the plain file is
                // absent.
                return full;
            }
        }
        fail(line, fmt::format("no file '{}'", relative));
    }

    void readInclude(const Line& line, const fs::path& target)
    {
        // Looks at the files still open and not at all those read, so a ring is a fault while a
        // file included from two places is not. It has to come before markRead, or a ring would
        // pass for a file already read.
        if (std::find(stack_.begin(), stack_.end(), target) != stack_.end()) {
            fail(line, fmt::format("'{}' includes itself", line.tokens[1].text));
        }
        std::error_code error;
        if (!fs::is_regular_file(target, error)) {
            fail(line, fmt::format("no file '{}'", line.tokens[1].text));
        }
        // A file that was read before is passed over without a fault, so several files may include
        // a common one.
        if (!library_.markRead(target)) {
            return;
        }
        // The failure is reported at the include line, since the file that cannot be read has no
        // line to name.
        std::string text = readWhole(target, [&](const std::string& cause) { fail(line, cause); });
        // The nested reader works on this same vector, so its own includes are checked against the
        // whole chain. When it throws, the pop is skipped, which does no harm because the whole
        // read is given up.
        stack_.push_back(target);
        FileReader nested(library_, displayName(target, library_.contentRoot()), target.parent_path(), stack_);
        nested.read(text);
        stack_.pop_back();
    }

public:
    // The path from the root with forward slashes, so messages read alike on every platform. The
    // bare file name stands in when no relative path can be made.
    static std::string displayName(const fs::path& file, const fs::path& root)
    {
        std::error_code error;
        fs::path relative = fs::relative(file, root, error);
        return error || relative.empty() ? file.filename().generic_string() : relative.generic_string();
    }

    // `onFail` has to throw: after calling it the code carries on as if nothing had happened. The
    // size is tested before the file is opened, so one that is too large is turned away without
    // being loaded.
    template <class Fail>
    static std::string readWhole(const fs::path& file, Fail&& onFail)
    {
        std::error_code error;
        auto size = fs::file_size(file, error);
        if (error) {
            onFail(fmt::format("cannot read '{}'", file.filename().generic_string()));
        }
        if (size > kMaxFileBytes) {
            onFail(fmt::format("'{}' is too large for a clip file", file.filename().generic_string()));
        }
        // Binary mode hands the bytes to the lexer as they are, with no change of line endings by
        // the platform.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file is no fault and gives an empty
        // string.
        if (!in && !in.eof()) {
            onFail(fmt::format("cannot read '{}'", file.filename().generic_string()));
        }
        return text.str();
    }

private:
    Library& library_;
    std::string file_;
    fs::path folder_;
    std::vector<fs::path>& stack_;
    bool inLayer_ = false;
    // For each list of children being read, the frames on which each name is taken.
    std::unordered_map<const std::vector<ChildDef>*, std::unordered_map<std::string, std::map<int, int>>> names_;
};

// Paths named in clip files are made canonical before they are compared with the root, so the root
// needs the same form; a link in its own path would otherwise make its files seem to lie outside.
// An empty root means the current folder, and on an error the root is used as given.
fs::path canonicalRoot(const fs::path& root)
{
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(root.empty() ? fs::current_path(error) : root, error);
    return error ? root : canonical;
}

} // namespace

void ClipReader::readFile(Library& library, const fs::path& file, const fs::path& contentRoot)
{
    fs::path root = canonicalRoot(contentRoot);
    library.setContentRoot(root);
    std::error_code error;
    fs::path full = fs::weakly_canonical(file.is_absolute() ? file : root / file, error);
    std::string name = FileReader::displayName(full, root);
    if (error || !io::Paths::inside(full, root)) {
        throw ClipError(file.filename().generic_string(), 0, "the file lies outside the content folder");
    }
    if (!fs::is_regular_file(full, error)) {
        throw ClipError(name, 0, "no such file");
    }
    // Asking again for a file that was read before, directly or as an include, returns without a
    // fault and adds nothing.
    if (!library.markRead(full)) {
        return;
    }
    try {
        std::string text =
            FileReader::readWhole(full, [&](const std::string& cause) { throw ClipError(name, 0, cause); });
        std::vector<fs::path> stack{full};
        FileReader reader(library, name, full.parent_path(), stack);
        reader.read(text);
        // Runs inside the try block, so a fault it throws rolls back this read as a fault in the
        // text does.
        library.check();
    } catch (...) {
        // Catches more than ClipError, so running out of memory halfway also leads to a rollback.
        // The bare throw keeps the error's own type for the caller.
        library.rollback();
        throw;
    }
}

// Reads text already in memory. `name` is used in messages and, joined to the root, as the text's
// place: as "ui/main.clip" it finds its includes in ui/. No such file has to exist, and the text
// is not given to markRead, so the same name can be read again.
void ClipReader::readText(Library& library, std::string_view text, const std::string& name, const fs::path& contentRoot)
{
    fs::path root = canonicalRoot(contentRoot);
    library.setContentRoot(root);
    fs::path full = (root / name).lexically_normal();
    std::vector<fs::path> stack{full};
    FileReader reader(library, name, full.parent_path(), stack);
    try {
        reader.read(text);
        library.check();
    } catch (...) {
        library.rollback();
        throw;
    }
}

} // namespace runtime::clip
