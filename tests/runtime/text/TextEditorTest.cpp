#include "runtime/text/TextEditor.h"

#include <gtest/gtest.h>

using namespace runtime::text;

namespace {

TextEditor editor(std::u32string text)
{
    TextEditor e;
    e.setContent(StyledText(std::move(text), TextFormat::defaults()));
    return e;
}

} // namespace

TEST(TextEditor, TypingReplacesTheSelection)
{
    TextEditor e = editor(U"hello world");
    e.setSelection(6, 11);
    EXPECT_EQ(e.selectedText(), U"world");
    e.replaceSelection(U"你好😀", TextFormat::defaults());
    EXPECT_EQ(e.content().text(), U"hello 你好😀");
    EXPECT_EQ(e.caret(), 9U); // code points: the emoji is one
    EXPECT_FALSE(e.hasSelection());

    // A selection made backwards has its caret at the front.
    e.setSelection(9, 6);
    EXPECT_EQ(e.selectionBegin(), 6U);
    EXPECT_EQ(e.selectionEnd(), 9U);
    e.moveCaret(7, true);
    EXPECT_EQ(e.selectedText(), U"好😀");
    e.moveCaret(100, false);
    EXPECT_EQ(e.caret(), e.length());
    EXPECT_FALSE(e.hasSelection());
}

TEST(TextEditor, ReplacingARangeMovesTheCaretWithIt)
{
    TextEditor e = editor(U"abcdef");
    e.setSelection(4, 5);
    e.replace(0, 2, U"XYZ", TextFormat::defaults()); // before the selection: it shifts
    EXPECT_EQ(e.selectionBegin(), 5U);
    EXPECT_EQ(e.selectionEnd(), 6U);
    e.replace(5, 7, U"", TextFormat::defaults()); // over it: it collapses where the range was
    EXPECT_EQ(e.content().text(), U"XYZcd");
    EXPECT_EQ(e.caret(), 5U);
    EXPECT_EQ(e.anchor(), 5U);
    e.setContent(StyledText(U"ab", TextFormat::defaults()));
    EXPECT_EQ(e.caret(), 2U);
}

TEST(TextEditor, AdmitAppliesRestrictLineBreaksAndMaxChars)
{
    TextEditor e = editor(U"ab");
    e.setRestrict("a-z");
    EXPECT_EQ(e.admit(U"x1Y\nz"), U"xz");
    e.setMultiline(true);
    EXPECT_EQ(e.admit(U"x\r\ny"), U"x\n\ny"); // a line break is no character the pattern refuses
    e.setRestrict(std::nullopt);
    e.setMaxChars(5);
    EXPECT_EQ(e.admit(U"中文字符"), U"中文字");
    e.setSelection(0, 2); // the selection goes, so it makes room
    EXPECT_EQ(e.admit(U"1234567"), U"12345");
    e.setMaxChars(1);
    e.setSelection(2, 2);
    EXPECT_EQ(e.admit(U"x"), U""); // already over: nothing more goes in
}

TEST(TextEditor, CompositionShowsAtTheCaretUntilCommitted)
{
    TextEditor e = editor(U"名字");
    e.moveCaret(1, false);
    e.setComposition(U"nihao");
    EXPECT_EQ(e.content().text(), U"名字"); // not in the text yet
    StyledText shown = e.display(TextFormat::defaults(), std::nullopt);
    EXPECT_EQ(shown.text(), U"名nihao字");
    EXPECT_TRUE(*shown.formatAt(1).underline);
    EXPECT_FALSE(*shown.formatAt(0).underline);
    EXPECT_FALSE(*shown.formatAt(6).underline);
    EXPECT_EQ(e.toDisplay(2), 7U);
    EXPECT_EQ(e.fromDisplay(7), 2U);
    EXPECT_EQ(e.fromDisplay(3), 1U); // inside the composition: the caret

    e.clearComposition();
    e.replaceSelection(U"你好", TextFormat::defaults());
    EXPECT_EQ(e.content().text(), U"名你好字");
    EXPECT_EQ(e.caret(), 3U);
    EXPECT_EQ(e.display(TextFormat::defaults(), std::nullopt).text(), U"名你好字");
}

TEST(TextEditor, PasswordsShowMasked)
{
    TextEditor e = editor(U"pässw😀rd");
    e.moveCaret(e.length(), false);
    e.setComposition(U"ab");
    StyledText shown = e.display(TextFormat::defaults(), U'*');
    EXPECT_EQ(shown.text(), U"**********");
    EXPECT_EQ(e.content().text(), U"pässw😀rd");
}
