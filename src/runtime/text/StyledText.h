#pragma once
// A text with a format for every character, kept as runs of equal formats. Indices and lengths count
// code points. Paragraphs end at '\n'; the newline belongs to the paragraph it ends.

#include "runtime/text/TextFormat.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::text {

class StyledText {
public:
    struct Run {
        std::size_t length = 0;
        TextFormat format;
        bool operator==(const Run&) const = default;
    };

    StyledText() = default;
    StyledText(std::u32string text, const TextFormat& format);

    const std::u32string& text() const { return text_; }
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    // Runs in order; none is empty and no two neighbours have the same format.
    const std::vector<Run>& runs() const { return runs_; }

    // Replaces [begin, end) (clamped) with `text` in `format`.
    void replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextFormat& format);
    void append(const StyledText& other);
    StyledText slice(std::size_t begin, std::size_t end) const;

    // Merges `format` into [begin, end). Its paragraph attributes go to every paragraph the range
    // touches, whole, as a paragraph has one alignment and one set of margins.
    void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);
    // The attributes all characters of [begin, end) share. An empty range gives the format of the
    // character at begin, or of the one before when begin is the end; an empty text gives nothing set.
    TextFormat format(std::size_t begin, std::size_t end) const;
    const TextFormat& formatAt(std::size_t index) const;

    // Gives every character the paragraph attributes of its paragraph's first character.
    void unifyParagraphs();

    // Every character but the newlines replaced by `mask`, formats kept: how a password shows.
    StyledText masked(char32_t mask) const;

    std::size_t paragraphStart(std::size_t index) const;
    // The index of the newline that ends the paragraph of `index`, or the length for the last one.
    std::size_t paragraphEnd(std::size_t index) const;

    bool operator==(const StyledText&) const = default;

private:
    // Splits the run containing `index` so that a run starts there; returns that run's position.
    std::size_t splitAt(std::size_t index);
    // Drops empty runs and joins equal neighbours among runs [first, last) and the ones next to them.
    void normalize(std::size_t first, std::size_t last);

    std::u32string text_;
    std::vector<Run> runs_;
};

} // namespace runtime::text
