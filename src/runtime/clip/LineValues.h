#pragma once
// The values on one line of a .clip file, read strictly: a value that does not fit is a ClipError with
// the file, the line and what was wrong.

#include "runtime/clip/Lexer.h"
#include "runtime/clip/Props.h"
#include "runtime/display/BlendMode.h"
#include "runtime/geom/Rectangle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime::clip {

class LineValues {
public:
    // Longer than any timeline we author; it keeps hostile numbers from turning into huge loops.
    static constexpr int kMaxFrames = 1000000;
    static constexpr double kMaxNumber = 1e9;

    LineValues(const std::string& file, const Line& line)
        : file_(file)
        , line_(line)
    {
    }

    [[noreturn]] void fail(const std::string& cause) const;
    [[noreturn]] void unexpected(const Token& token) const;
    // Nothing may be indented under the line.
    void noChildren() const;

    double number(std::string_view text, double low = -kMaxNumber, double high = kMaxNumber) const;
    double positive(const Token& token) const;
    std::vector<double> numberList(std::string_view text) const;
    std::vector<double> numbers(std::string_view text, std::size_t count) const;
    // The point after the word at `i` ("at X,Y"); moves `i` onto it.
    std::array<double, 2> pointAfter(std::size_t& i) const;
    int frameNumber(std::string_view text) const;
    Span span(const std::string& text) const;
    std::uint32_t colour(std::string_view text) const;
    bool flag(std::string_view text) const;
    display::BlendMode blendMode(std::string_view text) const;
    Easing easing(std::string_view text) const;
    PlayMode playMode(std::string_view text) const;
    std::vector<FilterDef> filters(std::string_view text) const;
    // A nine-slice grid "L,T,R,B": the edges of its middle.
    geom::Rectangle grid(std::string_view text) const;

    static bool isWord(const Token& token, std::string_view word);
    static bool looksNumeric(std::string_view text);
    // A language tag of the form "ar", "zh-TW", "sr-Latn-RS": a language of 2 to 8 letters, then
    // subtags of 1 to 8 letters and digits, joined by "-".
    static bool isLanguageTag(std::string_view text);
    // "960x540".
    static std::optional<std::pair<double, double>> sizeValue(std::string_view text);

private:
    [[noreturn]] void failAt(const Line& line, const std::string& cause) const;

    const std::string& file_;
    const Line& line_;
};

} // namespace runtime::clip
