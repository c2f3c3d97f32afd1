/*
 * Checks how StyledText keeps formats as runs over its characters: setting a range splits runs,
 * equal neighbours join, and replacing, slicing and appending carry formats along. Ranges are half
 * open, [begin, end), and count characters.
 */
#include "runtime/text/StyledText.h"

#include <gtest/gtest.h>

using namespace runtime::text;

namespace {

// Sets the colour alone; fields left unset do not touch the text when this is applied.
TextFormat red()
{
    TextFormat f;
    f.color = 0xFF0000;
    return f;
}

TextFormat bold()
{
    TextFormat f;
    f.bold = true;
    return f;
}

} // namespace

TEST(StyledText, FormatsByRangeMergeAndSplitRuns)
{
    StyledText t(U"abcdef", TextFormat::defaults());
    t.setFormat(red(), 1, 4);
    t.setFormat(bold(), 3, 6);
    // The four runs are [0,1) default, [1,3) red, [3,4) red and bold, [4,6) bold.
    ASSERT_EQ(t.runs().size(), 4U);
    EXPECT_EQ(t.formatAt(0).color, 0U);
    EXPECT_EQ(t.formatAt(2).color, 0xFF0000U);
    EXPECT_FALSE(*t.formatAt(2).bold);
    EXPECT_EQ(t.formatAt(3).color, 0xFF0000U);
    EXPECT_TRUE(*t.formatAt(3).bold);
    EXPECT_TRUE(*t.formatAt(5).bold);
    EXPECT_EQ(t.formatAt(5).color, 0U);

    // Reading a range gives what its characters share and leaves the rest unset.
    TextFormat shared = t.format(2, 5);
    EXPECT_FALSE(shared.color.has_value());
    EXPECT_FALSE(shared.bold.has_value());
    EXPECT_EQ(shared.size, 12);
    EXPECT_EQ(t.format(1, 3).color, 0xFF0000U);
    // An empty range reads the character there, or the last one at the end.
    EXPECT_TRUE(*t.format(4, 4).bold);
    EXPECT_TRUE(*t.format(6, 6).bold);

    // Undoing the formats joins the runs again.
    TextFormat plain;
    // Black and not bold must be set outright, since an unset field would leave the old value.
    plain.color = 0;
    plain.bold = false;
    t.setFormat(plain, 0, 6);
    EXPECT_EQ(t.runs().size(), 1U);
}

TEST(StyledText, ReplaceKeepsFormatsAround)
{
    StyledText t(U"hello", TextFormat::defaults());
    t.setFormat(red(), 0, 5);
    t.replace(1, 4, U"EY", TextFormat::defaults().merged(bold()));
    // The o moves from index 4 to 3 and keeps its red.
    EXPECT_EQ(t.text(), U"hEYo");
    EXPECT_EQ(t.formatAt(0).color, 0xFF0000U);
    EXPECT_TRUE(*t.formatAt(1).bold);
    EXPECT_EQ(t.formatAt(3).color, 0xFF0000U);
    // An end past the text is cut to its length.
    t.replace(0, 100, U"", TextFormat::defaults());
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(t.runs().empty());
    EXPECT_EQ(t.format(0, 0), TextFormat{});
}

TEST(StyledText, ParagraphAttributesGoToWholeParagraphs)
{
    StyledText t(U"one\ntwo\nthree", TextFormat::defaults());
    TextFormat centred;
    centred.align = TextAlign::Center;
    centred.color = 0x00FF00;
    t.setFormat(centred, 5, 6); // one character of "two"
    EXPECT_EQ(t.formatAt(4).align, TextAlign::Center);
    EXPECT_EQ(t.formatAt(7).align, TextAlign::Center); // its newline too
    // Index 3 is the newline of the paragraph before, so it keeps its alignment.
    EXPECT_EQ(t.formatAt(3).align, TextAlign::Left);
    EXPECT_EQ(t.formatAt(8).align, TextAlign::Left);
    // The colour stays on the range itself.
    EXPECT_EQ(t.formatAt(4).color, 0U);
    EXPECT_EQ(t.formatAt(5).color, 0x00FF00U);
}

TEST(StyledText, SliceAppendAndMask)
{
    StyledText t(U"ab\ncd", TextFormat::defaults());
    t.setFormat(red(), 3, 5);
    StyledText tail = t.slice(2, 5);
    EXPECT_EQ(tail.text(), U"\ncd");
    EXPECT_EQ(tail.formatAt(1).color, 0xFF0000U);
    StyledText joined = t.slice(0, 2);
    joined.append(tail);
    EXPECT_EQ(joined, t);
    // Line breaks are not masked, which keeps the lines apart.
    EXPECT_EQ(t.masked(U'*').text(), U"**\n**");
}
