#pragma once
// A text field on the display: static and dynamic text, and input fields that a user edits with caret,
// selection, clipboard and input methods. It shows plain or marked-up text with formats by range, sizes
// itself around its text when asked, wraps, scrolls by lines and sends "change", "textInput",
// "scroll" and "link" events.
//
// Every index and length of this class counts Unicode code points (characters), never bytes or
// UTF-16 units, so that no half character is ever shown, selected or deleted. Texts come in and go out
// as UTF-8; invalid bytes read as U+FFFD.

#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::display {
class KeyboardEvent;
class MouseEvent;
class Stage;
} // namespace runtime::display

namespace runtime::text {

class TextField : public display::InteractiveObject {
public:
    enum class Type { Dynamic, Input };
    // Which side stays put when the field sizes itself around its text; None keeps the box.
    enum class AutoSize { None, Left, Center, Right };

    // Space between the box and the text on every side.
    static constexpr double kGutter = 2;
    static constexpr double kDefaultWidth = 100;
    static constexpr double kDefaultHeight = 100;
    static constexpr std::int64_t kCaretBlinkMs = 500;
    // Two presses on one place within this select the word there.
    static constexpr std::int64_t kDoubleClickMs = 500;

    // The process-wide language ("zh-CN", "ja", "ar", …): glyph forms, shaping and line breaks of every
    // field that does not set its own.
    static void setLanguage(std::string tag);
    static const std::string& language();

    TextField();

    // ---- text ----
    std::string text() const;
    // Replaces the whole text, in the default format. "\r\n" and "\r" become "\n".
    void setText(std::string_view text);
    // The text as mark-up (see HtmlText), and replacing it from mark-up over the default format.
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    // Adds text at the end, in the format of the last character.
    void appendText(std::string_view text);
    // Replaces [begin, end), the new text in the format of the first character replaced.
    void replaceText(int begin, int end, std::string_view text);
    // Replaces the selection, in the default format; the caret lands after it.
    void replaceSelectedText(std::string_view text);
    int length() const;

    // ---- formats ----
    // The format of new text (typed, or set with setText); setting it merges the attributes set.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Merges a format into [begin, end): begin -1 is the whole text, end -1 the one character at begin.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // What [begin, end) shares (-1 for the whole text); the default format while the field is empty.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    std::uint32_t textColor() const { return defaultFormat_.color.value_or(0); }
    // Colours all text and the default format.
    void setTextColor(std::uint32_t rgb);
    // This field's own language over the process-wide one; empty for that one.
    const std::string& textLanguage() const { return language_; }
    void setTextLanguage(std::string tag);

    // ---- the box ----
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize mode);
    // "none", "left", "center", "right"; anything else is None.
    void setAutoSize(std::string_view mode);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    bool multiline() const { return editor_.multiline(); }
    void setMultiline(bool multiline);
    // The box's size; unlike other display objects the field resizes its box rather than scaling. A
    // size set holds until the text, its format or the auto-size changes again.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }
    bool border() const { return border_; }
    void setBorder(bool on);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb);
    bool background() const { return background_; }
    void setBackground(bool on);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb);

    // ---- measures and lines (field coordinates: the box's top left is (0, 0)) ----
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    std::string getLineText(int line) const;
    int getLineLength(int line) const;
    int getLineOffset(int line) const;
    int getLineIndexOfChar(int index) const;
    // The line's metrics; x and y in field coordinates as it is scrolled now.
    LineMetrics getLineMetrics(int line) const;
    std::optional<geom::Rectangle> getCharBoundaries(int index) const;
    // -1 when the point is over no character or no line.
    int getCharIndexAtPoint(double x, double y) const;
    int getLineIndexAtPoint(double x, double y) const;

    // ---- scrolling: scrollV counts lines from 1, scrollH pixels ----
    int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    int maxScrollV() const;
    // The last line that shows whole.
    int bottomScrollV() const;
    double scrollH() const { return scrollH_; }
    void setScrollH(double pixels);
    double maxScrollH() const;
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool on) { mouseWheelEnabled_ = on; }

    // ---- editing ----
    Type type() const { return type_; }
    void setType(Type type);
    // "input" makes an input field; anything else a dynamic one.
    void setType(std::string_view type);
    bool selectable() const { return selectable_; }
    void setSelectable(bool on);
    int caretIndex() const { return static_cast<int>(editor_.caret()); }
    int selectionBeginIndex() const { return static_cast<int>(editor_.selectionBegin()); }
    int selectionEndIndex() const { return static_cast<int>(editor_.selectionEnd()); }
    void setSelection(int begin, int end);
    std::string selectedText() const;
    // The most characters a user may type in; 0 for no limit (code may put in more).
    int maxChars() const { return static_cast<int>(editor_.maxChars()); }
    void setMaxChars(int count);
    // The characters a user may type (see CharacterFilter); nothing for all.
    const std::optional<std::string>& restrict() const { return editor_.restrict(); }
    void setRestrict(std::optional<std::string> pattern);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    // The input method's text in progress, shown underlined at the caret.
    std::string composition() const;

    // The laid-out text as shown, for measuring and tests.
    const TextLayout& layout() const;

    // ---- display hooks ----
    bool acceptsFocus() const override { return type_ == Type::Input || selectable_; }
    bool acceptsTextInput() const override { return type_ == Type::Input; }
    void insertText(std::string_view utf8) override;
    void setComposition(std::string_view utf8, int cursor, int selectionLength) override;
    geom::Rectangle textInputBounds() const override;
    std::optional<display::Cursor> cursorHint() const override;

protected:
    void constructed() override;
    geom::Rectangle contentBounds(bool withStrokes) const override;
    void paintContent(render::Painter& painter) const override;
    bool hitTestContent(double localX, double localY, bool shapeFlag) const override;

private:
    // Everything that changes what shows goes through here: the layout is told, the box fitted to the
    // text (unless the box itself was set, which stays until the text or the auto-size changes), the
    // scroll kept in range and the field redrawn.
    void changed(bool refit = true);
    // Sets a field that only changes how the box is drawn.
    template <class T>
    void redrawWith(T& field, T value)
    {
        field = value;
        contentChanged();
    }
    // The character range of setTextFormat and getTextFormat: begin -1 the whole text, end -1 one
    // character.
    std::pair<std::size_t, std::size_t> formatRange(int begin, int end) const;
    void applyAutoSize();
    void clampScroll();
    void scrollToCaret();
    void restartBlink();
    // A user's edit: announced by a cancelable textInput event, limited by restrict and maxChars.
    bool userInsert(std::u32string_view text, bool announce);
    void userErase(std::size_t begin, std::size_t end);
    void announceChange();
    void moveCaret(std::size_t index, bool extend);
    void copySelection() const;

    void onKeyDown(display::KeyboardEvent& event);
    void onMouseDown(display::MouseEvent& event);
    void onStageMouseMove(display::MouseEvent& event);
    void onStageMouseUp();
    void onClick(display::MouseEvent& event);
    void onWheel(display::MouseEvent& event);
    void onFocusIn();
    void onFocusOut();
    void onEnterFrame();

    // Field coordinates to the layout's, and the index the caret takes at a point.
    geom::Point toLayout(double x, double y) const;
    std::size_t caretAt(double x, double y) const;
    // The top of the first visible line in the layout's coordinates.
    double scrollTop() const;
    std::size_t lineIndex(int line) const;
    bool caretShown() const;

    TextEditor editor_;
    TextFormat defaultFormat_ = TextFormat::defaults();
    mutable TextLayout layout_;
    mutable bool layoutStale_ = true;
    std::string language_;
    Type type_ = Type::Dynamic;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool selectable_ = true;
    bool password_ = false;
    bool mouseWheelEnabled_ = true;
    double width_ = kDefaultWidth;
    double height_ = kDefaultHeight;
    bool border_ = false;
    std::uint32_t borderColor_ = 0x000000;
    bool background_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    int scrollV_ = 1;
    double scrollH_ = 0;
    std::size_t compositionCursor_ = 0;
    bool dragging_ = false;
    core::WeakRef<display::Stage> dragStage_;
    bool draggedSelection_ = false;
    std::int64_t lastPressMs_ = -kDoubleClickMs;
    std::size_t lastPressIndex_ = 0;
    std::int64_t blinkStart_ = 0;
    bool blinkOn_ = true;
};

} // namespace runtime::text
