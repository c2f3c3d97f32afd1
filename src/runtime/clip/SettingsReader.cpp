/*
 * Turns the tokens of a .clip line into settings: Props for children and their keys, TextDef for
 * text and ShapeDef for shapes. LineValues parses the values and throws a ClipError for a bad one,
 * so a value is stored only once it has been read. The text and shape readers return false for a
 * key or word that is not theirs, which leaves it to the caller; setting() uses this to try the
 * text settings first and ends in an error for an unknown key. When a setting is repeated, the
 * later one wins.
 */
#include "runtime/clip/SettingsReader.h"

#include <fmt/format.h>

#include <array>

namespace runtime::clip {

// Reads the one setting at tokens[i] and leaves `i` on the last token it used: for "at 10,20" that
// is the point, otherwise `i` does not move. The target limits some keys: mask and grid are
// refused on a key, do is taken only there, and ease only on a key or a pose part. A refused key
// is reported as an unknown setting.
void SettingsReader::setting(
    const LineValues& at, Props& props, const std::vector<Token>& tokens, std::size_t& i, Target target, TextDef* text)
{
    const Token& token = tokens[i];
    if (LineValues::isWord(token, "at")) {
        auto point = at.pointAfter(i);
        props.set(Props::X, point[0]);
        props.set(Props::Y, point[1]);
        return;
    }
    if (LineValues::isWord(token, "mirror")) {
        props.mirror = true;
        return;
    }
    if (token.kind != Token::Kind::Setting) {
        at.unexpected(token);
    }
    const std::string& key = token.key;
    const std::string& value = token.text;
    // Comes before the general keys because both know "color": on a text, color=#ff0000 is the
    // colour of the letters, while a list of numbers falls through to the colour change below.
    if (text != nullptr && textSetting(at, *text, token)) {
        return;
    }
    if (key == "x") {
        props.set(Props::X, at.number(value));
    } else if (key == "y") {
        props.set(Props::Y, at.number(value));
    } else if (key == "scale") {
        auto scale = at.numberList(value);
        if (scale.size() != 1 && scale.size() != 2) {
            at.fail("scale is S or SX,SY");
        }
        props.set(Props::ScaleX, scale[0]);
        // With one number, front and back are the same: scale=2 sets both axes to 2, and scale=2,3
        // sets 2 and 3.
        props.set(Props::ScaleY, scale.back());
    } else if (key == "sx") {
        props.set(Props::ScaleX, at.number(value));
    } else if (key == "sy") {
        props.set(Props::ScaleY, at.number(value));
    } else if (key == "rot") {
        props.set(Props::Rotation, at.number(value));
    } else if (key == "pivot") {
        auto point = at.numbers(value, 2);
        props.set(Props::PivotX, point[0]);
        props.set(Props::PivotY, point[1]);
    } else if (key == "alpha") {
        props.set(Props::Alpha, at.number(value, 0, 1));
    } else if (key == "tint") {
        tint(at, props, value);
    } else if (key == "color") {
        // Eight numbers, four multipliers and then four offsets. The loop relies on these standing
        // side by side in Props::Number in that order.
        auto list = at.numbers(value, Props::AlphaOffset - Props::RedMultiplier + 1);
        for (std::size_t c = 0; c < list.size(); ++c) {
            props.set(static_cast<Props::Number>(Props::RedMultiplier + c), list[c]);
        }
    } else if (key == "visible") {
        props.visible = at.flag(value);
    } else if (key == "mirror") {
        props.mirror = at.flag(value);
    } else if (key == "blend") {
        props.blend = at.blendMode(value);
    } else if (key == "filter") {
        props.filters = at.filters(value);
    } else if (key == "mask" && target != Target::Key) {
        props.mask = value;
    } else if (key == "grid" && target != Target::Key) {
        props.grid = at.grid(value);
    } else if (key == "frame") {
        FrameRef frame;
        // frame=12 is a number and frame=open a label, so a label that looks numeric cannot be
        // named here.
        if (LineValues::looksNumeric(value)) {
            frame.number = at.frameNumber(value);
        } else {
            frame.label = value;
        }
        props.frame = frame;
    } else if (key == "do" && target == Target::Key) {
        props.symbol = value;
    } else if (key == "play") {
        props.play = at.playMode(value);
    } else if (key == "ease" && (target == Target::Key || target == Target::PosePart)) {
        props.ease = at.easing(value);
    } else {
        at.fail(fmt::format("unknown setting '{}'", key));
    }
}

// Mixes the colour in by AMOUNT, written as multipliers and offsets. For #ff8000,0.25 the
// multipliers are 0.75 and the offsets 63.75, 32 and 0, so a red of 255 stays 255 and a blue of
// 200 becomes 150. An amount of 0 changes nothing, yet the numbers still count as named.
void SettingsReader::tint(const LineValues& at, Props& props, const std::string& value)
{
    auto comma = value.find(',');
    if (comma == std::string::npos) {
        at.fail("tint is #rrggbb,AMOUNT");
    }
    std::uint32_t rgb = at.colour(value.substr(0, comma)) & 0xFFFFFFU;
    double amount = at.number(value.substr(comma + 1), 0, 1);
    const std::array<std::uint32_t, 3> channels{(rgb >> 16U) & 0xFFU, (rgb >> 8U) & 0xFFU, rgb & 0xFFU};
    for (std::size_t c = 0; c < channels.size(); ++c) {
        props.set(static_cast<Props::Number>(Props::RedMultiplier + c), 1 - amount);
        props.set(static_cast<Props::Number>(Props::RedOffset + c), channels[c] * amount);
    }
    // Alpha is left as it is but still set, so a tint replaces all eight numbers of an earlier
    // color setting.
    props.set(Props::AlphaMultiplier, 1);
    props.set(Props::AlphaOffset, 0);
}

// Takes the bare words of a text. The last of static, dynamic and input wins; the other words only
// switch something on. An unknown word returns false and leaves the text untouched.
bool SettingsReader::textFlag(TextDef& text, const std::string& word)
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

// Returns false only for a key it does not know, or a color without '#'. A known key with a bad
// value fails here, so it is never tried as a general setting.
bool SettingsReader::textSetting(const LineValues& at, TextDef& text, const Token& token)
{
    const std::string& key = token.key;
    const std::string& value = token.text;
    if (key == "font") {
        text.font = value;
    } else if (key == "size") {
        text.size = at.number(value, 1, 1000);
    } else if (key == "color" && !value.empty() && value[0] == '#') {
        // The empty test guards value[0]. The mask keeps the low 24 bits, red, green and blue.
        text.color = at.colour(value) & 0xFFFFFFU;
    } else if (key == "align") {
        if (value == "left") {
            text.align = TextDef::Align::Left;
        } else if (value == "center") {
            text.align = TextDef::Align::Center;
        } else if (value == "right") {
            text.align = TextDef::Align::Right;
        } else {
            at.fail(fmt::format("unknown align '{}' (left, center, right)", value));
        }
    } else if (key == "leading") {
        text.leading = at.number(value);
    } else if (key == "autosize") {
        if (value == "left") {
            text.autoSize = TextDef::AutoSize::Left;
        } else if (value == "center") {
            text.autoSize = TextDef::AutoSize::Center;
        } else if (value == "right") {
            text.autoSize = TextDef::AutoSize::Right;
        } else {
            at.fail(fmt::format("unknown autosize '{}' (left, center, right)", value));
        }
    } else if (key == "maxchars") {
        // The upper bound keeps the number within an int; the cast drops any fraction, so 10.7
        // becomes 10.
        text.maxChars = static_cast<int>(at.number(value, 0, LineValues::kMaxFrames));
    } else if (key == "restrict") {
        text.restrict = value;
    } else if (key == "lang") {
        if (!LineValues::isLanguageTag(value)) {
            at.fail(fmt::format("'{}' is not a language tag", value));
        }
        text.language = value;
    } else {
        return false;
    }
    return true;
}

// A shape has one form, so a later rect, round or circle replaces the earlier one. Fill and line
// are independent of it and may come before or after.
bool SettingsReader::shapeSetting(const LineValues& at, ShapeDef& shape, const Token& token)
{
    const std::string& key = token.key;
    const std::string& value = token.text;
    if (key == "rect" || key == "round") {
        auto list = at.numbers(value, key == "rect" ? 4 : 5);
        shape.form = key == "rect" ? ShapeDef::Form::Rect : ShapeDef::Form::Round;
        shape.x = list[0];
        shape.y = list[1];
        shape.width = list[2];
        shape.height = list[3];
        // A rect resets the radius, or the corners of an earlier round would remain.
        shape.radius = key == "round" ? list[4] : 0;
    } else if (key == "circle") {
        auto list = at.numbers(value, 3);
        shape.form = ShapeDef::Form::Circle;
        shape.x = list[0];
        shape.y = list[1];
        shape.radius = list[2];
    } else if (key == "fill") {
        shape.filled = true;
        shape.fill = at.colour(value);
    } else if (key == "line") {
        auto comma = value.find(',');
        shape.stroked = true;
        // Without a comma, find() gives npos and substr() takes the whole value as the colour; the
        // line width then keeps the value it had.
        shape.line = at.colour(value.substr(0, comma));
        if (comma != std::string::npos) {
            shape.lineWidth = at.number(value.substr(comma + 1), 0, 1000);
        }
    } else {
        return false;
    }
    return true;
}

} // namespace runtime::clip
