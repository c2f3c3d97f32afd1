/*
 * Ties a TextEditor, which holds the text and selection, to a TextLayout, which places its lines,
 * and handles the events, scrolling and painting of a text box. Changes to text or formats end in
 * changed(), which marks the layout stale, refits the box if asked, clamps the scroll position and
 * asks for a redraw; layout() then rebuilds when next needed. User input goes through userInsert()
 * and userErase(), which send CHANGE, while the setters for code do not. The layout holds the text
 * as displayed, with composition and mask, so indices are converted between it and the editor.
 */
#include "runtime/text/TextField.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEvent.h"
#include "runtime/render/Painter.h"
#include "runtime/text/Clipboard.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/Utf8.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace runtime::text {

using display::Keyboard;
using display::KeyboardEvent;
using display::MouseEvent;

namespace {

constexpr char32_t kPasswordMask = U'*';
constexpr std::uint32_t kSelectionColor = 0x3399FF;
constexpr double kSelectionAlpha = 0.4;
constexpr double kCaretWidth = 1;
constexpr double kBorderWidth = 1;
constexpr double kFitTolerance = 0.01; // a line that overhangs the box by less still counts as whole
constexpr std::string_view kEventScheme = "event:";

// Turns "\r\n" and a lone '\r' into '\n', the one character StyledText ends paragraphs at:
// "a\r\nb\rc" becomes "a\nb\nc".
std::u32string decode(std::string_view utf8)
{
    std::u32string in = Utf8::decode(utf8);
    std::u32string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == U'\r') {
            if (i + 1 < in.size() && in[i + 1] == U'\n') {
                ++i;
            }
            out += U'\n';
        } else {
            out += in[i];
        }
    }
    return out;
}

void setSource(cairo_t* cr, const render::Painter::Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

} // namespace

void TextField::setLanguage(std::string tag) { TextLayout::setDefaultLanguage(std::move(tag)); }

const std::string& TextField::language() { return TextLayout::defaultLanguage(); }

TextField::TextField() = default;

// Adds the listeners that stay for good. Those for ENTER_FRAME and for the stage's mouse events
// come and go with focus and dragging.
void TextField::constructed()
{
    InteractiveObject::constructed();
    addEventListener(KeyboardEvent::KEY_DOWN, {this, &TextField::onKeyDown});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &TextField::onMouseDown});
    addEventListener(MouseEvent::CLICK, {this, &TextField::onClick});
    addEventListener(MouseEvent::MOUSE_WHEEL, {this, &TextField::onWheel});
    addEventListener(display::FocusEvent::FOCUS_IN, {this, &TextField::onFocusIn});
    addEventListener(display::FocusEvent::FOCUS_OUT, {this, &TextField::onFocusOut});
}

// ---- text ----

std::string TextField::text() const { return Utf8::encode(editor_.content().text()); }

void TextField::setText(std::string_view text)
{
    // A composition belongs to the text being replaced; left in place, it would show in the middle
    // of the new one.
    editor_.clearComposition();
    editor_.setContent(StyledText(decode(text), defaultFormat_));
    changed();
}

std::string TextField::htmlText() const { return HtmlText::write(editor_.content()); }

void TextField::setHtmlText(std::string_view html)
{
    editor_.clearComposition();
    editor_.setContent(HtmlText::parse(html, defaultFormat_));
    changed();
}

void TextField::appendText(std::string_view text)
{
    std::size_t end = editor_.length();
    // Appended text continues the format of the last character. The format is copied because
    // formatAt() returns a reference into the runs that replace() is about to change.
    TextFormat format = end > 0 ? editor_.content().formatAt(end - 1) : defaultFormat_;
    editor_.replace(end, end, decode(text), format);
    changed();
}

// Swapped ends are accepted. The new text takes the format of the character at begin, or of the
// last one when begin is the end: with 5 characters, begin 5 reads index 4.
void TextField::replaceText(int begin, int end, std::string_view text)
{
    auto n = static_cast<int>(editor_.length());
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, 0, n);
    if (end < begin) {
        std::swap(begin, end);
    }
    TextFormat format =
        n == 0 ? defaultFormat_ : editor_.content().formatAt(static_cast<std::size_t>(begin < n ? begin : n - 1));
    editor_.replace(static_cast<std::size_t>(begin), static_cast<std::size_t>(end), decode(text), format);
    changed();
}

void TextField::replaceSelectedText(std::string_view text)
{
    // A change made by code: it bypasses admit(), so maxChars and restrict do not apply, and no
    // CHANGE is sent.
    editor_.replaceSelection(decode(text), defaultFormat_);
    changed();
}

int TextField::length() const { return static_cast<int>(editor_.length()); }

// ---- formats ----

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    // Characters already in the text keep their formats, but the layout is given the default
    // format as well and has to be rebuilt.
    defaultFormat_ = defaultFormat_.merged(format);
    changed();
}

// A negative begin means the whole text and a negative end means one character. With 5 characters,
// (-1, -1) gives [0, 5), (2, -1) gives [2, 3) and (2, 9) gives [2, 5). An end before begin gives
// an empty range at begin.
std::pair<std::size_t, std::size_t> TextField::formatRange(int begin, int end) const
{
    auto n = static_cast<int>(editor_.length());
    if (begin < 0) {
        begin = 0;
        end = n;
    } else if (end < 0) {
        end = begin + 1;
    }
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, begin, n);
    return {static_cast<std::size_t>(begin), static_cast<std::size_t>(end)};
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    auto [from, to] = formatRange(begin, end);
    // Edits a copy, as the editor hands out its content read-only. The length stays the same, so
    // setContent() leaves the caret and selection where they were.
    StyledText content = editor_.content();
    content.setFormat(format, from, to);
    editor_.setContent(std::move(content));
    changed();
}

TextFormat TextField::getTextFormat(int begin, int end) const
{
    // StyledText would report nothing set for an empty text; the default is what typed text would
    // get.
    if (editor_.length() == 0) {
        return defaultFormat_;
    }
    auto [from, to] = formatRange(begin, end);
    return editor_.content().format(from, to);
}

void TextField::setTextColor(std::uint32_t rgb)
{
    // Only the colour is set, so merging it into the text leaves the other attributes alone. The
    // default changes too, for text entered later.
    TextFormat colour;
    colour.color = rgb;
    defaultFormat_.color = rgb;
    setTextFormat(colour);
}

void TextField::setTextLanguage(std::string tag)
{
    language_ = std::move(tag);
    changed();
}

// ---- the box ----

void TextField::setAutoSize(AutoSize mode)
{
    autoSize_ = mode;
    changed();
}

void TextField::setAutoSize(std::string_view mode)
{
    if (mode == "left") {
        setAutoSize(AutoSize::Left);
    } else if (mode == "center") {
        setAutoSize(AutoSize::Center);
    } else if (mode == "right") {
        setAutoSize(AutoSize::Right);
    } else {
        // An unknown name turns automatic sizing off and is no error.
        setAutoSize(AutoSize::None);
    }
}

void TextField::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    changed();
}

// Needs no changed(): the setting decides what may be typed, and the layout is not given it.
void TextField::setMultiline(bool multiline) { editor_.setMultiline(multiline); }

void TextField::setWidth(double width)
{
    // The width is given as it appears after scaling and stored unscaled: 200 at a scale of 2
    // stores 100. At a scale of 0 the value is stored as it is, which avoids a division by zero.
    double scale = std::abs(scaleX());
    width_ = std::max(0.0, scale > 0 ? width / scale : width);
    changed(wordWrap_); // a wrapped text's height follows its new lines; otherwise the size set stays
}

void TextField::setHeight(double height)
{
    double scale = std::abs(scaleY());
    height_ = std::max(0.0, scale > 0 ? height / scale : height);
    // A refit here would overwrite the height just set when automatic sizing is on.
    changed(false);
}

void TextField::setBorder(bool on) { redrawWith(border_, on); }

void TextField::setBorderColor(std::uint32_t rgb) { redrawWith(borderColor_, rgb); }

void TextField::setBackground(bool on) { redrawWith(background_, on); }

void TextField::setBackgroundColor(std::uint32_t rgb) { redrawWith(backgroundColor_, rgb); }

// ---- layout ----

const TextLayout& TextField::layout() const
{
    // Built on demand, so several setters in a row cost one rebuild. The layout gets
    // editor_.display(), not the bare content, which is why its indices have to pass through
    // toDisplay() and fromDisplay().
    if (layoutStale_) {
        layoutStale_ = false;
        std::optional<char32_t> mask;
        if (password_) {
            mask = kPasswordMask;
        }
        layout_.setText(editor_.display(defaultFormat_, mask), defaultFormat_);
        layout_.setWordWrap(wordWrap_);
        // Lines get the box less a gutter on each side, and never a negative width.
        layout_.setWidth(std::max(0.0, width_ - 2 * kGutter));
        layout_.setLanguage(language_);
    }
    return layout_;
}

void TextField::changed(bool refit)
{
    // The order matters: the flag comes first so that the steps below measure the new text, and
    // the refit precedes the clamping because the scroll limits depend on the size of the box.
    layoutStale_ = true;
    if (refit) {
        applyAutoSize();
    }
    clampScroll();
    contentChanged();
}

void TextField::applyAutoSize()
{
    if (autoSize_ == AutoSize::None) {
        return;
    }
    const TextLayout& l = layout();
    // Wrapped text keeps its width and only grows or shrinks in height.
    double newWidth = wordWrap_ ? width_ : l.textWidth() + 2 * kGutter;
    double newHeight = l.textHeight() + 2 * kGutter;
    double shift = 0;
    if (autoSize_ == AutoSize::Center) {
        // Keeps the middle or the right edge in place: going from 100 to 60 wide moves the field
        // by 20 for Center and by 40 for Right. Left needs no shift.
        shift = (width_ - newWidth) / 2;
    } else if (autoSize_ == AutoSize::Right) {
        shift = width_ - newWidth;
    }
    width_ = newWidth;
    height_ = newHeight;
    // The layout was built for the old width. Setting the new one directly avoids marking it stale
    // and building it again.
    layout_.setWidth(std::max(0.0, width_ - 2 * kGutter));
    if (shift != 0) {
        // Along the field's own x axis, so that a scaled field keeps its side too.
        const geom::Matrix& m = matrix();
        // The matrix turns the shift into the parent's units: with a scale of 2 and no rotation, a
        // shift of 20 moves the field by 40.
        setPosition(x() + m.a * shift, y() + m.b * shift);
    }
}

double TextField::textWidth() const { return layout().textWidth(); }

double TextField::textHeight() const { return layout().textHeight(); }

int TextField::numLines() const { return static_cast<int>(layout().numLines()); }

std::size_t TextField::lineIndex(int line) const
{
    // The per-line getters go through this check and throw on a bad line, while the lookups by
    // character or point return -1 or nothing.
    if (line < 0 || static_cast<std::size_t>(line) >= layout().numLines()) {
        throw std::out_of_range("text field line index out of range: " + std::to_string(line));
    }
    return static_cast<std::size_t>(line);
}

std::string TextField::getLineText(int line) const
{
    const LineMetrics& m = layout().line(lineIndex(line));
    // Converted to text indices, so a composition that shows on the line is not part of the string
    // returned.
    std::size_t begin = editor_.fromDisplay(m.begin);
    std::size_t end = editor_.fromDisplay(m.begin + m.length);
    return Utf8::encode(std::u32string_view(editor_.content().text()).substr(begin, end - begin));
}

int TextField::getLineLength(int line) const
{
    const LineMetrics& m = layout().line(lineIndex(line));
    // Both ends are converted before subtracting, as m.length would count composed characters too.
    return static_cast<int>(editor_.fromDisplay(m.begin + m.length) - editor_.fromDisplay(m.begin));
}

int TextField::getLineOffset(int line) const
{
    return static_cast<int>(editor_.fromDisplay(layout().line(lineIndex(line)).begin));
}

int TextField::getLineIndexOfChar(int index) const
{
    if (index < 0 || index >= length()) {
        return -1;
    }
    return static_cast<int>(layout().lineOfChar(editor_.toDisplay(static_cast<std::size_t>(index))));
}

LineMetrics TextField::getLineMetrics(int line) const
{
    // A copy, since the shift from layout to field coordinates must not reach the layout's own
    // metrics.
    LineMetrics m = layout().line(lineIndex(line));
    m.x += kGutter - scrollH_;
    m.y += kGutter - scrollTop();
    return m;
}

std::optional<geom::Rectangle> TextField::getCharBoundaries(int index) const
{
    if (index < 0 || index >= length()) {
        return std::nullopt;
    }
    auto box = layout().charBoundaries(editor_.toDisplay(static_cast<std::size_t>(index)));
    if (!box) {
        return std::nullopt;
    }
    return box->offset(kGutter - scrollH_, kGutter - scrollTop());
}

geom::Point TextField::toLayout(double x, double y) const
{
    // Undoes the offset that getLineMetrics() and getCharBoundaries() add: a field x is the layout
    // x plus kGutter minus scrollH_, and y works the same way with scrollTop().
    return {x - kGutter + scrollH_, y - kGutter + scrollTop()};
}

int TextField::getCharIndexAtPoint(double x, double y) const
{
    geom::Point p = toLayout(x, y);
    auto index = layout().charIndexAt(p.x, p.y);
    return index ? static_cast<int>(editor_.fromDisplay(*index)) : -1;
}

int TextField::getLineIndexAtPoint(double x, double y) const
{
    geom::Point p = toLayout(x, y);
    // Only y decides, so a point beside a short line still finds that line.
    auto line = layout().lineIndexAt(p.y);
    return line ? static_cast<int>(*line) : -1;
}

std::size_t TextField::caretAt(double x, double y) const
{
    geom::Point p = toLayout(x, y);
    // Gives an index for any point, unlike getCharIndexAtPoint(), so a press or drag beside the
    // text still places the caret.
    return editor_.fromDisplay(layout().caretIndexAt(p.x, p.y));
}

// ---- scrolling ----

double TextField::scrollTop() const
{
    const TextLayout& l = layout();
    // scrollV_ counts lines from 1. The min() covers the time between the text getting shorter and
    // clampScroll() lowering scrollV_. The layout must have at least one line here.
    return l.line(std::min(static_cast<std::size_t>(scrollV_ - 1), l.numLines() - 1)).y;
}

int TextField::maxScrollV() const
{
    const TextLayout& l = layout();
    std::size_t n = l.numLines();
    double inner = height_ - 2 * kGutter;
    double bottom = l.line(n - 1).y + l.line(n - 1).height;
    for (std::size_t i = 0; i < n; ++i) {
        if (bottom - l.line(i).y <= inner + kFitTolerance) {
            return static_cast<int>(i) + 1;
        }
    }
    // Even the last line is taller than the box, so it may still be scrolled to the top.
    return static_cast<int>(n);
}

int TextField::bottomScrollV() const
{
    const TextLayout& l = layout();
    double top = scrollTop();
    double inner = height_ - 2 * kGutter;
    int last = scrollV_;
    for (auto i = static_cast<std::size_t>(scrollV_ - 1); i < l.numLines(); ++i) {
        if (l.line(i).y + l.line(i).height - top > inner + kFitTolerance) {
            break;
        }
        last = static_cast<int>(i) + 1;
    }
    return last;
}

void TextField::setScrollV(int line)
{
    int v = std::clamp(line, 1, maxScrollV());
    // Without a real change there is no redraw and no SCROLL event, so callers may pass values
    // past the limits freely.
    if (v != scrollV_) {
        scrollV_ = v;
        contentChanged();
        dispatch(core::Event::SCROLL, true);
    }
}

double TextField::maxScrollH() const
{
    // Wrapped lines are laid out to the width of the box, so there is nothing to scroll sideways
    // to.
    if (wordWrap_) {
        return 0;
    }
    return std::max(0.0, layout().textWidth() - (width_ - 2 * kGutter));
}

void TextField::setScrollH(double pixels)
{
    double h = std::clamp(pixels, 0.0, maxScrollH());
    if (h != scrollH_) {
        scrollH_ = h;
        contentChanged();
        dispatch(core::Event::SCROLL, true);
    }
}

void TextField::clampScroll()
{
    // A field that was never scrolled needs no layout for this.
    if (scrollV_ > 1) {
        // Setting the present value again clamps it to the new limit and sends SCROLL only if it
        // had to move.
        setScrollV(scrollV_);
    }
    if (scrollH_ > 0) {
        setScrollH(scrollH_);
    }
}

void TextField::scrollToCaret()
{
    const TextLayout& l = layout();
    // The place where the caret is drawn, which during a composition is the input method's cursor
    // inside the composed text.
    std::size_t shown = editor_.toDisplay(editor_.caret()) + (editor_.composing() ? compositionCursor_ : 0);
    std::size_t line = l.lineOfChar(shown);
    if (static_cast<int>(line) + 1 < scrollV_) {
        setScrollV(static_cast<int>(line) + 1);
    } else if (static_cast<int>(line) + 1 > bottomScrollV()) {
        double bottom = l.line(line).y + l.line(line).height;
        int first = static_cast<int>(line) + 1;
        while (first > 1 && bottom - l.line(static_cast<std::size_t>(first - 2)).y <= height_ - 2 * kGutter) {
            --first;
        }
        setScrollV(first);
    }
    double x = l.caretRect(shown).x;
    double inner = width_ - 2 * kGutter;
    if (x < scrollH_) {
        setScrollH(x);
    } else if (x > scrollH_ + inner - kCaretWidth) {
        // Leaves room for the caret itself: with 100 inside and x at 130, the scroll position
        // asked for is 31.
        setScrollH(x - inner + kCaretWidth);
    }
}

// ---- editing ----

void TextField::setType(Type type)
{
    type_ = type;
    // The frame listener drives the blinking and is of use only to an input field. A field that
    // becomes one while it has focus gets no new focus event, so onFocusIn() is called directly.
    if (type_ != Type::Input) {
        removeEventListener(core::Event::ENTER_FRAME, {this, &TextField::onEnterFrame});
    } else if (hasFocus()) {
        onFocusIn();
    }
    contentChanged();
}

void TextField::setType(std::string_view type) { setType(type == "input" ? Type::Input : Type::Dynamic); }

void TextField::setSelectable(bool on) { redrawWith(selectable_, on); }

void TextField::setSelection(int begin, int end)
{
    // Negative values become 0 before the cast, which would otherwise turn them into huge indices;
    // the editor clamps the upper end.
    editor_.setSelection(static_cast<std::size_t>(std::max(begin, 0)), static_cast<std::size_t>(std::max(end, 0)));
    restartBlink();
    contentChanged();
}

std::string TextField::selectedText() const { return Utf8::encode(editor_.selectedText()); }

// A negative count becomes 0, which sets no limit.
void TextField::setMaxChars(int count) { editor_.setMaxChars(static_cast<std::size_t>(std::max(count, 0))); }

void TextField::setRestrict(std::optional<std::string> pattern) { editor_.setRestrict(std::move(pattern)); }

void TextField::setDisplayAsPassword(bool on)
{
    password_ = on;
    // Masking changes the glyphs and so the widths, so a redraw alone would not do.
    changed();
}

std::string TextField::composition() const { return Utf8::encode(editor_.composition()); }

void TextField::announceChange() { dispatch(core::Event::CHANGE, true); }

void TextField::restartBlink()
{
    blinkStart_ = core::Clock::now();
    // The caret shows at once after an action and does not wait for the next phase of the blink.
    blinkOn_ = true;
}

void TextField::moveCaret(std::size_t index, bool extend)
{
    // The editor has to move first, since scrollToCaret() reads the new position from it.
    editor_.moveCaret(index, extend);
    scrollToCaret();
    restartBlink();
    contentChanged();
}

// Returns whether anything was inserted. With `announce`, TEXT_INPUT goes out first with the text
// as entered, before the limits are applied, and a listener that cancels it stops the insertion.
bool TextField::userInsert(std::u32string_view text, bool announce)
{
    if (announce) {
        display::TextEvent event(std::string(display::TextEvent::TEXT_INPUT), true, true, Utf8::encode(text));
        if (!dispatchEvent(event)) {
            return false;
        }
    }
    // Called after the event, so that what a listener did to the selection or the text counts. If
    // nothing is let in, the selection stays as it was.
    std::u32string admitted = editor_.admit(text);
    if (admitted.empty()) {
        return false;
    }
    editor_.replaceSelection(admitted, defaultFormat_);
    changed();
    scrollToCaret();
    restartBlink();
    // Sent last, when text, scroll position and caret are up to date for the listeners.
    announceChange();
    return true;
}

// Does not look at the field's type; the caller decides whether the user may edit. An empty range
// changes nothing and sends no CHANGE.
void TextField::userErase(std::size_t begin, std::size_t end)
{
    if (begin >= end) {
        return;
    }
    editor_.setSelection(begin, end);
    editor_.replaceSelection(U"", defaultFormat_);
    changed();
    scrollToCaret();
    restartBlink();
    announceChange();
}

void TextField::insertText(std::string_view utf8)
{
    if (editor_.composing()) {
        // The text that comes in takes the place of the composition. The layout is refreshed here
        // because userInsert() may let nothing in and then return without doing so.
        editor_.clearComposition();
        changed();
    }
    userInsert(decode(utf8), false);
}

void TextField::setComposition(std::string_view utf8, int cursor, int /*selectionLength*/)
{
    std::u32string text = decode(utf8);
    // Erases at the first step of a composition only; later steps just replace the composed text.
    // The limits are not applied here but when the text arrives through insertText().
    if (!text.empty() && editor_.hasSelection() && !editor_.composing()) {
        userErase(editor_.selectionBegin(), editor_.selectionEnd()); // composing over a selection replaces it
    }
    // The input method counts its cursor in characters of the preedit, as the window system hands it on.
    compositionCursor_ = static_cast<std::size_t>(std::clamp(cursor, 0, static_cast<int>(text.size())));
    // The cursor above is clamped with text.size(), so the move must come after it. An empty text
    // ends the composition.
    editor_.setComposition(std::move(text));
    changed();
    scrollToCaret();
    restartBlink();
}

void TextField::copySelection() const
{
    // With nothing selected the clipboard keeps what it has, and a password field never puts its
    // text there.
    if (editor_.hasSelection() && !password_) {
        Clipboard::current().setText(selectedText());
    }
}

// ---- input ----

void TextField::onKeyDown(KeyboardEvent& event)
{
    if (!hasFocus() || editor_.composing()) {
        return; // keys during composition belong to the input method
    }
    // This refers to the field's own layout, which an edit makes stale, so the cases below work
    // out their positions before they change the text.
    const TextLayout& l = layout(); // with no composition, shown and text indices are the same
    bool editable = type_ == Type::Input;
    bool shift = event.shiftKey();
    bool ctrl = event.ctrlKey();
    std::size_t caret = editor_.caret();
    std::size_t n = editor_.length();
    // Up and down keep the caret's x; pages move by the lines that show.
    auto lineMove = [&](int lines) {
        // Signed, so that a move above the first line comes out negative. It then goes to the
        // start of the text, and one below the last line goes to the end.
        auto target = static_cast<long>(l.lineOfChar(caret)) + lines;
        if (target < 0) {
            return std::size_t{0};
        }
        if (target >= static_cast<long>(l.numLines())) {
            return n;
        }
        const LineMetrics& m = l.line(static_cast<std::size_t>(target));
        // Asks for the caret at its present x and half way down the target line, so that the point
        // falls clearly within that line.
        return l.caretIndexAt(l.caretRect(caret).x, m.y + m.height / 2);
    };
    int page = std::max(1, bottomScrollV() - scrollV_ + 1);
    switch (event.keyCode()) {
    case Keyboard::LEFT:
        // Without Shift, a selection collapses to its near end and the caret goes no further. The
        // right arrow does the same at the other end.
        if (editor_.hasSelection() && !shift) {
            moveCaret(editor_.selectionBegin(), false);
        } else {
            moveCaret(ctrl ? l.previousWordStop(caret) : l.previousCursorStop(caret), shift);
        }
        return;
    case Keyboard::RIGHT:
        if (editor_.hasSelection() && !shift) {
            moveCaret(editor_.selectionEnd(), false);
        } else {
            moveCaret(ctrl ? l.nextWordStop(caret) : l.nextCursorStop(caret), shift);
        }
        return;
    case Keyboard::UP:
        moveCaret(lineMove(-1), shift);
        return;
    case Keyboard::DOWN:
        moveCaret(lineMove(1), shift);
        return;
    case Keyboard::PAGE_UP:
        moveCaret(lineMove(-page), shift);
        return;
    case Keyboard::PAGE_DOWN:
        moveCaret(lineMove(page), shift);
        return;
    case Keyboard::HOME:
        moveCaret(ctrl ? 0 : l.line(l.lineOfChar(caret)).begin, shift);
        return;
    case Keyboard::END: {
        const LineMetrics& m = l.line(l.lineOfChar(caret));
        std::size_t end = m.begin + m.length;
        // A line's length includes its newline. End has to stop before it, as the position after
        // it belongs to the next line. The checks before it keep the text access in range.
        if (end > m.begin && end <= n && editor_.content().text()[end - 1] == U'\n') {
            --end;
        }
        moveCaret(ctrl ? n : end, shift);
        return;
    }
    case Keyboard::BACKSPACE:
        if (editable) {
            editor_.hasSelection() ? userErase(editor_.selectionBegin(), editor_.selectionEnd())
                                   : userErase(l.previousCursorStop(caret), caret);
        }
        return;
    case Keyboard::DELETE:
        if (editable) {
            editor_.hasSelection() ? userErase(editor_.selectionBegin(), editor_.selectionEnd())
                                   : userErase(caret, l.nextCursorStop(caret));
        }
        return;
    case Keyboard::ENTER:
        // admit() would drop the line break in a single-line field anyway; testing here also
        // avoids sending TEXT_INPUT for it.
        if (editable && multiline()) {
            userInsert(U"\n", true);
        }
        return;
    default:
        break;
    }
    // Plain characters are not taken from key events; they come in through insertText().
    if (!ctrl) {
        return;
    }
    std::uint32_t key = event.keyCode();
    if (key == Keyboard::letter('a')) {
        editor_.setSelection(0, n);
        contentChanged();
    } else if (key == Keyboard::letter('c')) {
        copySelection();
    } else if (key == Keyboard::letter('x') && editable && !password_) {
        // Copies before erasing, as the erase removes the selection. A password field is left out
        // because the copy would do nothing and the text would be lost.
        copySelection();
        userErase(editor_.selectionBegin(), editor_.selectionEnd());
    } else if (key == Keyboard::letter('v') && editable) {
        // Pasted text is treated like typed text: it is announced, filtered and cut at maxChars.
        userInsert(decode(Clipboard::current().text()), true);
    }
}

void TextField::onMouseDown(MouseEvent& event)
{
    if (!selectable_ && type_ != Type::Input) {
        return;
    }
    std::size_t index = caretAt(event.localX(), event.localY());
    std::int64_t now = core::Clock::now();
    // A double click needs both presses at the same text index within kDoubleClickMs. With Shift
    // held the press extends the selection instead.
    bool second = now - lastPressMs_ < kDoubleClickMs && index == lastPressIndex_ && !event.shiftKey();
    lastPressMs_ = now;
    lastPressIndex_ = index;
    if (second && !editor_.composing()) {
        // A second press on the same place selects the word there.
        const TextLayout& l = layout();
        // Finds the end first and goes back from there. Going back from index itself could reach
        // the word before when the press is at the start of a word.
        std::size_t end = l.nextWordStop(index);
        editor_.setSelection(l.previousWordStop(end), end);
        restartBlink();
        contentChanged();
        // Returns before the drag is set up, so moving the pointer now does not disturb the
        // selected word.
        return;
    }
    moveCaret(index, event.shiftKey());
    dragging_ = true;
    // Cleared at each press that may start a drag, so that a click without movement can still
    // follow a link.
    draggedSelection_ = false;
    if (display::Stage* s = stage()) {
        // The stage hears the pointer wherever it goes while the button is down.
        dragStage_ = s->self<display::Stage>();
        s->addEventListener(MouseEvent::MOUSE_MOVE, {this, &TextField::onStageMouseMove});
        s->addEventListener(MouseEvent::MOUSE_UP, {this, &TextField::onStageMouseUp});
    }
}

void TextField::onStageMouseMove(MouseEvent& event)
{
    if (!dragging_) {
        return;
    }
    // The event comes from the stage, so its position is converted to the field's own coordinates.
    geom::Point p = globalToLocal({event.stageX(), event.stageY()});
    // Dragging past the top or bottom scrolls a line at a time.
    if (p.y < 0) {
        setScrollV(scrollV_ - 1);
    } else if (p.y > height_) {
        setScrollV(scrollV_ + 1);
    }
    // Read after the scroll step, so the caret goes to the line now under the pointer.
    std::size_t index = caretAt(p.x, p.y);
    // Movement within the same caret position does not count as a drag, so a slightly unsteady
    // click still works on links.
    if (index != editor_.caret()) {
        draggedSelection_ = true;
        moveCaret(index, true);
    }
}

void TextField::onStageMouseUp()
{
    dragging_ = false;
    // Uses the stage remembered at the press, as the field may have left it since. If that stage
    // no longer exists, or no drag was started, there is nothing to remove.
    if (core::Ref<display::Stage> s = dragStage_.lock()) {
        s->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &TextField::onStageMouseMove});
        s->removeEventListener(MouseEvent::MOUSE_UP, {this, &TextField::onStageMouseUp});
    }
    dragStage_.reset();
}

void TextField::onClick(MouseEvent& event)
{
    // The click that ends a drag selection must not open the link under the pointer.
    if (draggedSelection_) {
        return;
    }
    int index = getCharIndexAtPoint(event.localX(), event.localY());
    if (index < 0) {
        return;
    }
    std::string url = editor_.content().formatAt(static_cast<std::size_t>(index)).url.value_or("");
    // Tests for a prefix: "event:buy" sends a LINK event with the text "buy".
    if (url.rfind(kEventScheme, 0) == 0) {
        dispatchEvent(
            display::TextEvent(std::string(display::TextEvent::LINK), true, false, url.substr(kEventScheme.size())));
    } else if (!url.empty()) {
        core::Log::debug("text link {} is not opened: only event: links are", url);
    }
}

void TextField::onWheel(MouseEvent& event)
{
    if (mouseWheelEnabled_) {
        setScrollV(scrollV_ - static_cast<int>(std::lround(event.delta())));
    }
}

void TextField::onFocusIn()
{
    if (type_ == Type::Input) {
        restartBlink();
        addEventListener(core::Event::ENTER_FRAME, {this, &TextField::onEnterFrame});
    }
    // Redrawn for any type of field, since the selection is painted only while the field has
    // focus.
    contentChanged();
}

void TextField::onFocusOut()
{
    removeEventListener(core::Event::ENTER_FRAME, {this, &TextField::onEnterFrame});
    if (editor_.composing()) {
        // An unfinished composition is thrown away and not added to the text.
        editor_.clearComposition();
        changed();
    }
    // Ends a drag that is still running, so that no mouse listener stays on the stage.
    onStageMouseUp();
    contentChanged();
}

void TextField::onEnterFrame()
{
    // Whole periods since the last restart: the caret is on during the first, off during the
    // second, and so on.
    bool on = ((core::Clock::now() - blinkStart_) / kCaretBlinkMs) % 2 == 0;
    // Redraws when the phase flips and not on each frame.
    if (on != blinkOn_) {
        blinkOn_ = on;
        contentChanged();
    }
}

bool TextField::caretShown() const { return type_ == Type::Input && blinkOn_ && hasFocus(); }

// ---- display hooks ----

geom::Rectangle TextField::textInputBounds() const
{
    std::size_t shown = editor_.toDisplay(editor_.caret()) + (editor_.composing() ? compositionCursor_ : 0);
    // The same place where paintContent() draws the caret, in field coordinates.
    return layout().caretRect(shown).offset(kGutter - scrollH_, kGutter - scrollTop());
}

std::optional<display::Cursor> TextField::cursorHint() const
{
    int index = getCharIndexAtPoint(mouseX(), mouseY());
    // A link takes precedence, so it shows the hand even in a field whose text can be selected.
    if (index >= 0 && !editor_.content().formatAt(static_cast<std::size_t>(index)).url.value_or("").empty()) {
        return display::Cursor::Hand;
    }
    if (type_ == Type::Input || selectable_) {
        return display::Cursor::IBeam;
    }
    return std::nullopt;
}

// The bounds are those of the box, not of the text, which is clipped to it when painted.
geom::Rectangle TextField::contentBounds(bool /*withStrokes*/) const { return {0, 0, width_, height_}; }

bool TextField::hitTestContent(double localX, double localY, bool /*shapeFlag*/) const
{
    return contentBounds(true).contains(localX, localY);
}

void TextField::paintContent(render::Painter& painter) const
{
    cairo_t* cr = painter.cairo();
    cairo_save(cr);
    painter.applyMatrix();
    if (background_) {
        setSource(cr, painter.color(backgroundColor_));
        cairo_rectangle(cr, 0, 0, width_, height_);
        cairo_fill(cr);
    }
    // The second save holds the clip and the scroll offset, so that they can be undone before the
    // border is drawn while the field's matrix stays in force.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_clip(cr);
    const TextLayout& l = layout();
    double top = scrollTop();
    cairo_translate(cr, kGutter - scrollH_, kGutter - top);
    // Painted before the text so that it lies behind the glyphs, and left out during a
    // composition.
    if (hasFocus() && editor_.hasSelection() && !editor_.composing()) {
        setSource(cr, painter.color(kSelectionColor, kSelectionAlpha));
        for (const geom::Rectangle& r :
            l.selectionRects(editor_.toDisplay(editor_.selectionBegin()), editor_.toDisplay(editor_.selectionEnd()))) {
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        cairo_fill(cr);
    }
    auto first = static_cast<std::size_t>(scrollV_ - 1);
    std::size_t last = first;
    // Stops at the first line that starts below the box, so a line cut off by the lower edge is
    // still painted. `last` is one past the final line.
    while (last < l.numLines() && l.line(last).y - top < height_ - kGutter) {
        ++last;
    }
    l.paint(cr, painter.colorTransform(), first, last);
    if (caretShown()) {
        std::size_t shown = editor_.toDisplay(editor_.caret()) + (editor_.composing() ? compositionCursor_ : 0);
        geom::Rectangle caret = l.caretRect(shown);
        // The caret takes the colour of the character before it, or of the first one at the start
        // of the text. An empty text has no character to ask, so the field's text colour is used.
        std::size_t at = editor_.caret() > 0 ? editor_.caret() - 1 : 0;
        std::uint32_t colour = editor_.length() > 0 ? editor_.content().formatAt(at).color.value_or(0) : textColor();
        setSource(cr, painter.color(colour));
        cairo_rectangle(cr, caret.x, caret.y, kCaretWidth, caret.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (border_) {
        setSource(cr, painter.color(borderColor_));
        cairo_set_line_width(cr, kBorderWidth);
        // A stroke lies half on each side of its path, so the path is moved in by half the line
        // width to keep the whole border inside the box.
        cairo_rectangle(cr, kBorderWidth / 2, kBorderWidth / 2, width_ - kBorderWidth, height_ - kBorderWidth);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace runtime::text
