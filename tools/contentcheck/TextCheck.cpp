/*
 * Checks one symbol at a time and hands each fault to the callback with a file and line. The
 * symbol's class first decides whether it has to carry a text per language, by frames or as a
 * list. Then each of its texts is built as a real field, so that glyphs and sizes come from the
 * layout itself. The translations have to be learned before a symbol is checked, since they decide
 * the language checks and name the languages in the messages.
 */
#include "TextCheck.h"

#include "runtime/clip/ChildDef.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/Symbol.h"
#include "runtime/clip/SymbolBuild.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

namespace contentcheck {

using runtime::clip::ChildDef;
using runtime::clip::Symbol;
using runtime::clip::TextDef;
using runtime::text::Utf8;

namespace {

// Punctuation, spaces and symbols that carry no words: a text of them and digits needs no translation.
bool isWordless(char32_t c)
{
    constexpr char32_t kLatinLetters = 0xC0;
    constexpr char32_t kGeneralPunctuation = 0x2000;
    constexpr char32_t kGeneralPunctuationEnd = 0x206F;
    constexpr char32_t kCjkPunctuation = 0x3000;
    constexpr char32_t kCjkPunctuationEnd = 0x303F;
    // Below U+00C0 only the ASCII letters count as words; above it everything does, except the two
    // punctuation blocks. So "12:30" has no words, while a single accented letter or Chinese
    // character has.
    if (c < kLatinLetters) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    }
    return (c >= kGeneralPunctuation && c <= kGeneralPunctuationEnd) ||
        (c >= kCjkPunctuation && c <= kCjkPunctuationEnd);
}

bool hasWords(const std::string& text)
{
    std::u32string decoded = Utf8::decode(text);
    return !std::all_of(decoded.begin(), decoded.end(), isWordless);
}

// An empty text is blank too, which makes an empty list entry count as missing.
bool blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

// A child hidden from its first frame to its last shows nothing.
bool seen(const ChildDef& child)
{
    // A child with no visibility of its own counts as visible. One that starts hidden is still
    // seen if a key sets it visible; a key that says nothing about visibility changes nothing
    // here.
    return child.props.visible.value_or(true) || std::any_of(child.keys.begin(), child.keys.end(), [](const auto& key) {
        return key.props.visible.value_or(false);
    });
}

// Visits the symbol's own text children and those of its states, not the texts inside nested
// symbols.
template <class Visit>
void eachText(const Symbol& symbol, Visit visit)
{
    auto visitAll = [&](const std::vector<ChildDef>& children) {
        for (const ChildDef& child : children) {
            if (child.kind == ChildDef::Kind::Text) {
                visit(child);
            }
        }
    };
    visitAll(symbol.children);
    for (const auto& state : symbol.states) {
        visitAll(state);
    }
}

} // namespace

TextCheck::TextCheck(runtime::clip::Library& library, Fault fault)
    : library_(library)
    , fault_(std::move(fault))
{
}

std::string TextCheck::language(std::size_t index) const
{
    // The index counts from 0 but the fallback name from 1: with two languages known, index 2
    // gives "language 3". A class may have more frames than there are languages, so the bound has
    // to be tested.
    return index < translations_.languages.size() ? translations_.languages[index]
                                                  : fmt::format("language {}", index + 1);
}

void TextCheck::check(const Symbol& symbol)
{
    // Being a known language clip exempts all the symbol's static texts from the untranslated
    // fault below, even when one of its own translations was found missing.
    bool translated = false;
    if (symbol.hasClass) {
        const std::string& made = symbol.registeredClass();
        if (auto it = translations_.perFrame.find(made); it != translations_.perFrame.end()) {
            checkPerFrame(symbol, it->second);
            translated = true;
        }
        if (auto it = translations_.lists.find(made); it != translations_.lists.end()) {
            checkList(symbol, it->second);
            translated = true;
        }
    }
    eachText(symbol, [&](const ChildDef& child) {
        // Only a static text has to fit its field; the other types are still checked for glyphs.
        bool isStatic = child.text.type == TextDef::Type::Static;
        checkLaidOut(symbol, child, child.text.text, fmt::format("text '{}'", child.name), isStatic);
        if (translations_.untranslated && !translated && isStatic && child.text.language.empty() && seen(child) &&
            hasWords(child.text.text)) {
            fault_(child.file, child.line,
                fmt::format("untranslated: text '{}' of '{}' is in no language clip and names no lang=", child.name,
                    symbol.name));
        }
    });
}

// Lays the given text out in a copy of the child, so a list entry can be measured in a field that
// holds another text. Faults are placed at the child's file and line.
void TextCheck::checkLaidOut(
    const Symbol& symbol, const ChildDef& child, const std::string& text, const std::string& what, bool mustFit)
{
    ChildDef shown = child;
    shown.text.text = text;
    auto field =
        runtime::core::cast<runtime::text::TextField>(runtime::clip::SymbolBuild::child(library_, shown, nullptr));
    if (!field) {
        return;
    }
    for (char32_t c : field->layout().missingGlyphs()) {
        fault_(child.file, child.line,
            fmt::format("no installed font draws '{}' (U+{:04X}) of {} in '{}'", Utf8::encode(c),
                static_cast<std::uint32_t>(c), what, symbol.name));
    }
    const TextDef& def = child.text;
    // A field that sizes itself has no fixed room to overflow. Glyphs are reported before this, so
    // they are checked for such fields too.
    if (!mustFit || def.autoSize != TextDef::AutoSize::None) {
        return;
    }
    // Half a pixel is the layout's rounding.
    constexpr double kRounding = 0.5;
    // Wrapped text grows downwards, so its height is compared; otherwise its width is. In a box
    // 100 wide, a line of 100.4 passes and one of 100.6 is a fault.
    double needed = def.wrap ? field->textHeight() : field->textWidth();
    double room = def.wrap ? def.box.height : def.box.width;
    if (needed > room + kRounding) {
        fault_(child.file, child.line,
            fmt::format("{} of '{}' overflows its field: {:.0f} px {} in {:.0f}", what, symbol.name, needed,
                def.wrap ? "high" : "wide", room));
    }
}

void TextCheck::checkPerFrame(const Symbol& symbol, int frames)
{
    // Frames count from 1 and languages from 0, so frame 1 stands for language 0. One text that
    // isn't blank is enough for a frame, whatever its name.
    for (int frame = 1; frame <= frames; ++frame) {
        bool shown = std::any_of(symbol.children.begin(), symbol.children.end(), [&](const ChildDef& child) {
            return child.kind == ChildDef::Kind::Text && !blank(child.text.text) &&
                (child.span.everyFrame || child.span.contains(frame, symbol.totalFrames));
        });
        if (!shown) {
            fault_(symbol.file, symbol.line,
                fmt::format("missing translation: '{}' shows no text on frame {} ({})", symbol.name, frame,
                    language(static_cast<std::size_t>(frame) - 1)));
        }
    }
}

void TextCheck::checkList(const Symbol& symbol, const Translations::List& list)
{
    // The first language is not in the list: its text has to be on frame 1.
    checkPerFrame(symbol, 1);
    auto named = [&](const std::string& name) {
        auto it = std::find_if(symbol.children.begin(), symbol.children.end(),
            [&](const ChildDef& child) { return child.kind == ChildDef::Kind::Text && child.name == name; });
        return it == symbol.children.end() ? nullptr : &*it;
    };
    const ChildDef* listed = named(list.field);
    if (listed == nullptr) {
        fault_(symbol.file, symbol.line,
            fmt::format(
                "missing translation: '{}' has no text '{}' listing the translations", symbol.name, list.field));
        return;
    }
    std::vector<std::string> entries;
    const std::string& all = listed->text.text;
    // Empty entries are kept, because an entry's position tells its language: "a||c" gives "a", ""
    // and "c", so the second entry is reported and "c" still belongs to the fourth language.
    for (std::size_t from = 0;;) {
        std::size_t at = all.find(list.separator, from);
        entries.push_back(all.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            break;
        }
        from = at + 1;
    }
    // May be null; the entries are then only checked for being there, not laid out.
    const ChildDef* shownIn = named(list.shownIn);
    // The list holds every language after the first.
    for (std::size_t i = 0; i + 1 < translations_.languages.size(); ++i) {
        // Entry i belongs to language i + 1, as language 0 is on frame 1.
        std::string code = language(i + 1);
        if (i >= entries.size() || blank(entries[i])) {
            fault_(listed->file, listed->line,
                fmt::format("missing translation: '{}' lists no {} text (entry {} of '{}')", symbol.name, code, i + 1,
                    list.field));
        } else if (shownIn != nullptr) {
            // Each entry is shown in the other field: there it has to be drawn, and to fit.
            ChildDef where = *shownIn;
            where.line = listed->line;
            where.text.language = code;
            checkLaidOut(symbol, where, entries[i], fmt::format("the {} text of '{}'", code, list.field), true);
        }
    }
}

} // namespace contentcheck
