#include "runtime/clip/ClipReader.h"

#include "runtime/clip/ClipError.h"
#include "runtime/clip/Lexer.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/Values.h"
#include "runtime/io/Paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace runtime::clip {

namespace fs = std::filesystem;

namespace {

// Longer than any timeline we author; it keeps hostile numbers from turning into huge loops.
constexpr int kMaxFrames = 1000000;
// A file larger than this is no hand-written clip file.
constexpr std::uintmax_t kMaxFileBytes = 64U * 1024U * 1024U;

// What a line's settings may describe.
enum class Target { Child, Text, Shape, Key, PosePart };

class FileReader {
public:
    FileReader(Library& library, std::string display, fs::path folder, std::vector<fs::path>& stack)
        : library_(library)
        , file_(std::move(display))
        , folder_(std::move(folder))
        , stack_(stack)
    {
    }

    void read(std::string_view text)
    {
        for (const Line& line : Lexer::read(text, file_)) {
            statement(line);
        }
    }

private:
    [[noreturn]] void fail(const Line& line, const std::string& cause) const { throw ClipError(file_, line.number, cause); }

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

    void include(const Line& line)
    {
        noChildren(line);
        if (line.tokens.size() != 2 || line.tokens[1].kind != Token::Kind::Text) {
            fail(line, "include takes one quoted path");
        }
        fs::path target = resolve(line, line.tokens[1].text);
        readInclude(line, target);
    }

    void bitmap(const Line& line)
    {
        noChildren(line);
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
                symbol->scale = positive(line, token);
            } else {
                unexpected(line, token);
            }
        }
        if (!haveFile) {
            fail(line, "bitmap needs a quoted file");
        }
        library_.add(std::move(symbol));
    }

    void soundSymbol(const Line& line)
    {
        noChildren(line);
        auto symbol = newSymbol(line, Symbol::Kind::Sound);
        bool haveFile = false;
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Text && !haveFile) {
                // The content build makes the .mp3 from a score or an effect recipe of the same name.
                symbol->path = existingFile(line, token.text, {".abc", ".sfx"}, true).string();
                haveFile = true;
            } else if (token.kind == Token::Kind::Setting && token.key == "volume") {
                symbol->volume = number(line, token.text, 0, 1);
            } else {
                unexpected(line, token);
            }
        }
        if (!haveFile) {
            fail(line, "sound needs a quoted file");
        }
        library_.add(std::move(symbol));
    }

    void sprite(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Sprite);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (isWord(token, "class")) {
                symbol->hasClass = true;
            } else {
                unexpected(line, token);
            }
        }
        for (const Line& child : line.children) {
            if (!containerStatement(*symbol, symbol->children, child, false)) {
                fail(child, fmt::format("unknown statement '{}' in a sprite", child.keyword()));
            }
        }
        finishTimeline(*symbol, line);
        library_.add(std::move(symbol));
    }

    void clip(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Clip);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (isWord(token, "class")) {
                symbol->hasClass = true;
            } else if (isWord(token, "frames") || isWord(token, "fps")) {
                if (i + 1 >= line.tokens.size() || line.tokens[i + 1].kind != Token::Kind::Word) {
                    fail(line, fmt::format("{} needs a number", token.text));
                }
                clipSetting(line, *symbol, token.text, line.tokens[++i].text);
            } else if (token.kind == Token::Kind::Setting &&
                (token.key == "frames" || token.key == "fps" || token.key == "rig")) {
                clipSetting(line, *symbol, token.key, token.text);
            } else {
                unexpected(line, token);
            }
        }
        for (const Line& child : line.children) {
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

    void clipSetting(const Line& line, Symbol& symbol, const std::string& key, const std::string& value)
    {
        if (key == "frames") {
            symbol.declaredFrames = frameNumber(line, value);
        } else if (key == "fps") {
            symbol.fps = number(line, value, 0, 1000);
        } else {
            symbol.rig = value;
        }
    }

    void button(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Button);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            unexpected(line, line.tokens[i]);
        }
        static constexpr std::array<std::string_view, Symbol::StateCount> kStates{"up", "over", "down", "hit"};
        for (const Line& stateLine : line.children) {
            auto it = std::find(kStates.begin(), kStates.end(), stateLine.keyword());
            if (it == kStates.end()) {
                fail(stateLine, fmt::format("unknown button state '{}' (up, over, down, hit)", stateLine.keyword()));
            }
            if (stateLine.tokens.size() > 1) {
                unexpected(stateLine, stateLine.tokens[1]);
            }
            auto state = static_cast<std::size_t>(it - kStates.begin());
            if (symbol->hasState[state]) {
                fail(stateLine, fmt::format("a second '{}' state", stateLine.keyword()));
            }
            symbol->hasState[state] = true;
            for (const Line& child : stateLine.children) {
                if (!containerStatement(*symbol, symbol->states[state], child, false)) {
                    fail(child, fmt::format("unknown statement '{}' in a button state", child.keyword()));
                }
            }
        }
        for (auto& children : symbol->states) {
            for (ChildDef& child : children) {
                checkSpan(child, 1);
            }
        }
        library_.add(std::move(symbol));
    }

    void rig(const Line& line)
    {
        auto symbol = newSymbol(line, Symbol::Kind::Rig);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            unexpected(line, line.tokens[i]);
        }
        for (const Line& partLine : line.children) {
            if (partLine.keyword() != "part") {
                fail(partLine, fmt::format("unknown statement '{}' in a rig", partLine.keyword()));
            }
            noChildren(partLine);
            symbol->parts.push_back(part(partLine, *symbol));
        }
        library_.add(std::move(symbol));
    }

    RigPart part(const Line& line, const Symbol& rigSymbol)
    {
        RigPart part;
        part.line = line.number;
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, "part needs a name");
        }
        part.name = line.tokens[1].text;
        for (const RigPart& other : rigSymbol.parts) {
            if (other.name == part.name) {
                fail(line, fmt::format("a second part named '{}'", part.name));
            }
        }
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Text) {
                auto [file, id] = splitArt(token.text);
                part.artFiles.push_back(existingFile(line, file, {}).string());
                part.artIds.push_back(id);
            } else if (isWord(token, "at")) {
                auto point = pointAfter(line, i);
                part.x = point[0];
                part.y = point[1];
            } else if (token.kind == Token::Kind::Setting && token.key == "pivot") {
                auto point = numbers(line, token.text, 2);
                part.pivotX = point[0];
                part.pivotY = point[1];
            } else if (token.kind == Token::Kind::Setting && token.key == "parent") {
                part.parent = token.text;
                auto known = std::find_if(rigSymbol.parts.begin(), rigSymbol.parts.end(),
                    [&](const RigPart& other) { return other.name == part.parent; });
                if (known == rigSymbol.parts.end()) {
                    fail(line, fmt::format("parent part '{}' is not named before", part.parent));
                }
            } else {
                unexpected(line, token);
            }
        }
        if (part.artFiles.empty()) {
            fail(line, "a part needs art");
        }
        return part;
    }

    // ---- children ----

    // A child line, or a layer of them. Returns false for a keyword that is none of them.
    bool containerStatement(Symbol& symbol, std::vector<ChildDef>& into, const Line& line, bool fixed)
    {
        const std::string& word = line.keyword();
        if (word == "layer") {
            if (&into != &symbol.children) {
                fail(line, "a layer belongs in a sprite or a clip");
            }
            bool layerFixed = false;
            for (std::size_t i = 1; i < line.tokens.size(); ++i) {
                const Token& token = line.tokens[i];
                if (i == 1 && token.kind == Token::Kind::Word && token.text != "fixed") {
                    continue; // its name
                }
                if (isWord(token, "fixed")) {
                    layerFixed = true;
                } else {
                    unexpected(line, token);
                }
            }
            if (inLayer_) {
                fail(line, "a layer inside a layer");
            }
            inLayer_ = true;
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
            noChildren(keyLine);
            child.keys.push_back(key(keyLine, child.kind == ChildDef::Kind::Text ? Target::Text : Target::Key));
        }
        std::stable_sort(child.keys.begin(), child.keys.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
        for (std::size_t i = 1; i < child.keys.size(); ++i) {
            if (child.keys[i].frame == child.keys[i - 1].frame) {
                throw ClipError(file_, child.keys[i].line, fmt::format("a second key on frame {}", child.keys[i].frame));
            }
        }
        if (!child.name.empty()) {
            for (const ChildDef& other : into) {
                if (other.name == child.name && spansMeet(other.span, child.span)) {
                    fail(line, fmt::format("a second child named '{}' on the same frames", child.name));
                }
            }
        }
        into.push_back(std::move(child));
        return true;
    }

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
            child.name = tokens[1].text;
            i = 2;
        } else {
            target = Target::Shape;
        }
        bool haveSpan = false;
        bool haveBox = false;
        bool haveText = false;
        bool haveForm = false;
        for (; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            if (isWord(token, "as") && child.kind != ChildDef::Kind::Text) {
                if (i + 1 >= tokens.size() || tokens[i + 1].kind != Token::Kind::Word) {
                    fail(line, "as needs a name");
                }
                child.name = tokens[++i].text;
            } else if (target == Target::Text && token.kind == Token::Kind::Word && textFlag(child.text, token.text)) {
            } else if (target == Target::Text && token.kind == Token::Kind::Word && !haveBox && looksNumeric(token.text)) {
                auto box = numbers(line, token.text, 4);
                child.text.box = {box[0], box[1], box[2], box[3]};
                haveBox = true;
            } else if (target == Target::Text && token.kind == Token::Kind::Text && !haveText) {
                child.text.text = token.text;
                haveText = true;
            } else if (target != Target::Text && token.kind == Token::Kind::Word && !haveSpan && looksNumeric(token.text)) {
                child.span = span(line, token.text);
                haveSpan = true;
            } else if (target == Target::Shape && token.kind == Token::Kind::Setting && shapeSetting(line, child.shape, token)) {
                haveForm = haveForm || token.key == "rect" || token.key == "circle" || token.key == "round";
            } else {
                setting(line, child.props, tokens, i, target, &child.text);
            }
        }
        if (target == Target::Text && !haveBox) {
            fail(line, "text needs its box x,y,w,h");
        }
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

    Key key(const Line& line, Target target)
    {
        Key key;
        key.line = line.number;
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, "key needs a frame");
        }
        key.frame = frameNumber(line, line.tokens[1].text);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            setting(line, key.props, line.tokens, i, target == Target::Text ? Target::Key : target, nullptr);
        }
        return key;
    }

    // One setting of a child or a key; `i` may move past a word that takes the next token.
    void setting(const Line& line, Props& props, const std::vector<Token>& tokens, std::size_t& i, Target target,
        TextDef* text)
    {
        const Token& token = tokens[i];
        if (isWord(token, "at")) {
            auto point = pointAfter(line, i);
            props.set(Props::X, point[0]);
            props.set(Props::Y, point[1]);
            return;
        }
        if (isWord(token, "mirror")) {
            props.mirror = true;
            return;
        }
        if (token.kind != Token::Kind::Setting) {
            unexpected(line, token);
        }
        const std::string& key = token.key;
        const std::string& value = token.text;
        if (text != nullptr && textSetting(line, *text, token)) {
            return;
        }
        if (key == "x") {
            props.set(Props::X, number(line, value));
        } else if (key == "y") {
            props.set(Props::Y, number(line, value));
        } else if (key == "scale") {
            auto scale = numberList(line, value);
            if (scale.size() != 1 && scale.size() != 2) {
                fail(line, "scale is S or SX,SY");
            }
            props.set(Props::ScaleX, scale[0]);
            props.set(Props::ScaleY, scale.back());
        } else if (key == "sx") {
            props.set(Props::ScaleX, number(line, value));
        } else if (key == "sy") {
            props.set(Props::ScaleY, number(line, value));
        } else if (key == "rot") {
            props.set(Props::Rotation, number(line, value));
        } else if (key == "pivot") {
            auto point = numbers(line, value, 2);
            props.set(Props::PivotX, point[0]);
            props.set(Props::PivotY, point[1]);
        } else if (key == "alpha") {
            props.set(Props::Alpha, number(line, value, 0, 1));
        } else if (key == "tint") {
            tint(line, props, value);
        } else if (key == "color") {
            auto list = numbers(line, value, Props::AlphaOffset - Props::RedMultiplier + 1);
            for (std::size_t c = 0; c < list.size(); ++c) {
                props.set(static_cast<Props::Number>(Props::RedMultiplier + c), list[c]);
            }
        } else if (key == "visible") {
            props.visible = flag(line, value);
        } else if (key == "mirror") {
            props.mirror = flag(line, value);
        } else if (key == "blend") {
            props.blend = blendMode(line, value);
        } else if (key == "filter") {
            props.filters = filters(line, value);
        } else if (key == "mask" && target != Target::Key) {
            props.mask = value;
        } else if (key == "grid" && target != Target::Key) {
            auto grid = numbers(line, value, 4);
            props.grid = geom::Rectangle{grid[0], grid[1], grid[2] - grid[0], grid[3] - grid[1]};
        } else if (key == "frame") {
            FrameRef frame;
            if (looksNumeric(value)) {
                frame.number = frameNumber(line, value);
            } else {
                frame.label = value;
            }
            props.frame = frame;
        } else if (key == "do" && target == Target::Key) {
            props.symbol = value;
        } else if (key == "play") {
            props.play = playMode(line, value);
        } else if (key == "ease" && (target == Target::Key || target == Target::PosePart)) {
            props.ease = easing(line, value);
        } else {
            fail(line, fmt::format("unknown setting '{}'", key));
        }
    }

    void tint(const Line& line, Props& props, const std::string& value)
    {
        auto comma = value.find(',');
        if (comma == std::string::npos) {
            fail(line, "tint is #rrggbb,AMOUNT");
        }
        std::uint32_t rgb = colour(line, value.substr(0, comma)) & 0xFFFFFFU;
        double amount = number(line, value.substr(comma + 1), 0, 1);
        const std::array<std::uint32_t, 3> channels{(rgb >> 16U) & 0xFFU, (rgb >> 8U) & 0xFFU, rgb & 0xFFU};
        for (std::size_t c = 0; c < channels.size(); ++c) {
            props.set(static_cast<Props::Number>(Props::RedMultiplier + c), 1 - amount);
            props.set(static_cast<Props::Number>(Props::RedOffset + c), channels[c] * amount);
        }
        props.set(Props::AlphaMultiplier, 1);
        props.set(Props::AlphaOffset, 0);
    }

    bool textFlag(TextDef& text, const std::string& word)
    {
        if (word == "static") {
            text.type = TextDef::Type::Static;
        } else if (word == "dynamic") {
            text.type = TextDef::Type::Dynamic;
        } else if (word == "input") {
            text.type = TextDef::Type::Input;
        } else if (word == "bold") {
            text.bold = true;
        } else if (word == "italic") {
            text.italic = true;
        } else if (word == "wrap") {
            text.wrap = true;
        } else if (word == "multiline") {
            text.multiline = true;
        } else if (word == "selectable") {
            text.selectable = true;
        } else if (word == "html") {
            text.html = true;
        } else {
            return false;
        }
        return true;
    }

    bool textSetting(const Line& line, TextDef& text, const Token& token)
    {
        const std::string& key = token.key;
        const std::string& value = token.text;
        if (key == "font") {
            text.font = value;
        } else if (key == "size") {
            text.size = number(line, value, 1, 1000);
        } else if (key == "color" && !value.empty() && value[0] == '#') {
            text.color = colour(line, value) & 0xFFFFFFU;
        } else if (key == "align") {
            if (value == "left") {
                text.align = TextDef::Align::Left;
            } else if (value == "center") {
                text.align = TextDef::Align::Center;
            } else if (value == "right") {
                text.align = TextDef::Align::Right;
            } else {
                fail(line, fmt::format("unknown align '{}' (left, center, right)", value));
            }
        } else if (key == "leading") {
            text.leading = number(line, value);
        } else if (key == "autosize") {
            if (value == "left") {
                text.autoSize = TextDef::AutoSize::Left;
            } else if (value == "center") {
                text.autoSize = TextDef::AutoSize::Center;
            } else if (value == "right") {
                text.autoSize = TextDef::AutoSize::Right;
            } else {
                fail(line, fmt::format("unknown autosize '{}' (left, center, right)", value));
            }
        } else if (key == "maxchars") {
            text.maxChars = static_cast<int>(number(line, value, 0, kMaxFrames));
        } else if (key == "restrict") {
            text.restrict = value;
        } else {
            return false;
        }
        return true;
    }

    bool shapeSetting(const Line& line, ShapeDef& shape, const Token& token)
    {
        const std::string& key = token.key;
        const std::string& value = token.text;
        if (key == "rect" || key == "round") {
            auto list = numbers(line, value, key == "rect" ? 4 : 5);
            shape.form = key == "rect" ? ShapeDef::Form::Rect : ShapeDef::Form::Round;
            shape.x = list[0];
            shape.y = list[1];
            shape.width = list[2];
            shape.height = list[3];
            shape.radius = key == "round" ? list[4] : 0;
        } else if (key == "circle") {
            auto list = numbers(line, value, 3);
            shape.form = ShapeDef::Form::Circle;
            shape.x = list[0];
            shape.y = list[1];
            shape.radius = list[2];
        } else if (key == "fill") {
            shape.filled = true;
            shape.fill = colour(line, value);
        } else if (key == "line") {
            auto comma = value.find(',');
            shape.stroked = true;
            shape.line = colour(line, value.substr(0, comma));
            if (comma != std::string::npos) {
                shape.lineWidth = number(line, value.substr(comma + 1), 0, 1000);
            }
        } else {
            return false;
        }
        return true;
    }

    // ---- timelines ----

    bool timelineStatement(Symbol& symbol, const Line& line)
    {
        const std::string& word = line.keyword();
        const auto& tokens = line.tokens;
        if (word == "label") {
            noChildren(line);
            if (tokens.size() != 3 || tokens[2].kind != Token::Kind::Word) {
                fail(line, "label is: label FRAME NAME");
            }
            symbol.labels.push_back({frameNumber(line, tokens[1].text), tokens[2].text});
        } else if (word == "stop" || word == "event" || word == "sound" || word == "music") {
            action(symbol, line);
        } else if (word == "frames") {
            noChildren(line);
            if (tokens.size() != 2) {
                fail(line, "frames is: frames N");
            }
            symbol.declaredFrames = frameNumber(line, tokens[1].text);
        } else if (word == "camera") {
            camera(symbol, line);
        } else if (word == "pose") {
            pose(symbol, line);
        } else {
            return false;
        }
        return true;
    }

    void action(Symbol& symbol, const Line& line)
    {
        noChildren(line);
        const auto& tokens = line.tokens;
        const std::string& word = line.keyword();
        FrameAction action;
        action.line = line.number;
        if (tokens.size() < 2 || tokens[1].kind != Token::Kind::Word) {
            fail(line, fmt::format("{} needs a frame", word));
        }
        action.frame = frameNumber(line, tokens[1].text);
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
                action.volume = number(line, token.text, 0, 1);
            } else if (action.kind == FrameAction::Kind::Sound && token.kind == Token::Kind::Setting && token.key == "loops") {
                action.loops = static_cast<int>(number(line, token.text, 0, kMaxFrames));
            } else {
                unexpected(line, token);
            }
        }
        symbol.actions.push_back(std::move(action));
    }

    void camera(Symbol& symbol, const Line& line)
    {
        if (symbol.hasCamera) {
            fail(line, "a second camera");
        }
        symbol.hasCamera = true;
        for (std::size_t i = 1; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind == Token::Kind::Setting && token.key == "view") {
                auto size = sizeValue(token.text);
                if (!size) {
                    fail(line, "view is WxH");
                }
                symbol.viewWidth = size->first;
                symbol.viewHeight = size->second;
            } else {
                unexpected(line, token);
            }
        }
        for (const Line& keyLine : line.children) {
            if (keyLine.keyword() != "key") {
                fail(keyLine, fmt::format("unknown statement '{}' in a camera (only key)", keyLine.keyword()));
            }
            noChildren(keyLine);
            symbol.camera.push_back(cameraKey(keyLine));
        }
        std::stable_sort(symbol.camera.begin(), symbol.camera.end(),
            [](const CameraKey& a, const CameraKey& b) { return a.frame < b.frame; });
        for (std::size_t i = 1; i < symbol.camera.size(); ++i) {
            if (symbol.camera[i].frame == symbol.camera[i - 1].frame) {
                throw ClipError(file_, symbol.camera[i].line, "a second camera key on one frame");
            }
        }
    }

    CameraKey cameraKey(const Line& line)
    {
        CameraKey key;
        key.line = line.number;
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, "key needs a frame");
        }
        key.frame = frameNumber(line, line.tokens[1].text);
        for (std::size_t i = 2; i < line.tokens.size(); ++i) {
            const Token& token = line.tokens[i];
            if (token.kind != Token::Kind::Setting) {
                unexpected(line, token);
            }
            if (token.key == "center") {
                auto point = numbers(line, token.text, 2);
                key.numbers[CameraKey::CenterX] = point[0];
                key.numbers[CameraKey::CenterY] = point[1];
                key.named[CameraKey::CenterX] = key.named[CameraKey::CenterY] = true;
            } else if (token.key == "zoom") {
                key.numbers[CameraKey::Zoom] = number(line, token.text, 0.001, 1000);
                key.named[CameraKey::Zoom] = true;
            } else if (token.key == "rot") {
                key.numbers[CameraKey::Rotation] = number(line, token.text);
                key.named[CameraKey::Rotation] = true;
            } else if (token.key == "shake") {
                auto shake = numbers(line, token.text, 2);
                key.shakeAmplitude = shake[0];
                key.shakeFrames = frameNumber(line, token.text.substr(token.text.find(',') + 1));
            } else if (token.key == "ease") {
                key.ease = easing(line, token.text);
            } else {
                fail(line, fmt::format("unknown setting '{}'", token.key));
            }
        }
        return key;
    }

    void pose(Symbol& symbol, const Line& line)
    {
        noChildren(line);
        const auto& tokens = line.tokens;
        Pose pose;
        pose.line = line.number;
        if (tokens.size() < 2 || tokens[1].kind != Token::Kind::Word) {
            fail(line, "pose needs a frame");
        }
        pose.frame = frameNumber(line, tokens[1].text);
        if (tokens.size() >= 3 && isWord(tokens[2], "=")) {
            if (tokens.size() != 4 || tokens[3].kind != Token::Kind::Word) {
                fail(line, "a repeated pose is: pose N = M");
            }
            pose.repeats = frameNumber(line, tokens[3].text);
        } else {
            Props* current = nullptr;
            for (std::size_t i = 2; i < tokens.size(); ++i) {
                const Token& token = tokens[i];
                if (token.kind == Token::Kind::Word && token.text != "at" && token.text != "mirror") {
                    pose.parts.emplace_back(token.text, Props{});
                    current = &pose.parts.back().second;
                } else if (token.kind == Token::Kind::Setting && token.key == "ease") {
                    pose.ease = easing(line, token.text);
                } else if (token.kind == Token::Kind::Setting && looksNumeric(token.text) &&
                    std::all_of(token.text.begin(), token.text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                    !isPropName(token.key)) {
                    // `eyes=2`: the part's second art.
                    Props props;
                    props.artFrame = frameNumber(line, token.text);
                    pose.parts.emplace_back(token.key, props);
                    current = nullptr;
                } else if (current == nullptr) {
                    fail(line, "a pose setting needs a part name before it");
                } else {
                    setting(line, *current, tokens, i, Target::PosePart, nullptr);
                }
            }
        }
        auto same = std::find_if(symbol.poses.begin(), symbol.poses.end(), [&](const Pose& p) { return p.frame == pose.frame; });
        if (same != symbol.poses.end()) {
            fail(line, fmt::format("a second pose on frame {}", pose.frame));
        }
        symbol.poses.push_back(std::move(pose));
    }

    static bool isPropName(const std::string& key)
    {
        static constexpr std::array<std::string_view, 8> kNames{"x", "y", "sx", "sy", "rot", "alpha", "scale", "frame"};
        return std::find(kNames.begin(), kNames.end(), key) != kNames.end();
    }

    // Settles the clip's length and checks that keys and timeline lines lie inside it.
    void finishTimeline(Symbol& symbol, const Line& line)
    {
        int last = 1;
        for (const ChildDef& child : symbol.children) {
            last = std::max({last, child.span.from, child.span.to});
            for (const Key& key : child.keys) {
                last = std::max(last, key.frame);
            }
        }
        for (const FrameLabel& label : symbol.labels) {
            last = std::max(last, label.frame);
        }
        for (const FrameAction& action : symbol.actions) {
            last = std::max(last, action.frame);
        }
        for (const CameraKey& key : symbol.camera) {
            last = std::max(last, key.frame);
        }
        for (const Pose& pose : symbol.poses) {
            last = std::max(last, pose.frame);
        }
        if (symbol.kind == Symbol::Kind::Sprite) {
            if (last > 1) {
                fail(line, "a sprite has one frame: use a clip for frames and keys");
            }
        }
        if (symbol.declaredFrames > 0) {
            if (last > symbol.declaredFrames) {
                fail(line, fmt::format("something on frame {} of a clip of {} frames", last, symbol.declaredFrames));
            }
            last = symbol.declaredFrames;
        }
        symbol.totalFrames = last;
        for (ChildDef& child : symbol.children) {
            checkSpan(child, last);
        }
        auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
        std::stable_sort(symbol.labels.begin(), symbol.labels.end(), byFrame);
        std::stable_sort(symbol.actions.begin(), symbol.actions.end(), byFrame);
        std::stable_sort(symbol.poses.begin(), symbol.poses.end(), byFrame);
        for (const Pose& pose : symbol.poses) {
            if (pose.repeats > 0 &&
                std::none_of(symbol.poses.begin(), symbol.poses.end(), [&](const Pose& p) { return p.frame == pose.repeats && p.repeats == 0; })) {
                throw ClipError(file_, pose.line, fmt::format("no pose on frame {} to repeat", pose.repeats));
            }
        }
    }

    void checkSpan(const ChildDef& child, int total)
    {
        int to = child.span.to == 0 ? total : child.span.to;
        if (child.span.from > total) {
            throw ClipError(file_, child.line, fmt::format("the span starts after the clip's last frame {}", total));
        }
        for (const Key& key : child.keys) {
            if (key.frame < child.span.from || key.frame > to) {
                throw ClipError(file_, key.line, fmt::format("key {} is outside its child's span {}-{}", key.frame, child.span.from, to));
            }
        }
    }

    static bool spansMeet(const Span& a, const Span& b)
    {
        int aTo = a.to == 0 ? kMaxFrames : a.to;
        int bTo = b.to == 0 ? kMaxFrames : b.to;
        return a.from <= bTo && b.from <= aTo;
    }

    // ---- values ----

    std::shared_ptr<Symbol> newSymbol(const Line& line, Symbol::Kind kind)
    {
        if (line.tokens.size() < 2 || line.tokens[1].kind != Token::Kind::Word) {
            fail(line, fmt::format("{} needs a name", line.keyword()));
        }
        auto symbol = std::make_shared<Symbol>();
        symbol->kind = kind;
        symbol->name = line.tokens[1].text;
        symbol->file = file_;
        symbol->line = line.number;
        if (!validName(symbol->name)) {
            fail(line, fmt::format("'{}' is not a qualified name", symbol->name));
        }
        if (kind != Symbol::Kind::Sprite && kind != Symbol::Kind::Clip && kind != Symbol::Kind::Button &&
            kind != Symbol::Kind::Rig) {
            noChildren(line);
        }
        return symbol;
    }

    static bool validName(const std::string& name)
    {
        return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                c == ':' || c == '$' || c == '-';
        });
    }

    void noChildren(const Line& line) const
    {
        if (!line.children.empty()) {
            fail(line.children.front(), fmt::format("nothing may be indented under '{}'", line.keyword()));
        }
    }

    [[noreturn]] void unexpected(const Line& line, const Token& token) const
    {
        if (token.kind == Token::Kind::Setting) {
            fail(line, fmt::format("unknown setting '{}'", token.key));
        }
        if (token.kind == Token::Kind::Text) {
            fail(line, fmt::format("unexpected text \"{}\"", token.text));
        }
        fail(line, fmt::format("unexpected word '{}'", token.text));
    }

    static bool isWord(const Token& token, std::string_view word)
    {
        return token.kind == Token::Kind::Word && token.text == word;
    }

    double number(const Line& line, std::string_view text, double low = -kMaxNumber, double high = kMaxNumber) const
    {
        auto value = Values::number(text);
        if (!value) {
            fail(line, fmt::format("'{}' is not a number", text));
        }
        if (*value < low || *value > high) {
            fail(line, fmt::format("{} is outside {}..{}", text, low, high));
        }
        return *value;
    }

    double positive(const Line& line, const Token& token) const
    {
        double value = number(line, token.text);
        if (!(value > 0)) {
            fail(line, fmt::format("{} must be above 0", token.key));
        }
        return value;
    }

    std::vector<double> numberList(const Line& line, std::string_view text) const
    {
        auto list = Values::numbers(text);
        if (!list) {
            fail(line, fmt::format("'{}' is not a list of numbers", text));
        }
        return *list;
    }

    std::vector<double> numbers(const Line& line, std::string_view text, std::size_t count) const
    {
        auto list = numberList(line, text);
        if (list.size() != count) {
            fail(line, fmt::format("'{}' needs {} numbers", text, count));
        }
        return list;
    }

    std::array<double, 2> pointAfter(const Line& line, std::size_t& i) const
    {
        if (i + 1 >= line.tokens.size() || line.tokens[i + 1].kind != Token::Kind::Word) {
            fail(line, "at needs X,Y");
        }
        auto point = numbers(line, line.tokens[++i].text, 2);
        return {point[0], point[1]};
    }

    int frameNumber(const Line& line, std::string_view text) const
    {
        auto value = Values::number(text);
        if (!value || *value != static_cast<double>(static_cast<long long>(*value)) || *value < 1 || *value > kMaxFrames) {
            fail(line, fmt::format("'{}' is not a frame (1 to {})", text, kMaxFrames));
        }
        return static_cast<int>(*value);
    }

    Span span(const Line& line, const std::string& text) const
    {
        Span span;
        span.everyFrame = false;
        auto dash = text.find('-', 1);
        if (dash == std::string::npos) {
            span.from = span.to = frameNumber(line, text);
            return span;
        }
        span.from = frameNumber(line, text.substr(0, dash));
        if (dash + 1 < text.size()) {
            span.to = frameNumber(line, text.substr(dash + 1));
            if (span.to < span.from) {
                fail(line, fmt::format("the span {} ends before it starts", text));
            }
        }
        return span;
    }

    std::uint32_t colour(const Line& line, std::string_view text) const
    {
        auto value = Values::colour(text);
        if (!value) {
            fail(line, fmt::format("'{}' is not a colour (#rrggbb or #rrggbbaa)", text));
        }
        return *value;
    }

    bool flag(const Line& line, std::string_view text) const
    {
        if (text == "1" || text == "true") {
            return true;
        }
        if (text == "0" || text == "false") {
            return false;
        }
        fail(line, fmt::format("'{}' is not 0 or 1", text));
    }

    display::BlendMode blendMode(const Line& line, std::string_view text) const
    {
        if (text == "normal") {
            return display::BlendMode::Normal;
        }
        if (text == "layer") {
            return display::BlendMode::Layer;
        }
        if (text == "add") {
            return display::BlendMode::Add;
        }
        if (text == "multiply") {
            return display::BlendMode::Multiply;
        }
        if (text == "screen") {
            return display::BlendMode::Screen;
        }
        fail(line, fmt::format("unknown blend '{}' (normal, layer, add, multiply, screen)", text));
    }

    Easing easing(const Line& line, std::string_view text) const
    {
        auto value = Values::easing(text);
        if (!value) {
            fail(line, fmt::format("unknown ease '{}' (linear, in, out, inOut, back, elastic, bounce, step)", text));
        }
        return *value;
    }

    PlayMode playMode(const Line& line, std::string_view text) const
    {
        if (text == "loop") {
            return PlayMode::Loop;
        }
        if (text == "once") {
            return PlayMode::Once;
        }
        if (text == "stop") {
            return PlayMode::Stop;
        }
        fail(line, fmt::format("unknown play '{}' (loop, once, stop)", text));
    }

    std::vector<FilterDef> filters(const Line& line, std::string_view text) const
    {
        auto list = Values::filters(text);
        if (!list) {
            fail(line, fmt::format("'{}' is not a filter list", text));
        }
        return *list;
    }

    static bool looksNumeric(std::string_view text)
    {
        return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || (text[0] == '-' && text.size() > 1) || text[0] == '.');
    }

    static std::optional<std::pair<double, double>> sizeValue(std::string_view text)
    {
        auto x = text.find('x');
        if (x == std::string_view::npos) {
            return std::nullopt;
        }
        auto w = Values::number(text.substr(0, x));
        auto h = Values::number(text.substr(x + 1));
        if (!w || !h || *w <= 0 || *h <= 0) {
            return std::nullopt;
        }
        return std::make_pair(*w, *h);
    }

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
        if (relative.empty() || relative.find('\0') != std::string::npos) {
            fail(line, "an empty path");
        }
        fs::path given(relative);
        if (given.is_absolute()) {
            fail(line, fmt::format("'{}' is absolute: paths are relative to the file", relative));
        }
        std::error_code error;
        fs::path full = fs::weakly_canonical(folder_ / given, error);
        if (error || !io::Paths::inside(full, library_.contentRoot())) {
            fail(line, fmt::format("'{}' leads out of the content folder", relative));
        }
        return full;
    }

    // A file that must exist; with `alternatives`, the same name with one of those endings also
    // counts (a picture drawn from art, a sound built from a score).
    fs::path existingFile(const Line& line, const std::string& relative, std::initializer_list<const char*> alternatives,
        bool replaceExtension = false) const
    {
        fs::path full = resolve(line, relative);
        std::error_code error;
        if (fs::is_regular_file(full, error)) {
            return full;
        }
        for (const char* ending : alternatives) {
            fs::path other = full;
            if (replaceExtension) {
                other.replace_extension(ending);
            } else {
                other += ending;
            }
            if (fs::is_regular_file(other, error)) {
                return full;
            }
        }
        fail(line, fmt::format("no file '{}'", relative));
    }

    void readInclude(const Line& line, const fs::path& target)
    {
        if (std::find(stack_.begin(), stack_.end(), target) != stack_.end()) {
            fail(line, fmt::format("'{}' includes itself", line.tokens[1].text));
        }
        std::error_code error;
        if (!fs::is_regular_file(target, error)) {
            fail(line, fmt::format("no file '{}'", line.tokens[1].text));
        }
        if (!library_.markRead(target)) {
            return;
        }
        std::string text = readWhole(target, [&](const std::string& cause) { fail(line, cause); });
        stack_.push_back(target);
        FileReader nested(library_, displayName(target, library_.contentRoot()), target.parent_path(), stack_);
        nested.read(text);
        stack_.pop_back();
    }

public:
    static std::string displayName(const fs::path& file, const fs::path& root)
    {
        std::error_code error;
        fs::path relative = fs::relative(file, root, error);
        return error || relative.empty() ? file.filename().generic_string() : relative.generic_string();
    }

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
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in && !in.eof()) {
            onFail(fmt::format("cannot read '{}'", file.filename().generic_string()));
        }
        return text.str();
    }

private:
    static constexpr double kMaxNumber = 1e9;

    Library& library_;
    std::string file_;
    fs::path folder_;
    std::vector<fs::path>& stack_;
    bool inLayer_ = false;
};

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
    if (!library.markRead(full)) {
        return;
    }
    try {
        std::string text =
            FileReader::readWhole(full, [&](const std::string& cause) { throw ClipError(name, 0, cause); });
        std::vector<fs::path> stack{full};
        FileReader reader(library, name, full.parent_path(), stack);
        reader.read(text);
        library.check();
    } catch (...) {
        library.rollback();
        throw;
    }
}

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
