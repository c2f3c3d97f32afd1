/*
 * Turns the text of clip settings into typed values without keeping any state between calls. A
 * filter list is cut at each closing bracket, each item is split at its commas, and the pieces go
 * through the same colour and number readers that callers use directly. The first piece that fails
 * makes the whole result empty, so a caller never gets a partly read list.
 */
#include "runtime/clip/Values.h"

#include <array>
#include <charconv>
#include <cmath>

namespace runtime::clip {

namespace {

constexpr std::size_t kMatrixNumbers = 20;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Empty pieces are kept so that the readers can refuse them: "1,,2" gives "1", "" and "2", and an
// empty text gives one empty piece. The pieces are views into the caller's text and must not
// outlive it.
std::vector<std::string_view> splitCommas(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

std::optional<FilterDef> filter(std::string_view item)
{
    auto open = item.find('(');
    // back() is reached only when an opening bracket was found, so the item is not empty there.
    if (open == std::string_view::npos || item.back() != ')') {
        return std::nullopt;
    }
    std::string_view name = item.substr(0, open);
    // Takes what lies between the brackets: "blur(2,3)" has 9 characters with the bracket at 4, so
    // 9 - 4 - 2 = 3 characters are read from position 5, giving "2,3".
    auto args = splitCommas(item.substr(open + 1, item.size() - open - 2));
    FilterDef def;
    // The position of the colour among the arguments, if the filter has one.
    std::optional<std::size_t> colourAt;
    std::size_t count = 0;
    if (name == "glow") {
        def.kind = FilterDef::Kind::Glow;
        colourAt = 0;
        count = 4;
    } else if (name == "shadow") {
        def.kind = FilterDef::Kind::Shadow;
        colourAt = 2;
        count = 5;
    } else if (name == "blur") {
        def.kind = FilterDef::Kind::Blur;
        count = 2;
    } else if (name == "matrix") {
        def.kind = FilterDef::Kind::ColorMatrix;
        count = kMatrixNumbers;
    } else {
        return std::nullopt;
    }
    // The count must match exactly; there are no optional arguments. "blur()" has one empty
    // argument, not two, and fails here.
    if (args.size() != count) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (colourAt && i == *colourAt) {
            auto rgb = Values::colour(args[i]);
            if (!rgb) {
                return std::nullopt;
            }
            // The alpha byte is dropped, so "#ff0000" and "#ff000080" both store 0xFF0000.
            def.color = *rgb & 0xFFFFFFU;
            continue;
        }
        auto value = Values::number(args[i]);
        if (!value) {
            return std::nullopt;
        }
        // The colour leaves no gap in the list: shadow(4,45,#000000,1,3) stores 4, 45, 1, 3, so
        // the alpha is at index 2, not 3.
        def.numbers.push_back(*value);
    }
    return def;
}

} // namespace

std::optional<double> Values::number(std::string_view text)
{
    // The limit of 64 keeps the copy inside the 66-character buffer, even with the one zero that
    // may be added.
    if (text.empty() || text.size() > 64) {
        return std::nullopt;
    }
    if (text[0] == '+') {
        return std::nullopt;
    }
    // from_chars takes no leading dot: read ".5" as "0.5".
    std::array<char, 66> buffer{};
    std::size_t length = 0;
    std::size_t at = 0;
    if (text[0] == '-') {
        buffer[length++] = '-';
        at = 1;
    }
    if (at < text.size() && text[at] == '.') {
        // The zero goes after the sign, so "-.5" becomes "-0.5".
        buffer[length++] = '0';
    }
    for (; at < text.size(); ++at) {
        char c = text[at];
        // Letters other than e and E are refused here, which keeps out "inf" and "nan", words that
        // from_chars would accept. A plus sign is refused in an exponent too: "1e5" is read,
        // "1e+5" is not.
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-')) {
            return std::nullopt;
        }
        buffer[length++] = c;
    }
    double value = 0;
    auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    // The whole buffer must be used up: "1-2" passes the character test, but parsing stops after
    // the 1. A value too large for a double, such as "1e999", comes back as an error.
    if (error != std::errc() || end != buffer.data() + length || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// An empty text or a trailing comma gives nothing, not a shorter list, because the empty piece is
// no number.
std::optional<std::vector<double>> Values::numbers(std::string_view text)
{
    std::vector<double> list;
    for (std::string_view part : splitCommas(text)) {
        auto value = number(part);
        if (!value) {
            return std::nullopt;
        }
        list.push_back(*value);
    }
    return list;
}

std::optional<std::uint32_t> Values::colour(std::string_view text)
{
    constexpr std::size_t kRgb = 7;
    constexpr std::size_t kRgba = 9;
    if ((text.size() != kRgb && text.size() != kRgba) || text[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        int digit = hexDigit(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up 4 bits, and eight digits just fill the 32.
        // "#11223380" gives 0x11223380, and moving its last byte to the top makes 0x80112233.
        value = (value << 4U) | static_cast<std::uint32_t>(digit);
    }
    if (text.size() == kRgb) {
        return 0xFF000000U | value;
    }
    // #rrggbbaa to 0xAARRGGBB.
    return (value >> 8U) | ((value & 0xFFU) << 24U);
}

// Names must match exactly, case included: "inOut" is known, "inout" is not.
std::optional<Easing> Values::easing(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, Easing>, 8> kNames{{
        {"linear", Easing::Linear},
        {"in", Easing::In},
        {"out", Easing::Out},
        {"inOut", Easing::InOut},
        {"back", Easing::Back},
        {"elastic", Easing::Elastic},
        {"bounce", Easing::Bounce},
        {"step", Easing::Step},
    }};
    for (const auto& [name, value] : kNames) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

// Spaces are skipped between filters but not inside them, where the name and number tests refuse
// them. An empty or blank text gives nothing, not an empty list.
std::optional<std::vector<FilterDef>> Values::filters(std::string_view text)
{
    std::vector<FilterDef> list;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t close = text.find(')', at);
        // Leftover text with no closing bracket fails the whole list, even after filters that were
        // read well.
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        auto item = filter(text.substr(at, close + 1 - at));
        if (!item) {
            return std::nullopt;
        }
        list.push_back(std::move(*item));
        at = close + 1;
    }
    if (list.empty()) {
        return std::nullopt;
    }
    return list;
}

} // namespace runtime::clip
