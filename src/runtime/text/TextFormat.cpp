/*
 * Implements the operations on formats whose attributes may be unset: the full default set, laying
 * one format over another, keeping what two share, and picking out the paragraph attributes.
 * Merging and comparing both run through eachAttribute with a different rule for a single
 * attribute, so the attributes are listed once for both. The functions work on values and keep no
 * state between calls.
 */
#include "runtime/text/TextFormat.h"

#include <cctype>

namespace runtime::text {

namespace {

constexpr double kDefaultSize = 12;

// Applies `f` to each attribute of the three formats in turn, so that merged, common and the others
// cannot forget one.
template <class F>
void eachAttribute(TextFormat& out, const TextFormat& a, const TextFormat& b, F&& f)
{
    // An attribute missing from this list would stay unset in the result of both merged and
    // common, so a new member of TextFormat needs its line here.
    f(out.font, a.font, b.font);
    f(out.size, a.size, b.size);
    f(out.color, a.color, b.color);
    f(out.bold, a.bold, b.bold);
    f(out.italic, a.italic, b.italic);
    f(out.underline, a.underline, b.underline);
    f(out.url, a.url, b.url);
    f(out.target, a.target, b.target);
    f(out.letterSpacing, a.letterSpacing, b.letterSpacing);
    f(out.kerning, a.kerning, b.kerning);
    f(out.language, a.language, b.language);
    f(out.align, a.align, b.align);
    f(out.leftMargin, a.leftMargin, b.leftMargin);
    f(out.rightMargin, a.rightMargin, b.rightMargin);
    f(out.indent, a.indent, b.indent);
    f(out.leading, a.leading, b.leading);
}

} // namespace

TextFormat TextFormat::defaults()
{
    TextFormat f;
    f.font = "_sans";
    f.size = kDefaultSize;
    f.color = 0x000000;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.url = "";
    f.target = "";
    f.letterSpacing = 0;
    f.kerning = true;
    f.language = "";
    f.align = TextAlign::Left;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.indent = 0;
    f.leading = 0;
    return f;
}

TextFormat TextFormat::merged(const TextFormat& over) const
{
    TextFormat out;
    // Presence decides, not the value: bold set to false in `over` replaces true, while an unset
    // bold keeps the base.
    eachAttribute(out, *this, over, [](auto& o, const auto& base, const auto& top) { o = top ? top : base; });
    return out;
}

TextFormat TextFormat::common(const TextFormat& other) const
{
    TextFormat out;
    eachAttribute(out, *this, other, [](auto& o, const auto& a, const auto& b) {
        // Two unset attributes also compare equal and stay unset; sizes 12 and 14 leave the size
        // unset.
        if (a == b) {
            o = a;
        }
    });
    return out;
}

TextFormat TextFormat::paragraphPart() const
{
    TextFormat out;
    out.align = align;
    out.leftMargin = leftMargin;
    out.rightMargin = rightMargin;
    out.indent = indent;
    out.leading = leading;
    return out;
}

// Tests whether a value is present, so a left margin of 0 counts.
bool TextFormat::hasParagraphAttributes() const { return align || leftMargin || rightMargin || indent || leading; }

std::optional<TextAlign> TextFormat::parseAlign(std::string_view name)
{
    std::string lower;
    for (char c : name) {
        // std::tolower is undefined for negative values, which bytes above 0x7F are where char is
        // signed.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "left") {
        return TextAlign::Left;
    }
    if (lower == "center") {
        return TextAlign::Center;
    }
    if (lower == "right") {
        return TextAlign::Right;
    }
    if (lower == "justify") {
        return TextAlign::Justify;
    }
    return std::nullopt;
}

std::string_view TextFormat::alignName(TextAlign align)
{
    switch (align) {
    case TextAlign::Center:
        return "center";
    case TextAlign::Right:
        return "right";
    case TextAlign::Justify:
        return "justify";
    case TextAlign::Left:
        break;
    }
    return "left";
}

} // namespace runtime::text
