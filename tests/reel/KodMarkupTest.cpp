#include "reel/KodMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using reel::KodMarkup;
using Pieces = std::vector<std::string>;

TEST(KodMarkupTest, SplitsAtEitherBracketAndFoldsDoubledOnes)
{
    const struct {
        const char* text;
        Pieces pieces;
    } cases[] = {
        {"[show]Hello[l][cm]", {"show", "Hello", "l", "cm"}},
        {"a]b[c", {"a", "b", "c"}},
        // "[[" is one bracket, read left to right: three in a row leave two, and so an empty piece.
        {"x[[y", {"x", "y"}},
        {"x[[[y", {"x", "", "y"}},
        {"[r][]z", {"r", "", "z"}},
        {"[", {}},
        {"", {}},
        {"plain", {"plain"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KodMarkup::split(c.text), c.pieces) << c.text;
    }
}

TEST(KodMarkupTest, ATagIsItsWordAloneOrBeforeAnEqualsAndEverythingElseIsTextWhole)
{
    using Tag = KodMarkup::Tag;
    const struct {
        const char* piece;
        std::optional<Tag> tag;
        const char* value;
        const char* text;
    } cases[] = {
        {"show", Tag::Show, "", ""},
        {"color=#ff0000", Tag::Color, "#ff0000", ""},
        {"wait=1=2", Tag::Wait, "1=2", ""},
        {"colorEnd", Tag::ColorEnd, "", ""},
        {"1+1=2", std::nullopt, "", "1+1=2"},
        {"a=b=c", std::nullopt, "", "a=b=c"},
        {"showing", std::nullopt, "", "showing"},
        {"Color=#ff0000", std::nullopt, "", "Color=#ff0000"},
    };
    for (const auto& c : cases) {
        const KodMarkup::Piece read = KodMarkup::read(c.piece);
        EXPECT_EQ(read.tag, c.tag) << c.piece;
        EXPECT_EQ(read.value, c.value) << c.piece;
        EXPECT_EQ(read.text, c.text) << c.piece;
    }
}

TEST(KodMarkupTest, CharactersKeepWhatAReaderSeesAsOneTogether)
{
    const struct {
        const char* text;
        Pieces characters;
    } cases[] = {
        {"你好，世界", {"你", "好", "，", "世", "界"}},
        {"Hi", {"H", "i"}},
        // A letter with two combining marks; a Devanagari letter with its vowel sign.
        {"a\u0301\u0323b", {"a\u0301\u0323", "b"}},
        {"\u0915\u093F", {"\u0915\u093F"}},
        // A heart with its emoji selector, a family joined by zero width joiners, a skin tone.
        {"\u2764\uFE0F!", {"\u2764\uFE0F", "!"}},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467x", {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "x"}},
        {"\U0001F44B\U0001F3FD", {"\U0001F44B\U0001F3FD"}},
        // Flags pair their letters; an ideograph with a variation selector.
        {"\U0001F1E8\U0001F1F3\U0001F1EF\U0001F1F5", {"\U0001F1E8\U0001F1F3", "\U0001F1EF\U0001F1F5"}},
        {"\u845B\U000E0100", {"\u845B\U000E0100"}},
        // Korean letters make one syllable; CR LF is one step, a mark after a line break stands alone.
        {"\u1100\u1161\u11A8\uAC00", {"\u1100\u1161\u11A8", "\uAC00"}},
        {"a\r\nb", {"a", "\r\n", "b"}},
        {"\n\u0301", {"\n", "\u0301"}},
        // A cut-off sequence is one replacement character.
        {"a\xE4\xBD", {"a", "\uFFFD"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KodMarkup::characters(c.text), c.characters) << c.text;
    }
}
