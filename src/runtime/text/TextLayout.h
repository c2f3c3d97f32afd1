#pragma once
// A styled text laid out in lines: shaping, bidi, line breaks and font fallback through Pango, with
// one Pango layout per paragraph so that each paragraph keeps its own alignment, margins and leading.
// It measures, hit-tests and draws into a cairo context, and does no work until asked and none again
// until something changes. Coordinates are the text's own: (0, 0) is the top left of the first line's
// box, before any gutter or scrolling. Indices count code points. Layouts live on the game thread: they
// share one Pango context, and Pango's font map belongs to the thread that made it.

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/text/StyledText.h"
#include "runtime/text/TextFormat.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The drawing context of cairo, declared so that callers need no cairo header.
typedef struct _cairo cairo_t; // NOLINT(modernize-use-using): must match cairo's own declaration

namespace runtime::text {

struct LineMetrics {
    std::size_t begin = 0;  // first character
    std::size_t length = 0; // characters, the newline that ends a paragraph included
    double x = 0;           // left edge of the line's text
    double y = 0;           // top of the line
    double width = 0;
    double height = 0; // ascent plus descent, without leading
    double ascent = 0;
    double descent = 0;
    double leading = 0; // space below the line before the next one
    double baseline() const { return y + ascent; }
};

class TextLayout {
public:
    static constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

    TextLayout();
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The language of every layout that sets none of its own (the games set it from --lang). It
    // picks glyph forms (Japanese, Korean, simplified and traditional Chinese differ), shaping and
    // line-break rules.
    static void setDefaultLanguage(std::string tag);
    static const std::string& defaultLanguage();

    // The text; `emptyFormat` sizes the line of an empty text. An equal text changes nothing.
    void setText(const StyledText& text, const TextFormat& emptyFormat);
    // The width lines align within and, with word wrap on, wrap at; 0 or less for none.
    void setWidth(double width);
    void setWordWrap(bool wrap);
    // The layout's own language over the default one; empty for the default. A text in kana or
    // hangul asks for Japanese or Korean by itself when neither this nor the format says otherwise.
    void setLanguage(std::string tag);
    const std::string& language() const;

    std::size_t length() const;
    // The widest line, margins included, and the bottom of the last line.
    double textWidth() const;
    double textHeight() const;
    std::size_t numLines() const;
    // The characters that no installed font has a glyph for (drawn as boxes), each once, in text order.
    std::u32string missingGlyphs() const;
    const LineMetrics& line(std::size_t index) const;
    // The line holding a character; the end of the text is on the last line.
    std::size_t lineOfChar(std::size_t index) const;
    // The box of one character (a newline has an empty box at its line's end); nothing past the end.
    std::optional<geom::Rectangle> charBoundaries(std::size_t index) const;
    // The character under a point, or nothing when the point is over no character.
    std::optional<std::size_t> charIndexAt(double x, double y) const;
    // The line under a point, or nothing above the first and below the last.
    std::optional<std::size_t> lineIndexAt(double y) const;
    // Where a click at the point puts the caret: the nearest place between characters.
    std::size_t caretIndexAt(double x, double y) const;
    geom::Rectangle caretRect(std::size_t index) const;
    // One rectangle per line piece of the range (more than one per line in mixed directions).
    std::vector<geom::Rectangle> selectionRects(std::size_t begin, std::size_t end) const;

    // The next and previous places a caret may stand: never inside a cluster (an emoji sequence, a
    // Thai letter with its marks).
    std::size_t nextCursorStop(std::size_t index) const;
    std::size_t previousCursorStop(std::size_t index) const;
    std::size_t nextWordStop(std::size_t index) const;
    std::size_t previousWordStop(std::size_t index) const;

    // Draws lines [firstLine, lastLine) with the context's transform, colours passed through the
    // colour transform. A text drawn again unchanged at the same scale is kept as a bitmap and only
    // copied, at whole device pixels.
    void paint(cairo_t* cr, const geom::ColorTransform& color, std::size_t firstLine = 0,
        std::size_t lastLine = kAllLines) const;

    // How many times the text was laid out: for checks that unchanged texts are not laid out again.
    std::size_t layoutCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace runtime::text
