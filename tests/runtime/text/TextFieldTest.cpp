/*
 * Drives a TextField on a stage the way a host does: keys, typed text, compositions and pointer
 * actions go in through the stage, and the checks read the field, the events a Listener counted,
 * or the rendered pixels. Time is virtual and moves when a test advances it, which makes blinking
 * and double presses repeatable. Character positions count code points, so an emoji sequence can
 * span several. Scroll positions number the lines from 1, the getLine calls from 0.
 */
#include "runtime/text/TextField.h"

#include "runtime/core/Clock.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEvent.h"
#include "runtime/text/Clipboard.h"

#include <gtest/gtest.h>

#include <vector>

using namespace runtime;
using namespace runtime::text;
using core::make;
using core::Ref;
using display::Keyboard;
using display::PointerInput;
using display::Stage;

namespace {

constexpr int kStageWidth = 400;
constexpr int kStageHeight = 300;

// Counts the events a field sends and keeps the texts of text events.
class Listener : public core::Object {
public:
    int changes = 0;
    int scrolls = 0;
    // When set, onTextInput() prevents the default and the field must stay as it is.
    bool cancelInput = false;
    std::vector<std::string> inputs;
    std::vector<std::string> links;

    void onChange() { ++changes; }
    void onScroll() { ++scrolls; }
    void onTextInput(display::TextEvent& e)
    {
        // Recorded before the cancel, so a refused input is listed too.
        inputs.push_back(e.text());
        if (cancelInput) {
            e.preventDefault();
        }
    }
    void onLink(display::TextEvent& e) { links.push_back(e.text()); }
};

// gtest builds a new fixture for each test, so stage, field and counters start afresh. The process
// language is not part of it, so a test that depends on it sets it first.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::Clock::useVirtual();
        stage->addChild(field);
        // The pixel checks count from this corner: field point (0, 0) is stage pixel (10, 10).
        field->setPosition(10, 10);
        field->addEventListener(core::Event::CHANGE, {listener.get(), &Listener::onChange});
        field->addEventListener(core::Event::SCROLL, {listener.get(), &Listener::onScroll});
        field->addEventListener(display::TextEvent::TEXT_INPUT, {listener.get(), &Listener::onTextInput});
        field->addEventListener(display::TextEvent::LINK, {listener.get(), &Listener::onLink});
    }

    void focusInput()
    {
        // Typed text has no target of its own; it goes to whatever holds the stage's focus, and a
        // dynamic field takes none.
        field->setType(TextField::Type::Input);
        stage->setFocus(field);
    }

    void key(std::uint32_t code, bool shift = false, bool ctrl = false)
    {
        // A whole stroke, press then release, with the modifiers held through both.
        stage->hostKey({true, code, 0, shift, ctrl, false});
        stage->hostKey({false, code, 0, shift, ctrl, false});
    }

    // A pointer action at a point of the field.
    void pointer(PointerInput::Kind kind, double x, double y, double wheel = 0)
    {
        // Adding the field's position is enough to reach stage coordinates because the field sits
        // directly on the stage, unscaled.
        PointerInput input{kind, field->x() + x, field->y() + y};
        input.wheel = wheel;
        stage->hostPointer(input);
    }

    // The stage as the host draws it, frame by frame into the same buffer.
    std::vector<std::uint32_t> render()
    {
        // The size is the same each time, so resize() leaves the last frame in place and the next
        // one is drawn over it; the copy returned keeps earlier pictures for comparison.
        frame.resize(static_cast<std::size_t>(kStageWidth) * kStageHeight);
        // The last argument is the length of a row in bytes: 400 * 4 = 1600.
        stage->hostRender(frame.data(), kStageWidth, kStageHeight, kStageWidth * 4);
        return frame;
    }
    static int green(const std::vector<std::uint32_t>& pixels, int x, int y)
    {
        // Bits 8 to 15 of a pixel: 0xFFFF00 gives 255, black and pure blue give 0.
        return static_cast<int>((pixels[static_cast<std::size_t>(y) * kStageWidth + x] >> 8) & 0xFF);
    }
    // Takes x0 to x1 - 1 and y0 to y1 - 1. A blue border counts as dark too, so the rectangles
    // passed have to stay inside it.
    static int darkPixels(const std::vector<std::uint32_t>& pixels, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += green(pixels, x, y) < 128 ? 1 : 0;
            }
        }
        return n;
    }

    Ref<Stage> stage = make<Stage>(kStageWidth, kStageHeight);
    Ref<TextField> field = make<TextField>();
    Ref<Listener> listener = make<Listener>();
    std::vector<std::uint32_t> frame;
};

} // namespace

TEST_F(TextFieldTest, AutoSizeKeepsItsSide)
{
    struct Case {
        TextField::AutoSize mode;
        double keptFraction; // 0 the left edge, 0.5 the centre, 1 the right edge
    };
    const Case cases[] = {
        {TextField::AutoSize::Left, 0}, {TextField::AutoSize::Center, 0.5}, {TextField::AutoSize::Right, 1}};
    for (const Case& c : cases) {
        // Back to None first, or the mode of the last round would refit the box while it is being
        // set up.
        field->setAutoSize(TextField::AutoSize::None);
        field->setPosition(50, 10);
        field->setWidth(200);
        // The point that must not move: 50, 150 or 250 for the three modes.
        double kept = 50 + 200 * c.keptFraction;
        field->setText("Hello");
        // Set after the text, so the box is still 200 wide when the fit starts from it.
        field->setAutoSize(c.mode);
        EXPECT_NEAR(field->boxWidth(), field->textWidth() + 2 * TextField::kGutter, 1e-6);
        EXPECT_NEAR(field->boxHeight(), field->textHeight() + 2 * TextField::kGutter, 1e-6);
        EXPECT_NEAR(field->x() + field->boxWidth() * c.keptFraction, kept, 1e-6);
        double small = field->boxWidth();
        field->setText("Hello, a much longer line");
        EXPECT_GT(field->boxWidth(), small);
        EXPECT_NEAR(field->x() + field->boxWidth() * c.keptFraction, kept, 1e-6);
    }
    // With word wrap the width stays and the height follows the lines.
    field->setWordWrap(true);
    field->setWidth(80);
    field->setText("one two three four five six seven");
    EXPECT_EQ(field->boxWidth(), 80);
    EXPECT_GT(field->numLines(), 2);
    EXPECT_NEAR(field->boxHeight(), field->textHeight() + 2 * TextField::kGutter, 1e-6);

    // A size set after fitting holds until the text changes again: a label capped at a width.
    field->setWordWrap(false);
    field->setText("a line much wider than the cap");
    // The mode is still Right from the loop above; the width given now has to win over the fit.
    field->setWidth(60);
    EXPECT_EQ(field->boxWidth(), 60);
    field->setText("");
    field->setHeight(1);
    EXPECT_EQ(field->boxHeight(), 1);

    // Sized as any display object (by name in a tween, by a skin), it still resizes its box.
    runtime::display::DisplayObject& plain = *field;
    // Called through the base class to show that the field's own sizing is reached: the box
    // changes and the scale stays 1.
    plain.setWidth(90);
    EXPECT_EQ(field->boxWidth(), 90);
    EXPECT_EQ(field->scaleX(), 1);
}

TEST_F(TextFieldTest, LinesOfAWrappedField)
{
    field->setWidth(120);
    field->setWordWrap(true);
    field->setText("alpha beta gamma delta epsilon\nzeta");
    int lines = field->numLines();
    ASSERT_GE(lines, 3);
    std::string joined;
    int offset = 0;
    for (int i = 0; i < lines; ++i) {
        EXPECT_EQ(field->getLineOffset(i), offset);
        std::string t = field->getLineText(i);
        EXPECT_EQ(static_cast<int>(t.size()), field->getLineLength(i)); // ASCII: bytes are characters
        joined += t;
        offset += field->getLineLength(i);
    }
    // Each line keeps the blank or newline that ends it, so the pieces add up to the whole text.
    EXPECT_EQ(joined, field->text());
    EXPECT_EQ(field->getLineText(lines - 1), "zeta");
    EXPECT_EQ(field->getLineIndexOfChar(field->length() - 1), lines - 1);
    EXPECT_THROW(field->getLineText(lines), std::out_of_range);
    // Turning wrapping off leaves the two paragraphs.
    field->setWordWrap(false);
    EXPECT_EQ(field->numLines(), 2);
}

TEST_F(TextFieldTest, ScrollsByLinesAndWithTheWheel)
{
    field->setWidth(200);
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        // No newline after the tenth, which would open an eleventh line.
        text += "line " + std::to_string(i) + (i < 10 ? "\n" : "");
    }
    field->setText(text);
    double lineHeight = field->getLineMetrics(0).height;
    // Room for three lines and one pixel over; a fourth does not fit.
    field->setHeight(3 * lineHeight + 2 * TextField::kGutter + 1);
    EXPECT_EQ(field->scrollV(), 1);
    EXPECT_EQ(field->bottomScrollV(), 3);
    // With three of ten lines in view the last start is 10 - 3 + 1 = 8.
    EXPECT_EQ(field->maxScrollV(), 8);

    field->setScrollV(5);
    EXPECT_EQ(field->scrollV(), 5);
    EXPECT_EQ(field->bottomScrollV(), 7);
    EXPECT_EQ(listener->scrolls, 1);
    EXPECT_NEAR(field->getLineMetrics(4).y, TextField::kGutter, 1e-6); // the fifth line is at the top
    field->setScrollV(99);
    EXPECT_EQ(field->scrollV(), 8);
    field->setScrollV(8);
    // The two events are the moves to 5 and to 8; 99 is cut to 8.
    EXPECT_EQ(listener->scrolls, 2); // no change, no event

    // The wheel turned away from the user scrolls back by its steps; off, it does nothing.
    pointer(PointerInput::Kind::Wheel, 20, 10, 3);
    // From 8, three steps back give 5, and one step on then gives 6.
    EXPECT_EQ(field->scrollV(), 5);
    pointer(PointerInput::Kind::Wheel, 20, 10, -1);
    EXPECT_EQ(field->scrollV(), 6);
    field->setMouseWheelEnabled(false);
    pointer(PointerInput::Kind::Wheel, 20, 10, 3);
    EXPECT_EQ(field->scrollV(), 6);

    // A shorter text pulls the scroll back into range.
    field->setText("just\ntwo");
    EXPECT_EQ(field->scrollV(), 1);
    EXPECT_EQ(field->maxScrollV(), 1);
}

TEST_F(TextFieldTest, TypingGoesThroughTextInputAndRaisesChange)
{
    EXPECT_FALSE(stage->wantsTextInput());
    focusInput();
    EXPECT_TRUE(stage->wantsTextInput());
    stage->hostTextInput("名字");
    stage->hostTextInput("😀");
    EXPECT_EQ(field->text(), "名字😀");
    // Three code points, though the text is ten bytes long.
    EXPECT_EQ(field->caretIndex(), 3);
    EXPECT_EQ(listener->changes, 2);
    EXPECT_EQ(listener->inputs, (std::vector<std::string>{"名字", "😀"}));

    listener->cancelInput = true;
    stage->hostTextInput("x");
    EXPECT_EQ(field->text(), "名字😀");
    EXPECT_EQ(listener->changes, 2);

    // Code changes send no change event.
    field->setText("set by code");
    EXPECT_EQ(listener->changes, 2);

    // A dynamic field takes no typing.
    field->setType(TextField::Type::Dynamic);
    EXPECT_FALSE(stage->wantsTextInput());
}

TEST_F(TextFieldTest, RestrictAndMaxCharsLimitTheUserOnly)
{
    focusInput();
    field->setRestrict("0-9");
    field->setMaxChars(4);
    // The pattern applies before the limit: 12345 is left and then cut to 1234. Cutting first
    // would leave just 12.
    stage->hostTextInput("12ab345");
    EXPECT_EQ(field->text(), "1234");
    stage->hostTextInput("6");
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(listener->changes, 1); // nothing went in: no change
    field->setText("code may write anything");
    EXPECT_EQ(field->text(), "code may write anything");
    // A single-line field drops line breaks; Enter inserts one only when multiline.
    field->setText("");
    field->setRestrict(std::nullopt);
    // A limit of 0 means none, so both letters go in below while the newline is dropped.
    field->setMaxChars(0);
    stage->hostTextInput("a\nb");
    key(Keyboard::ENTER);
    EXPECT_EQ(field->text(), "ab");
    field->setMultiline(true);
    key(Keyboard::ENTER);
    EXPECT_EQ(field->text(), "ab\n");
}

TEST_F(TextFieldTest, CaretMovesAndDeletesWholeCharacters)
{
    focusInput();
    stage->hostTextInput("a中😀👨‍👩‍👧b");
    // a, 中, 😀 and b are one code point each and the family is five, three people and two joiners:
    // 9 in all.
    ASSERT_EQ(field->length(), 9);
    key(Keyboard::LEFT);
    EXPECT_EQ(field->caretIndex(), 8);
    key(Keyboard::LEFT); // over the whole family sequence
    // The caret jumps from 8 to 3, since a stop inside the sequence would let a delete tear it
    // apart.
    EXPECT_EQ(field->caretIndex(), 3);
    key(Keyboard::LEFT, true);
    EXPECT_EQ(field->selectedText(), "😀");
    key(Keyboard::LEFT, true);
    EXPECT_EQ(field->selectedText(), "中😀");
    key(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "a👨‍👩‍👧b");
    EXPECT_EQ(field->caretIndex(), 1);
    key(Keyboard::DELETE);
    EXPECT_EQ(field->text(), "ab");
    key(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "b");
    key(Keyboard::BACKSPACE); // at the start: nothing
    EXPECT_EQ(field->text(), "b");
    key(Keyboard::END);
    EXPECT_EQ(field->caretIndex(), 1);
    key(Keyboard::HOME, true);
    EXPECT_EQ(field->selectionBeginIndex(), 0);
    EXPECT_EQ(field->selectionEndIndex(), 1);
    key(Keyboard::RIGHT); // collapses the selection at its end
    EXPECT_EQ(field->caretIndex(), 1);
    EXPECT_EQ(field->selectionBeginIndex(), field->selectionEndIndex());

    // Up and down go between lines, keeping the column roughly.
    field->setMultiline(true);
    field->setText("first\nsecond");
    field->setSelection(2, 2);
    key(Keyboard::DOWN);
    EXPECT_EQ(field->getLineIndexOfChar(field->caretIndex()), 1);
    // Column 2 of the second line is 6 + 2 = 8; glyph widths differ, so one place either way is
    // allowed.
    EXPECT_NEAR(field->caretIndex(), 8, 1);
    key(Keyboard::UP);
    // The way back is exact, even when Down landed a place off.
    EXPECT_EQ(field->caretIndex(), 2);
}

TEST_F(TextFieldTest, ClipboardCopyCutPaste)
{
    focusInput();
    stage->hostTextInput("copy me");
    key(Keyboard::letter('a'), false, true);
    key(Keyboard::letter('c'), false, true);
    EXPECT_EQ(Clipboard::current().text(), "copy me");
    field->setSelection(0, 5);
    key(Keyboard::letter('x'), false, true);
    EXPECT_EQ(field->text(), "me");
    EXPECT_EQ(Clipboard::current().text(), "copy ");
    key(Keyboard::END);
    key(Keyboard::letter('v'), false, true);
    EXPECT_EQ(field->text(), "mecopy ");
    EXPECT_EQ(listener->inputs.back(), "copy "); // a paste is announced like typing

    // A password never leaves the field.
    Clipboard::current().setText("kept");
    field->setDisplayAsPassword(true);
    key(Keyboard::letter('a'), false, true);
    key(Keyboard::letter('c'), false, true);
    key(Keyboard::letter('x'), false, true);
    // Cut must do nothing as a whole: neither the clipboard nor the text changes.
    EXPECT_EQ(Clipboard::current().text(), "kept");
    EXPECT_EQ(field->text(), "mecopy ");
}

TEST_F(TextFieldTest, CompositionShowsThenCommits)
{
    focusInput();
    stage->hostTextInput("名");
    // Typing 名 has already raised a change, so later counts are compared with this one.
    int changes = listener->changes;
    stage->hostComposition("ni", 2, 0);
    EXPECT_EQ(field->text(), "名");
    EXPECT_EQ(field->composition(), "ni");
    EXPECT_EQ(field->layout().length(), 3U); // shown at the caret
    auto box = field->getCharBoundaries(0);
    ASSERT_TRUE(box);
    EXPECT_GT(field->textInputBounds().x, box->right() + 5); // the candidate window goes after the preedit
    // The input method's cursor counts characters of the preedit: 1 stands between 你 and 好.
    stage->hostComposition("你好", 0, 0);
    const double before = field->textInputBounds().x;
    stage->hostComposition("你好", 1, 0);
    const double between = field->textInputBounds().x;
    stage->hostComposition("你好", 2, 0);
    const double after = field->textInputBounds().x;
    EXPECT_LT(before, between);
    EXPECT_LT(between, after);
    EXPECT_EQ(field->layout().length(), 3U);
    EXPECT_EQ(listener->changes, changes);

    // The host commits as typed text and then ends the composition; together that is one change,
    // not two.
    stage->hostTextInput("你好");
    stage->hostComposition("", 0, 0);
    EXPECT_EQ(field->text(), "名你好");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(field->caretIndex(), 3);
    EXPECT_EQ(listener->changes, changes + 1);

    // Losing the focus drops a composition in progress.
    stage->hostComposition("abc", 3, 0);
    stage->setFocus(nullptr);
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(field->text(), "名你好");
}

TEST_F(TextFieldTest, PasswordShowsMaskedButKeepsItsText)
{
    field->setDisplayAsPassword(true);
    field->setText("sécret");
    EXPECT_EQ(field->text(), "sécret");
    auto masked = make<TextField>();
    masked->setText("******");
    // Six stars for six characters; the é is two bytes, so masking by byte would be wider by one
    // star.
    EXPECT_NEAR(field->textWidth(), masked->textWidth(), 1e-6);
}

TEST_F(TextFieldTest, FormatsByRangeAndMarkup)
{
    field->setHtmlText("<b>bold</b> <font color='#ff0000'>red</font>");
    EXPECT_EQ(field->text(), "bold red");
    EXPECT_TRUE(*field->getTextFormat(0, 4).bold);
    // The range holds bold and plain characters, so the shared format has no value for bold.
    EXPECT_FALSE(field->getTextFormat(0, 8).bold.has_value());
    EXPECT_EQ(*field->getTextFormat(5).color, 0xFF0000U);

    TextFormat big;
    big.size = 30;
    field->setTextFormat(big, 5, 8);
    EXPECT_EQ(*field->getTextFormat(5, 8).size, 30);
    EXPECT_EQ(*field->getTextFormat(0, 4).size, 12);
    field->setTextFormat(big, 0); // one character
    EXPECT_EQ(*field->getTextFormat(0, 1).size, 30);
    EXPECT_EQ(*field->getTextFormat(1, 2).size, 12);

    // The mark-up written back reads to the same field.
    auto copy = make<TextField>();
    copy->setHtmlText(field->htmlText());
    EXPECT_EQ(copy->text(), field->text());
    for (int i = 0; i < field->length(); ++i) {
        EXPECT_EQ(copy->getTextFormat(i), field->getTextFormat(i)) << i;
    }

    // Appended text continues the last format; set text takes the default one.
    field->appendText("!");
    // Index 8 is the new mark, which follows a letter of size 30.
    EXPECT_EQ(*field->getTextFormat(8).size, 30);
    field->setTextColor(0x00FF00);
    EXPECT_EQ(*field->getTextFormat().color, 0x00FF00U);
    field->setText("plain");
    // The colour survives because setTextColor() also changed the default format; size 30 was set
    // on ranges and is gone.
    EXPECT_EQ(*field->getTextFormat().color, 0x00FF00U);
    EXPECT_EQ(*field->getTextFormat().size, 12);
    field->setText("");
    EXPECT_EQ(field->getTextFormat(), field->defaultTextFormat());
}

TEST_F(TextFieldTest, DragSelectsAndLinksSendEvents)
{
    field->setWidth(300);
    field->setHtmlText("pick <a href='event:open'>this</a> or <a href='http://x'>that</a>");
    // Gives the centre of a character in field coordinates. The index must name a character that
    // has a box.
    auto at = [this](int index) {
        auto box = field->getCharBoundaries(index);
        return geom::Point{box->x + box->width / 2, box->y + box->height / 2};
    };
    geom::Point from = at(0);
    geom::Point to = at(3);
    // Starting left of the first centre and ending right of the last one puts both letters inside
    // the selection.
    pointer(PointerInput::Kind::Down, from.x - 2, from.y);
    pointer(PointerInput::Kind::Move, to.x + 2, to.y);
    pointer(PointerInput::Kind::Up, to.x + 2, to.y);
    EXPECT_EQ(field->selectedText(), "pick");
    EXPECT_TRUE(listener->links.empty());

    geom::Point link = at(6);
    pointer(PointerInput::Kind::Down, link.x, link.y);
    pointer(PointerInput::Kind::Up, link.x, link.y);
    // The event carries what follows the prefix: event:open sends open.
    EXPECT_EQ(listener->links, std::vector<std::string>{"open"});
    geom::Point web = at(14);
    pointer(PointerInput::Kind::Down, web.x, web.y);
    pointer(PointerInput::Kind::Up, web.x, web.y);
    EXPECT_EQ(listener->links.size(), 1U); // only event: links are sent

    // Two presses on one place select its word.
    core::Clock::advance(1000);
    // The clock has just moved on so that the presses on the links do not count towards this pair.
    geom::Point word = at(10);
    for (int i = 0; i < 2; ++i) {
        pointer(PointerInput::Kind::Down, word.x - 1, word.y);
        pointer(PointerInput::Kind::Up, word.x - 1, word.y);
    }
    EXPECT_EQ(field->selectedText(), "or");

    EXPECT_EQ(field->getCharIndexAtPoint(at(6).x, at(6).y), 6);
    EXPECT_EQ(field->getCharIndexAtPoint(-5, -5), -1);
    EXPECT_EQ(field->getLineIndexAtPoint(5, 5), 0);
}

TEST_F(TextFieldTest, RendersTextBackgroundBorderAndCaret)
{
    field->setWidth(200);
    field->setHeight(40);
    field->setBackground(true);
    field->setBackgroundColor(0xFFFF00);
    field->setBorder(true);
    field->setBorderColor(0x0000FF);
    TextFormat f;
    f.size = 24;
    // Has to come before setText(), which gives new text the default format.
    field->setDefaultTextFormat(f);
    field->setText("Text 字");
    auto pixels = render();
    int w = static_cast<int>(field->textWidth());
    EXPECT_GT(darkPixels(pixels, 12, 12, 12 + w, 48), 40);
    // Right of the text lies bare yellow, whose green is 255, so nothing counts as dark.
    EXPECT_EQ(darkPixels(pixels, 14 + w, 12, 200, 48), 0);
    std::uint32_t inside = pixels[30 * kStageWidth + 190] & 0xFFFFFFU;
    EXPECT_EQ(inside, 0xFFFF00U);
    std::uint32_t edge = pixels[30 * kStageWidth + 10] & 0xFFFFFFU;
    EXPECT_EQ(edge, 0x0000FFU);

    // The caret of a focused input field blinks.
    focusInput();
    key(Keyboard::END);
    auto caretOn = render();
    core::Clock::advance(TextField::kCaretBlinkMs);
    stage->hostEnterFrame();
    auto caretOff = render();
    EXPECT_NE(caretOn, caretOff);
    core::Clock::advance(TextField::kCaretBlinkMs);
    stage->hostEnterFrame();
    // Two intervals are a full cycle: on, off, on again.
    EXPECT_EQ(render(), caretOn);
}

TEST_F(TextFieldTest, MovingALabelLaysItOutOnce)
{
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText("A label that moves");
    render();
    // Taken after a first render, so the first layout is not counted.
    std::size_t layouts = field->layout().layoutCount();
    for (int i = 0; i < 5; ++i) {
        field->setX(10 + 20 * i);
        render();
    }
    EXPECT_EQ(field->layout().layoutCount(), layouts);
    field->setText("Changed");
    render();
    EXPECT_EQ(field->layout().layoutCount(), layouts + 1);
}

TEST_F(TextFieldTest, ProcessLanguageReachesFieldsAlreadyLaidOut)
{
    field->setText("直");
    (void)field->textWidth();
    // Reading the width before has forced the layout, so the count is settled here.
    std::size_t layouts = field->layout().layoutCount();
    TextField::setLanguage("ja");
    EXPECT_EQ(TextField::language(), "ja");
    (void)field->textWidth();
    // One more layout although text and format are the same: the language alone has made the old
    // one stale.
    EXPECT_EQ(field->layout().layoutCount(), layouts + 1);
}

TEST_F(TextFieldTest, OwnLanguageDrawsItsGlyphFormsWhateverTheProcessLanguage)
{
    TextFormat big = field->defaultTextFormat();
    // Large glyphs, so that the regional forms of these characters show in the pixels.
    big.size = 48;
    field->setDefaultTextFormat(big);
    field->setWidth(140);
    field->setHeight(70);
    field->setText("直骨");
    TextField::setLanguage("zh-CN");
    auto chinese = render();
    field->setTextLanguage("ja");
    auto japanese = render();
    EXPECT_NE(japanese, chinese);
    TextField::setLanguage("zh-TW");
    // The field's own language wins, so the change of the process language must not show.
    EXPECT_EQ(render(), japanese);
    field->setTextLanguage("");
    TextField::setLanguage("zh-CN");
    EXPECT_EQ(render(), chinese);
}
