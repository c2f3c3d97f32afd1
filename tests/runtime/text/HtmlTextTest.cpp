/*
 * Parses mark-up into StyledText and checks the plain text and the format of single characters,
 * from nested tags to broken input. Formats are looked up by character index, so tests that read
 * several of them pin the text first. The last test writes a parsed text back and parses it again.
 */
#include "runtime/text/HtmlText.h"

#include "runtime/text/Utf8.h"

#include <gtest/gtest.h>

using namespace runtime::text;

namespace {

std::string plain(const StyledText& t) { return Utf8::encode(t.text()); }

// Starts from the defaults, so a character outside all tags compares equal to
// TextFormat::defaults().
StyledText parse(std::string_view html) { return HtmlText::parse(html, TextFormat::defaults()); }

} // namespace

TEST(HtmlText, NestedTagsFormatTheirRanges)
{
    StyledText t = parse("a<b>b<i>c</i><font color=\"#ff0000\" size='20' face=\"微软雅黑\">d</font></b>e");
    ASSERT_EQ(plain(t), "abcde");
    EXPECT_FALSE(*t.formatAt(0).bold);
    EXPECT_TRUE(*t.formatAt(1).bold);
    EXPECT_FALSE(*t.formatAt(1).italic);
    EXPECT_TRUE(*t.formatAt(2).italic);
    TextFormat d = t.formatAt(3);
    EXPECT_TRUE(*d.bold);
    EXPECT_EQ(*d.color, 0xFF0000U);
    EXPECT_EQ(*d.size, 20);
    EXPECT_EQ(*d.font, "微软雅黑");
    EXPECT_EQ(t.formatAt(4), TextFormat::defaults());
}

TEST(HtmlText, RelativeSizesLinksAndSpans)
{
    StyledText t = parse("<font size='20'><font size='-4'>a</font></font><a href='event:go' target='_self'>b</a>"
                         "<span class='x' lang='ja'>c</span>");
    ASSERT_EQ(plain(t), "abc");
    // A signed size counts from the enclosing one: 20 - 4 = 16.
    EXPECT_EQ(*t.formatAt(0).size, 16);
    EXPECT_EQ(*t.formatAt(1).url, "event:go");
    EXPECT_EQ(*t.formatAt(1).target, "_self");
    EXPECT_EQ(*t.formatAt(2).language, "ja");
    EXPECT_EQ(*t.formatAt(2).url, "");
}

TEST(HtmlText, ParagraphsAndBreaks)
{
    struct Case {
        const char* html;
        const char* text;
    };
    // A paragraph's end breaks the line only when something follows, so one paragraph alone adds
    // no newline, while a line break tag at the end does. A carriage return with its line feed
    // counts as one break.
    const Case cases[] = {
        {"<p align='center'>x</p>", "x"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"<p>a</p><p></p><p>b</p>", "a\n\nb"},
        {"<p>a</p>b", "a\nb"},
        {"a<p>b</p>", "a\nb"},
        {"a<br>b<br/>c<BR />", "a\nb\nc\n"},
        {"a\r\nb\rc", "a\nb\nc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plain(parse(c.html)), c.text) << c.html;
    }
}

TEST(HtmlText, ParagraphAlignmentCoversTheWholeParagraph)
{
    StyledText t = parse("<p align='right'>ab</p><p>c</p><textformat leftmargin='5' leading='3'>d</textformat>");
    ASSERT_EQ(plain(t), "ab\nc\nd");
    // Indices count the newlines: a 0, b 1, newline 2, c 3, newline 4, d 5.
    EXPECT_EQ(*t.formatAt(0).align, TextAlign::Right);
    EXPECT_EQ(*t.formatAt(2).align, TextAlign::Right); // the newline ends the right-aligned paragraph
    EXPECT_EQ(*t.formatAt(3).align, TextAlign::Left);
    EXPECT_EQ(*t.formatAt(5).leftMargin, 5);
    EXPECT_EQ(*t.formatAt(5).leading, 3);
}

TEST(HtmlText, Entities)
{
    EXPECT_EQ(plain(parse("&amp;&lt;&gt;&quot;&apos;&#65;&#x4e2d;&#X1F600;&nbsp;")), "&<>\"'A中😀\u00A0");
    // Unknown or broken entities stay as written; code points that are no characters are replaced.
    EXPECT_EQ(plain(parse("&foo; & &#; &#xZZ; &amp")), "&foo; & &#; &#xZZ; &amp");
    // Zero, a lone surrogate and a number past U+10FFFF each give one replacement character.
    EXPECT_EQ(plain(parse("&#0;&#xD800;&#99999999;")), "\uFFFD\uFFFD\uFFFD");
    // Entities inside attribute values are read too.
    EXPECT_EQ(*parse("<a href='a&amp;b'>x</a>").formatAt(0).url, "a&b");
}

TEST(HtmlText, BrokenMarkupShowsAsWellAsItCan)
{
    struct Case {
        const char* html;
        const char* text;
    };
    // An unfinished tag stays as text, but an unfinished comment swallows the rest. In the row
    // with two opening brackets the first begins no tag and stays.
    const Case cases[] = {
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<b>bold", "bold"},                          // never closed
        {"a</b>c</font>", "ac"},                      // closed, never opened
        {"<b unclosed", "<b unclosed"},               // a tag without its end
        {"<font color='red>x", "<font color='red>x"}, // an open quote
        {"<<b>x</b>", "<x"},
        {"<blink>x</blink><!-- note -->y", "xy"}, // unknown tags drop, content stays
        {"<", "<"},
        {"</", "</"},
        {"<!-- never closed", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plain(parse(c.html)), c.text) << c.html;
    }
    // Misnested tags: closing the outer one closes the inner too.
    StyledText t = parse("<b>a<i>b</b>c</i>");
    // Index 2 is c: the closing b ended the i as well, and the later closing i finds nothing open.
    EXPECT_FALSE(*t.formatAt(2).bold);
    EXPECT_FALSE(*t.formatAt(2).italic);
    // Attributes that do not read are ignored.
    TextFormat f = parse("<font color='zz' size='big' face=''>x</font>").formatAt(0);
    EXPECT_EQ(f, TextFormat::defaults());
}

TEST(HtmlText, InvalidUtf8BecomesReplacementCharacters)
{
    // The literal is split because a hex escape takes every hex digit after it, and b and c are
    // such digits. The bytes are a lone FF, a cut sequence, an overlong form and an encoded
    // surrogate.
    std::string bytes = "a\xFF"
                        "b\xE4\xB8"
                        "c\xC0\xAF<b>\xED\xA0\x80</b>";
    StyledText t = parse(bytes);
    std::u32string s = t.text();
    // How many replacements a bad sequence gives is left open; five is the least for three letters
    // with a gap after a and b.
    ASSERT_GE(s.size(), 5U);
    EXPECT_EQ(s.front(), U'a');
    for (char32_t c : s) {
        EXPECT_TRUE(c == U'a' || c == U'b' || c == U'c' || c == Utf8::kReplacement) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(Utf8::encode(s).find('\xFF'), std::string::npos);
}

TEST(HtmlText, WrittenMarkupReadsBackTheSame)
{
    const char* sources[] = {
        "<p align='center'><font face='Arial' size='14' color='#123456'>a &amp; "
        "<b>b</b></font></p><p>c<i><u>d</u></i></p>",
        "x<br><br>y<a href='u' target='t'>z</a>",
        "<textformat indent='4' rightmargin='2'>q</textformat><font letterspacing='1.5' kerning='0'>r</font>",
        "",
        "tail\n",
    };
    for (const char* source : sources) {
        StyledText first = parse(source);
        std::string html = HtmlText::write(first);
        // Compares the parsed texts, not the mark-up, so write() is free to choose other tags than
        // the source.
        EXPECT_EQ(parse(html), first) << source << " -> " << html;
    }
}
