#pragma once
// How a range of text looks: each attribute is optional, and an unset one means "not specified" (when
// applying a format, keep what is there; when reading a range, the characters differ in it).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::text {

enum class TextAlign { Left, Center, Right, Justify };

struct TextFormat {
    // Character attributes.
    std::optional<std::string> font;    // a face name as authored ("Arial", "微软雅黑", "_sans"); mapped when drawn
    std::optional<double> size;         // pixels
    std::optional<std::uint32_t> color; // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::optional<double> letterSpacing; // extra pixels after each character
    std::optional<bool> kerning;
    // A language tag ("ja", "zh-TW", "ar") for the range, over the field's and the process's language.
    std::optional<std::string> language;

    // Paragraph attributes: they apply to whole paragraphs, and a paragraph takes them from its first
    // character.
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> leading; // extra pixels between lines

    // The format every field starts from: every attribute set.
    static TextFormat defaults();

    // This format with every attribute that `over` sets taken from `over`.
    TextFormat merged(const TextFormat& over) const;
    // The attributes this format and `other` agree on; the rest unset.
    TextFormat common(const TextFormat& other) const;
    TextFormat paragraphPart() const;
    bool hasParagraphAttributes() const;

    // "left", "center", "right", "justify" (any case); nothing for other names.
    static std::optional<TextAlign> parseAlign(std::string_view name);
    static std::string_view alignName(TextAlign align);

    bool operator==(const TextFormat&) const = default;
};

} // namespace runtime::text
