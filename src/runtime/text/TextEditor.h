#pragma once
// The editing model of a field, without any drawing: the styled text, the caret and selection, the
// limits on what a user may type, and the input-method composition shown at the caret. Every index
// counts code points, so no edit or caret move can split a character.

#include "runtime/text/CharacterFilter.h"
#include "runtime/text/StyledText.h"

#include <cstddef>
#include <optional>
#include <string>

namespace runtime::text {

class TextEditor {
public:
    const StyledText& content() const { return content_; }
    // Replaces the whole text; the caret and selection are kept where they still fit.
    void setContent(StyledText content);
    std::size_t length() const { return content_.length(); }

    // The caret is the moving end of the selection; the anchor the end that stays.
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    std::u32string selectedText() const;
    // Both ends clamped to the text.
    void setSelection(std::size_t anchor, std::size_t caret);
    // Moves the caret; with `extend` the anchor stays, so the selection grows or shrinks.
    void moveCaret(std::size_t index, bool extend);

    // Limits on what a user types; code may put in anything. A maxChars of 0 sets no limit; no
    // restrict pattern allows every character.
    void setMaxChars(std::size_t maxChars) { maxChars_ = maxChars; }
    std::size_t maxChars() const { return maxChars_; }
    void setRestrict(std::optional<std::string> pattern);
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool multiline() const { return multiline_; }
    // What of `typed` the limits let in over the current selection: characters the pattern refuses
    // and, in a single-line field, line breaks are dropped, and the rest is cut at maxChars.
    std::u32string admit(std::u32string_view typed) const;

    // Replaces the selection; the caret lands after the new text.
    void replaceSelection(std::u32string_view text, const TextFormat& format);
    // Replaces [begin, end); a caret or anchor behind the range moves with it, one inside it goes to
    // the end of the new text.
    void replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextFormat& format);

    // Input-method composition: text being composed, shown at the caret but not yet in the text.
    void setComposition(std::u32string text);
    void clearComposition() { composition_.clear(); }
    const std::u32string& composition() const { return composition_; }
    bool composing() const { return !composition_.empty(); }

    // The text as it shows: the composition spliced in at the caret, in `format` merged with an
    // underline, and every character masked when `mask` is given (a secret shows nowhere).
    StyledText display(const TextFormat& format, std::optional<char32_t> mask) const;
    // From a text index to its place in display(), and back; they differ behind the caret while
    // composing, and a display index inside the composition maps to the caret.
    std::size_t toDisplay(std::size_t index) const;
    std::size_t fromDisplay(std::size_t index) const;

private:
    StyledText content_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t maxChars_ = 0;
    std::optional<std::string> restrict_;
    std::optional<CharacterFilter> filter_;
    bool multiline_ = false;
    std::u32string composition_;
};

} // namespace runtime::text
