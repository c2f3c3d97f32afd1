/*
 * Keeps a code point string and a list of format runs in step: the run lengths add up to the
 * length of the text. Range edits follow one pattern: splitAt() cuts runs so that a boundary falls
 * on each end of the range, whole runs are then erased, inserted or reformatted, and normalize()
 * joins what has become equal around the place touched. Lookups walk the runs from the front and
 * add up their lengths, so their cost grows with the number of runs.
 */
#include "runtime/text/StyledText.h"

#include <algorithm>

namespace runtime::text {

StyledText::StyledText(std::u32string text, const TextFormat& format)
    : text_(std::move(text))
{
    // An empty text gets no run, as no run may be empty; its format is not kept.
    if (!text_.empty()) {
        runs_.push_back({text_.size(), format});
    }
}

// An index inside a run cuts it in two: with one run of 5, index 2 leaves runs of 2 and 3 and
// returns 1. An index already on a boundary changes nothing, and one at or past the end gives the
// position after the last run.
std::size_t StyledText::splitAt(std::size_t index)
{
    if (index >= text_.size()) {
        return runs_.size();
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (start == index) {
            return i;
        }
        std::size_t end = start + runs_[i].length;
        if (index < end) {
            Run tail{end - index, runs_[i].format};
            runs_[i].length = index - start;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return i + 1;
        }
        start = end;
    }
    return runs_.size();
}

void StyledText::normalize(std::size_t first, std::size_t last)
{
    // The range is widened by one run on each side, since an edit can make its first or last run
    // equal to an untouched neighbour.
    first = first > 0 ? first - 1 : 0;
    last = std::min(last + 1, runs_.size());
    std::size_t out = first;
    for (std::size_t i = first; i < last; ++i) {
        if (runs_[i].length == 0) {
            continue;
        }
        // Runs are compacted in place: `out` is where the next kept run goes, and an equal one is
        // added to the run just before it.
        if (out > first && runs_[out - 1].format == runs_[i].format) {
            runs_[out - 1].length += runs_[i].length;
        } else {
            if (out != i) {
                runs_[out] = std::move(runs_[i]);
            }
            ++out;
        }
    }
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(out), runs_.begin() + static_cast<std::ptrdiff_t>(last));
}

void StyledText::replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextFormat& format)
{
    end = std::min(end, text_.size());
    begin = std::min(begin, end);
    std::size_t first = splitAt(begin);
    // Splitting at the end comes second and cannot move `first`, because end is not before begin.
    std::size_t last = splitAt(end);
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first), runs_.begin() + static_cast<std::ptrdiff_t>(last));
    if (!text.empty()) {
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first), Run{text.size(), format});
    }
    text_.replace(begin, end - begin, text);
    // Looks at the runs on both sides of `first`, so a plain deletion also joins the two runs that
    // now meet.
    normalize(first, first + 1);
}

void StyledText::append(const StyledText& other)
{
    std::size_t first = runs_.size();
    text_ += other.text_;
    runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
    // Only the seam can hold equal neighbours, as both lists kept the rule before they were put
    // together.
    normalize(first, first + 1);
}

StyledText StyledText::slice(std::size_t begin, std::size_t end) const
{
    end = std::min(end, text_.size());
    begin = std::min(begin, end);
    StyledText out;
    out.text_ = text_.substr(begin, end - begin);
    std::size_t start = 0;
    for (const Run& run : runs_) {
        std::size_t runEnd = start + run.length;
        std::size_t from = std::max(start, begin);
        std::size_t to = std::min(runEnd, end);
        // Keeps the part of each run that overlaps the range. Neighbours already differ in format,
        // so the result needs no normalize().
        if (from < to) {
            out.runs_.push_back({to - from, run.format});
        }
        start = runEnd;
    }
    return out;
}

void StyledText::setFormat(const TextFormat& format, std::size_t begin, std::size_t end)
{
    end = std::min(end, text_.size());
    begin = std::min(begin, end);
    auto applyRange = [this](const TextFormat& part, std::size_t from, std::size_t to) {
        if (from >= to) {
            return;
        }
        std::size_t first = splitAt(from);
        std::size_t last = splitAt(to);
        for (std::size_t i = first; i < last; ++i) {
            runs_[i].format = runs_[i].format.merged(part);
        }
        normalize(first, last);
    };
    // The character pass leaves out the paragraph attributes, which get a range of their own
    // below.
    TextFormat characters = format;
    characters.align.reset();
    characters.leftMargin.reset();
    characters.rightMargin.reset();
    characters.indent.reset();
    characters.leading.reset();
    applyRange(characters, begin, end);
    if (format.hasParagraphAttributes() && !text_.empty()) {
        std::size_t from = paragraphStart(begin);
        // Uses the last character in the range, not the position after it: in "ab\ncd" the range
        // [0, 3) ends with the newline and must not reach into "cd". An empty range still formats
        // the paragraph at begin.
        std::size_t to = paragraphEnd(end > begin ? end - 1 : begin);
        applyRange(format.paragraphPart(), from, std::min(to + 1, text_.size()));
    }
}

void StyledText::unifyParagraphs()
{
    // Builds a new list, as one run can cover several paragraphs and has to be cut after each
    // newline. `paragraph` and `atStart` carry over from run to run, because a paragraph can also
    // span several runs.
    std::vector<Run> out;
    out.reserve(runs_.size());
    std::size_t pos = 0;
    TextFormat paragraph;
    bool atStart = true;
    for (const Run& run : runs_) {
        std::size_t i = 0;
        while (i < run.length) {
            if (atStart) {
                paragraph = run.format.paragraphPart();
                atStart = false;
            }
            std::size_t newline = text_.find(U'\n', pos + i);
            // `stop` counts from the start of the run and includes the newline. For "ab\ncd" in
            // one run the pieces end at 3 and 5; a newline in a later run, or none, leaves the
            // piece running to the end of this one.
            std::size_t stop = newline < pos + run.length ? newline + 1 - pos : run.length;
            TextFormat f = run.format.merged(paragraph);
            if (!out.empty() && out.back().format == f) {
                out.back().length += stop - i;
            } else {
                out.push_back({stop - i, std::move(f)});
            }
            atStart = newline < pos + run.length;
            i = stop;
        }
        pos += run.length;
    }
    runs_ = std::move(out);
}

const TextFormat& StyledText::formatAt(std::size_t index) const
{
    // A static object, so that a reference can be returned even when there are no runs.
    static const TextFormat kNone;
    std::size_t start = 0;
    for (const Run& run : runs_) {
        if (index < start + run.length) {
            return run.format;
        }
        start += run.length;
    }
    return runs_.empty() ? kNone : runs_.back().format;
}

TextFormat StyledText::format(std::size_t begin, std::size_t end) const
{
    end = std::min(end, text_.size());
    begin = std::min(begin, end);
    if (begin == end) {
        return formatAt(begin);
    }
    std::optional<TextFormat> shared;
    std::size_t start = 0;
    for (const Run& run : runs_) {
        std::size_t runEnd = start + run.length;
        if (runEnd > begin && start < end) {
            // The first run touched sets the result, and each further one can only narrow it to
            // what both have.
            shared = shared ? shared->common(run.format) : run.format;
        }
        start = runEnd;
    }
    return shared.value_or(TextFormat{});
}

StyledText StyledText::masked(char32_t mask) const
{
    StyledText out = *this;
    for (char32_t& c : out.text_) {
        // Newlines stay and the length does not change, so paragraphs and indices match those of
        // the real text.
        if (c != U'\n') {
            c = mask;
        }
    }
    return out;
}

std::size_t StyledText::paragraphStart(std::size_t index) const
{
    index = std::min(index, text_.size());
    // The newline at index itself is not looked at: in "ab\ncd" index 2 gives 0 and index 3 gives
    // 3.
    while (index > 0 && text_[index - 1] != U'\n') {
        --index;
    }
    return index;
}

std::size_t StyledText::paragraphEnd(std::size_t index) const
{
    while (index < text_.size() && text_[index] != U'\n') {
        ++index;
    }
    return std::min(index, text_.size());
}

} // namespace runtime::text
