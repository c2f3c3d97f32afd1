/*
 * Applies edits to a StyledText and keeps the caret and anchor within it. Typed text is meant to
 * pass through admit() first and then go to replaceSelection(), which does not check the limits
 * itself. A composition is stored apart from the content and spliced in by display(), so
 * toDisplay() and fromDisplay() translate between the two kinds of index.
 */
#include "runtime/text/TextEditor.h"

#include <algorithm>

namespace runtime::text {

void TextEditor::setContent(StyledText content)
{
    content_ = std::move(content);
    // Clamps the old caret and anchor to the new length.
    setSelection(anchor_, caret_);
}

std::u32string TextEditor::selectedText() const
{
    return content_.text().substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextEditor::setSelection(std::size_t anchor, std::size_t caret)
{
    anchor_ = std::min(anchor, content_.length());
    caret_ = std::min(caret, content_.length());
}

void TextEditor::moveCaret(std::size_t index, bool extend)
{
    caret_ = std::min(index, content_.length());
    if (!extend) {
        anchor_ = caret_;
    }
}

void TextEditor::setRestrict(std::optional<std::string> pattern)
{
    restrict_ = std::move(pattern);
    // Dropped first, so that setting no pattern leaves no filter behind.
    filter_.reset();
    if (restrict_) {
        filter_.emplace(*restrict_);
    }
}

std::u32string TextEditor::admit(std::u32string_view typed) const
{
    std::u32string out;
    for (char32_t c : typed) {
        if (c == U'\r') {
            c = U'\n';
        }
        if (c == U'\n' && !multiline_) {
            continue;
        }
        if (filter_ && c != U'\n' && !filter_->allows(c)) {
            continue;
        }
        out += c;
    }
    if (maxChars_ > 0) {
        // The selection is about to go, so it does not count: with maxChars 10, length 9 and 3
        // selected, 6 stay and 4 may come in. A text already over the limit leaves no room.
        std::size_t kept = content_.length() - (selectionEnd() - selectionBegin());
        std::size_t room = maxChars_ > kept ? maxChars_ - kept : 0;
        if (out.size() > room) {
            out.resize(room);
        }
    }
    return out;
}

void TextEditor::replaceSelection(std::u32string_view text, const TextFormat& format)
{
    std::size_t begin = selectionBegin();
    content_.replace(begin, selectionEnd(), text, format);
    anchor_ = caret_ = begin + text.size();
}

void TextEditor::replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextFormat& format)
{
    end = std::min(end, content_.length());
    begin = std::min(begin, end);
    content_.replace(begin, end, text, format);
    auto shift = [&](std::size_t& p) {
        // For [2, 5) replaced by one character, 7 moves to 5 and 4 goes to 3. A position equal to
        // begin stays, so text inserted right at the caret lands behind it.
        if (p >= end && p > begin) {
            p = p - end + begin + text.size();
        } else if (p > begin) {
            p = begin + text.size();
        }
    };
    shift(anchor_);
    shift(caret_);
}

void TextEditor::setComposition(std::u32string text) { composition_ = std::move(text); }

StyledText TextEditor::display(const TextFormat& format, std::optional<char32_t> mask) const
{
    StyledText shown = mask ? content_.masked(*mask) : content_;
    if (composing()) {
        TextFormat underlined = format;
        underlined.underline = true;
        std::u32string composed = composition_;
        if (mask) {
            // The composition is masked too, at the same length, so the index mapping holds.
            composed.assign(composed.size(), *mask);
        }
        shown.replace(caret_, caret_, composed, underlined);
    }
    return shown;
}

std::size_t TextEditor::toDisplay(std::size_t index) const
{
    return index > caret_ ? index + composition_.size() : index;
}

std::size_t TextEditor::fromDisplay(std::size_t index) const
{
    if (index <= caret_) {
        return index;
    }
    // With the caret at 3 and two characters composed, display indices 4 and 5 give 3, and 6 gives
    // 4.
    return index <= caret_ + composition_.size() ? caret_ : index - composition_.size();
}

} // namespace runtime::text
