/*
 * Turns the words and settings of one line into checked values. Numbers, colours, easings and
 * filter lists are parsed by Values, which gives an empty result on bad text; the methods here
 * turn that into an error and add the limits on range, count and order. Flags, blend modes and
 * play modes are matched here by exact, case-sensitive words. Errors leave through fail or failAt
 * as a ClipError with the file and a line number, so a caller that gets a value back need not test
 * it again. The static helpers report a misfit in their result instead of throwing.
 */
#include "runtime/clip/LineValues.h"

#include "runtime/clip/ClipError.h"
#include "runtime/clip/Values.h"

#include <algorithm>
#include <fmt/format.h>

namespace runtime::clip {

// Never returns, which is why flag, blendMode and playMode can end on it without a return value.
void LineValues::fail(const std::string& cause) const { throw ClipError(file_, line_.number, cause); }

void LineValues::failAt(const Line& line, const std::string& cause) const
{
    throw ClipError(file_, line.number, cause);
}

void LineValues::noChildren() const
{
    if (!line_.children.empty()) {
        // Blames the first indented line rather than the statement above it, since that is the
        // line to move or remove.
        failAt(line_.children.front(), fmt::format("nothing may be indented under '{}'", line_.keyword()));
    }
}

// For a token that no rule of the statement took. It throws in each case; the kind only picks the
// wording.
void LineValues::unexpected(const Token& token) const
{
    if (token.kind == Token::Kind::Setting) {
        fail(fmt::format("unknown setting '{}'", token.key));
    }
    if (token.kind == Token::Kind::Text) {
        fail(fmt::format("unexpected text \"{}\"", token.text));
    }
    fail(fmt::format("unexpected word '{}'", token.text));
}

bool LineValues::isWord(const Token& token, std::string_view word)
{
    return token.kind == Token::Kind::Word && token.text == word;
}

double LineValues::number(std::string_view text, double low, double high) const
{
    auto value = Values::number(text);
    if (!value) {
        fail(fmt::format("'{}' is not a number", text));
    }
    // Both limits belong to the range, so a value equal to either passes.
    if (*value < low || *value > high) {
        fail(fmt::format("{} is outside {}..{}", text, low, high));
    }
    return *value;
}

double LineValues::positive(const Token& token) const
{
    double value = number(token.text);
    // Written as a negated test so that NaN fails too. The message uses the token's key, so this
    // is meant for settings.
    if (!(value > 0)) {
        fail(fmt::format("{} must be above 0", token.key));
    }
    return value;
}

std::vector<double> LineValues::numberList(std::string_view text) const
{
    auto list = Values::numbers(text);
    if (!list) {
        fail(fmt::format("'{}' is not a list of numbers", text));
    }
    return *list;
}

// The count must match exactly: for 2, both "1" and "1,2,3" are refused.
std::vector<double> LineValues::numbers(std::string_view text, std::size_t count) const
{
    auto list = numberList(text);
    if (list.size() != count) {
        fail(fmt::format("'{}' needs {} numbers", text, count));
    }
    return list;
}

// Expects `i` on the word before the point and leaves it on the point itself. For `at 10,20` with
// `i` on `at`, it returns 10 and 20, and a caller's loop goes on with the token after them.
std::array<double, 2> LineValues::pointAfter(std::size_t& i) const
{
    if (i + 1 >= line_.tokens.size() || line_.tokens[i + 1].kind != Token::Kind::Word) {
        fail("at needs X,Y");
    }
    auto point = numbers(line_.tokens[++i].text, 2);
    return {point[0], point[1]};
}

int LineValues::frameNumber(std::string_view text) const
{
    auto value = Values::number(text);
    // The round trip through an integer refuses fractions: 2.5 becomes 2, which differs. Frames
    // count from 1.
    if (!value || *value != static_cast<double>(static_cast<long long>(*value)) || *value < 1 || *value > kMaxFrames) {
        fail(fmt::format("'{}' is not a frame (1 to {})", text, kMaxFrames));
    }
    return static_cast<int>(*value);
}

Span LineValues::span(const std::string& text) const
{
    Span span;
    span.everyFrame = false;
    // The search skips the first character, so a leading minus is not taken for the dash of a
    // span: "-5" goes whole to frameNumber and is refused there.
    auto dash = text.find('-', 1);
    if (dash == std::string::npos) {
        span.from = span.to = frameNumber(text);
        return span;
    }
    span.from = frameNumber(text.substr(0, dash));
    // "3-7" sets both ends and "4-4" is a span of one frame. With "3-" the end keeps its default,
    // for a span left open; Library reads an end of 0 as the symbol's last frame.
    if (dash + 1 < text.size()) {
        span.to = frameNumber(text.substr(dash + 1));
        if (span.to < span.from) {
            fail(fmt::format("the span {} ends before it starts", text));
        }
    }
    return span;
}

std::uint32_t LineValues::colour(std::string_view text) const
{
    auto value = Values::colour(text);
    if (!value) {
        fail(fmt::format("'{}' is not a colour (#rrggbb or #rrggbbaa)", text));
    }
    return *value;
}

bool LineValues::flag(std::string_view text) const
{
    if (text == "1" || text == "true") {
        return true;
    }
    if (text == "0" || text == "false") {
        return false;
    }
    fail(fmt::format("'{}' is not 0 or 1", text));
}

display::BlendMode LineValues::blendMode(std::string_view text) const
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
    fail(fmt::format("unknown blend '{}' (normal, layer, add, multiply, screen)", text));
}

Easing LineValues::easing(std::string_view text) const
{
    auto value = Values::easing(text);
    if (!value) {
        fail(fmt::format("unknown ease '{}' (linear, in, out, inOut, back, elastic, bounce, step)", text));
    }
    return *value;
}

PlayMode LineValues::playMode(std::string_view text) const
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
    fail(fmt::format("unknown play '{}' (loop, once, stop)", text));
}

std::vector<FilterDef> LineValues::filters(std::string_view text) const
{
    auto list = Values::filters(text);
    if (!list) {
        fail(fmt::format("'{}' is not a filter list", text));
    }
    // Softer or further than this is no picture any more, and the renderer would need vast buffers.
    constexpr double kMaxBlur = 255;
    constexpr double kMaxStrength = 255;
    constexpr double kMaxDistance = 1000;
    // Limits are inclusive, and the first number outside them ends the read, so no filter of a
    // faulty list gets through.
    auto within = [&](const char* what, double value, double low, double high) {
        if (value < low || value > high) {
            fail(fmt::format("a {} of {} is outside {}..{}", what, value, low, high));
        }
    };
    for (const FilterDef& def : *list) {
        // What each position means depends on the kind, so the indices below must follow the order
        // in which Values fills the numbers.
        const auto& n = def.numbers;
        switch (def.kind) {
        case FilterDef::Kind::Glow: // alpha, blur, strength
            within("glow's alpha", n[0], 0, 1);
            within("glow's blur", n[1], 0, kMaxBlur);
            within("glow's strength", n[2], 0, kMaxStrength);
            break;
        case FilterDef::Kind::Shadow: // distance, angle, alpha, blur
            // The distance may be negative, which throws the shadow the opposite way. The angle,
            // n[1], has no limit because any angle is meaningful.
            within("shadow's distance", n[0], -kMaxDistance, kMaxDistance);
            within("shadow's alpha", n[2], 0, 1);
            within("shadow's blur", n[3], 0, kMaxBlur);
            break;
        case FilterDef::Kind::Blur:
            within("blur", n[0], 0, kMaxBlur);
            within("blur", n[1], 0, kMaxBlur);
            break;
        case FilterDef::Kind::ColorMatrix:
            break;
        }
    }
    return *list;
}

geom::Rectangle LineValues::grid(std::string_view text) const
{
    auto edges = numbers(text, 4);
    // Equal edges are refused as well, so the width and height below are above 0.
    if (!(edges[2] > edges[0] && edges[3] > edges[1])) {
        fail(fmt::format("grid is L,T,R,B with R right of L and B below T, not {}", text));
    }
    // Goes from edges to position and size: 2,3,10,8 becomes x 2, y 3, width 8, height 5.
    return {edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]};
}

// Looks only at how the text begins, to tell a number from a word: "-3" and ".5" pass, a lone "-"
// does not, and "3abc" passes although it is no number.
bool LineValues::looksNumeric(std::string_view text)
{
    return !text.empty() &&
        ((text[0] >= '0' && text[0] <= '9') || (text[0] == '-' && text.size() > 1) || text[0] == '.');
}

// Tests the shape of a tag, not whether the language exists. "en-GB" is taken as "en", then "GB",
// and passes; "e" is too short, and "en-" fails on the empty part after the dash.
bool LineValues::isLanguageTag(std::string_view text)
{
    constexpr std::size_t kShortestLanguage = 2;
    constexpr std::size_t kLongestSubtag = 8;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto alphanumeric = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
    bool first = true;
    for (;;) {
        auto dash = text.find('-');
        std::string_view subtag = text.substr(0, dash);
        // The first part must be letters only, at least two; later parts may contain digits and be
        // a single character. No part may exceed 8 characters.
        bool fits = first ? subtag.size() >= kShortestLanguage && std::all_of(subtag.begin(), subtag.end(), letter)
                          : !subtag.empty() && std::all_of(subtag.begin(), subtag.end(), alphanumeric);
        if (!fits || subtag.size() > kLongestSubtag) {
            return false;
        }
        if (dash == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(dash + 1);
        first = false;
    }
}

// "640x480" gives 640 and 480. The split is at the first x, and a missing x, a bad number or a
// side of 0 or less gives an empty result, leaving it to the caller whether that is an error.
std::optional<std::pair<double, double>> LineValues::sizeValue(std::string_view text)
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

} // namespace runtime::clip
