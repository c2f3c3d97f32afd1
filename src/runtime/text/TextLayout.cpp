/*
 * Shapes styled text with Pango, one PangoLayout per paragraph, places the resulting lines across
 * the width by its own rules, answers questions about characters, lines and carets, and paints
 * through cairo. Setters store their input and mark it stale; queries and painting then go through
 * ensure(), which either builds everything again or just moves the lines. Callers count in
 * characters and pixels while Pango counts in UTF-8 bytes and integer units, so paragraphs and
 * lines carry what is needed to convert. Text painted repeatedly in the same way can be copied
 * from a bitmap. The default language is shared by all layouts.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/text/FontFamilies.h"
#include "runtime/text/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its caches behind encoded offsets that the leak checker cannot follow, so every
// process that lays out text would report them as lost at exit.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig.so\n";
}
#endif

namespace runtime::text {

namespace {

constexpr double kColorChannel = 255.0;
// 255 * 257 is 65535, so a full 8-bit channel becomes a full 16-bit one, and 0x80 becomes 0x8080.
constexpr unsigned kPangoColorScale = 257; // 8-bit channel to Pango's 16 bits
// 1048576 pixels, as in a bitmap of 1024 by 1024, which takes 4 MB at four bytes a pixel. Larger
// text is drawn directly.
constexpr std::size_t kMaxCachedPixels = std::size_t{1} << 20;
// Device pixels left free on each side of the ink, so that soft edges are not cut off.
constexpr int kCachePadding = 1;
constexpr double kDefaultSize = 12;
// Font sizes are held to what the font library can render; marked-up text may ask for any size.
constexpr double kMinSize = 1;
constexpr double kMaxSize = 2000;
// Lengths beyond this are taken at it, so that they stay within Pango's integer units.
constexpr double kMaxLength = 1e6;

// Pixels to Pango units, 1024 to the pixel: 1.5 becomes 1536. The largest length gives
// 1,024,000,000, which still fits an int. NaN is caught first because std::clamp would let it
// through and rounding it has no defined result.
int toPango(double px)
{
    double held = std::isnan(px) ? 0 : std::clamp(px, -kMaxLength, kMaxLength);
    return static_cast<int>(std::lround(held * PANGO_SCALE));
}

// An unset size and NaN both give 12; otherwise 0 becomes 1 and 5000 becomes 2000. NaN needs its
// own test since std::clamp returns it unchanged.
double fontSize(const TextFormat& f)
{
    double size = f.size.value_or(kDefaultSize);
    return std::isnan(size) ? kDefaultSize : std::clamp(size, kMinSize, kMaxSize);
}
double fromPango(int units) { return static_cast<double>(units) / PANGO_SCALE; }

// One context for every layout of the process: glyph positions are not hinted, so a text measures
// the same at every scale and position it is drawn at.
PangoContext* sharedContext()
{
    // Made on first use and kept until the process ends; the layouts are created on it and it is
    // not released here.
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        // Rounding would move glyphs to whole units of a pixel and make the measured width depend
        // on the size drawn, so it is off along with metric hinting.
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return context;
}

std::string& defaultLanguageTag()
{
    static std::string tag = "en";
    return tag;
}

// Counts changes of the default language, so that layouts made before one are laid out again.
std::size_t& languageGeneration()
{
    static std::size_t generation = 0;
    return generation;
}

// Japanese and Korean show in their scripts; Han alone could be any of the Chinese-character
// languages, and the default language decides.
std::string languageAskedByText(std::u32string_view text)
{
    constexpr char32_t kKanaFirst = 0x3040;
    constexpr char32_t kKanaLast = 0x30FF;
    constexpr char32_t kHangulFirst = 0xAC00;
    constexpr char32_t kHangulLast = 0xD7A3;
    constexpr char32_t kJamoFirst = 0x1100;
    constexpr char32_t kJamoLast = 0x11FF;
    // The first kana or Hangul character decides for the whole text, even when Han characters come
    // before it. A text with neither gives an empty tag, which effectiveLanguage takes as no
    // request.
    for (char32_t c : text) {
        if (c >= kKanaFirst && c <= kKanaLast) {
            return "ja";
        }
        if ((c >= kHangulFirst && c <= kHangulLast) || (c >= kJamoFirst && c <= kJamoLast)) {
            return "ko";
        }
    }
    return "";
}

// One stretch of text between newlines with its shaped form. Its character offsets count from
// `start`, and its byte offsets from the beginning of the paragraph's own UTF-8 text.
struct Paragraph {
    std::size_t start = 0;  // first character
    std::size_t length = 0; // characters, the newline not included
    bool endsWithNewline = false;
    // For "aéb" this holds 0, 1, 3, 4, as é takes two bytes. The extra last entry lets the end of
    // the paragraph be converted like any other place.
    std::vector<int> byteOf; // character offset to byte offset, length + 1 entries
    // Holds one reference that Impl::clear gives back. The struct has no destructor for it, so
    // moving a paragraph into the list leaves the count alone.
    PangoLayout* layout = nullptr;
    TextFormat format;

    // The inverse of byteOf by binary search: in "aéb" byte 3 gives character 2. A byte inside a
    // character gives the character after it.
    std::size_t charOfByte(int byte) const
    {
        auto it = std::lower_bound(byteOf.begin(), byteOf.end(), byte);
        return static_cast<std::size_t>(it - byteOf.begin());
    }
};

// A line as placed by align(). Pango reports some positions relative to the paragraph layout and
// others relative to the line itself: `shift` converts the first kind to our x, and `originX` the
// second. Using one for the other misplaces text wherever Pango itself has indented the line.
struct Line {
    LineMetrics metrics;
    std::size_t paragraph = 0;
    int pangoLine = 0;
    double indent = 0;    // the paragraph's indent where it applies to this line
    double pangoX = 0;    // left of the line's box in the paragraph layout
    double localX = 0;    // left of the line's box in the line's own coordinates
    double pangoInkX = 0; // left of the drawn pixels in the paragraph layout
    double originX = 0;   // where the line's own x = 0 goes
    double shift = 0;     // added to the paragraph layout's x to give ours
    geom::Rectangle ink;  // drawn pixels, in our coordinates
};

// What the pixels of a cached bitmap depend on. The position on the device is left out, so a label
// that moves keeps its bitmap; layoutCount stands in for the text, its formats and its wrapping.
struct CacheKey {
    std::size_t layoutCount = 0;
    double scaleX = 0;
    double scaleY = 0;
    std::size_t firstLine = 0;
    std::size_t lastLine = 0;
    geom::ColorTransform tint; // the colour part; alpha is applied when the bitmap is copied
    bool operator==(const CacheKey&) const = default;
};

// Applies a colour transform to premultiplied pixels; untouched pixels stay clear.
void transformPixels(cairo_surface_t* surface, const geom::ColorTransform& ct)
{
    // Cairo needs the flush before its pixels are touched directly, and the mark_dirty at the end
    // to notice the change.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    constexpr int kAlphaShift = 24;
    constexpr int kRedShift = 16;
    constexpr int kGreenShift = 8;
    constexpr std::uint32_t kByte = 0xFF;
    auto clamp = [](double v) { return std::clamp(v, 0.0, kColorChannel); };
    for (int y = 0; y < height; ++y) {
        // An ARGB32 row is made of native 32-bit words with alpha in the top byte, so the shifts
        // hold for either byte order. Rows are `stride` bytes apart, which may exceed width * 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            double a = (p >> kAlphaShift) & kByte;
            // Besides keeping clear pixels clear, this avoids dividing by zero below.
            if (a == 0) {
                continue;
            }
            // The transform is defined on plain colours, so the alpha is divided out first. With
            // alpha 128 and stored red 64, red is 127.5; a multiplier of 2 makes it 255, which is
            // stored as 128 after multiplying by the alpha again.
            double r = ((p >> kRedShift) & kByte) * kColorChannel / a;
            double g = ((p >> kGreenShift) & kByte) * kColorChannel / a;
            double b = (p & kByte) * kColorChannel / a;
            r = clamp(r * ct.redMultiplier + ct.redOffset);
            g = clamp(g * ct.greenMultiplier + ct.greenOffset);
            b = clamp(b * ct.blueMultiplier + ct.blueOffset);
            a = clamp(a * ct.alphaMultiplier + ct.alphaOffset);
            auto channel = [a](double v) { return static_cast<std::uint32_t>(std::lround(v * a / kColorChannel)); };
            row[x] = (static_cast<std::uint32_t>(std::lround(a)) << kAlphaShift) | (channel(r) << kRedShift) |
                (channel(g) << kGreenShift) | channel(b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Sets the alpha multiplier to 1 and keeps the rest, the alpha offset included. A fade that
// changes the multiplier alone therefore yields the same cache key from frame to frame.
geom::ColorTransform colourPart(const geom::ColorTransform& ct)
{
    geom::ColorTransform out = ct;
    out.alphaMultiplier = 1;
    return out;
}

} // namespace

// Input, laid-out result and bitmap cache of one layout. The result is valid after ensure(); the
// helpers that read `lines` or `paragraphs` without calling it rely on their caller having done
// so.
struct TextLayout::Impl {
    StyledText text;
    TextFormat emptyFormat;
    double width = 0;
    bool wordWrap = false;
    std::string language;

    // Two grades of staleness: `dirty` asks for shaping and wrapping anew, while a false `aligned`
    // asks for new x positions on the lines that exist.
    bool dirty = true;
    bool aligned = false;
    // The language generation this layout was built under; a different current one makes ensure()
    // build again.
    std::size_t builtGeneration = 0;
    std::size_t layoutCount = 0;
    std::vector<Paragraph> paragraphs;
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;

    // The key of the latest axis-aligned paint. While a bitmap exists it was made for this key, so
    // whoever changes or resets the key must drop the bitmap too.
    mutable std::optional<CacheKey> lastPaint;
    mutable cairo_surface_t* cache = nullptr;
    mutable geom::Rectangle cacheRect; // device pixels relative to the origin's pixel

    ~Impl()
    {
        clear();
        dropCache();
    }

    // Gives up the Pango layouts before forgetting them. The lines go as well, because they refer
    // to paragraphs by index.
    void clear()
    {
        for (Paragraph& p : paragraphs) {
            g_object_unref(p.layout);
        }
        paragraphs.clear();
        lines.clear();
    }

    void dropCache() const
    {
        if (cache != nullptr) {
            cairo_surface_destroy(cache);
            cache = nullptr;
        }
    }

    // Brings the result up to date and has to run before lines are read. A build leaves the lines
    // without their final x, so alignment always follows it; when nothing is stale the call costs
    // two comparisons.
    void ensure()
    {
        if (dirty || builtGeneration != languageGeneration()) {
            build();
            dirty = false;
            aligned = false;
        }
        if (!aligned) {
            align();
        }
    }

    // The first tag that is not empty wins: the run's, then this layout's, then the one the text's
    // script asks for, then the process default. Kana therefore does not override a language set
    // on the layout.
    std::string effectiveLanguage(const TextFormat& f, const std::string& asked) const
    {
        if (f.language && !f.language->empty()) {
            return *f.language;
        }
        if (!language.empty()) {
            return language;
        }
        return asked.empty() ? defaultLanguageTag() : asked;
    }

    // The caller owns the description and must free it. The language takes part in choosing the
    // font families, so the same font name can lead to different faces. The absolute size keeps
    // the screen resolution out of it: 12 means 12 pixels, not points.
    PangoFontDescription* describe(const TextFormat& f, const std::string& lang) const
    {
        PangoFontDescription* d = pango_font_description_new();
        std::string families = FontFamilies::resolve(f.font.value_or("_sans"), lang);
        pango_font_description_set_family(d, families.c_str());
        pango_font_description_set_absolute_size(d, fontSize(f) * PANGO_SCALE);
        pango_font_description_set_weight(d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        return d;
    }

    // Sets the byte range of an attribute and hands it to the list, which owns it from then on.
    static void insert(PangoAttrList* list, PangoAttribute* attr, int begin, int end)
    {
        attr->start_index = static_cast<guint>(begin);
        attr->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attr);
    }

    // Where a walk through the runs stands: paragraphs come in order, so each run is visited once.
    struct RunCursor {
        std::size_t index = 0;
        std::size_t start = 0;
    };

    // Moves the cursor to the run holding `position` (the last run past the end).
    void seek(RunCursor& c, std::size_t position) const
    {
        const auto& runs = text.runs();
        // The cursor moves forward only, so positions must not decrease between calls. With runs
        // of 3 and 5 characters, position 3 moves to the second run starting at 3, and position 8,
        // past the end, stays on it.
        while (c.index + 1 < runs.size() && c.start + runs[c.index].length <= position) {
            c.start += runs[c.index].length;
            ++c.index;
        }
    }

    // Translates the runs that overlap a paragraph into Pango attributes. The caller's cursor
    // advances just to the run at the paragraph's start; the loop goes on with copies, since the
    // run reaching past the newline is needed again for the next paragraph.
    PangoAttrList* attributes(const Paragraph& p, const std::string& asked, RunCursor& cursor) const
    {
        PangoAttrList* list = pango_attr_list_new();
        const auto& runs = text.runs();
        seek(cursor, p.start);
        std::size_t runStart = cursor.start;
        for (std::size_t r = cursor.index; r < runs.size() && runStart < p.start + p.length; ++r) {
            const StyledText::Run& run = runs[r];
            // The overlap of run and paragraph in characters of the whole text. Runs of 4 and 6
            // over a paragraph at 3 to 8 give 3 to 4 and 4 to 8, which byteOf then turns into
            // bytes.
            std::size_t from = std::max(runStart, p.start);
            std::size_t to = std::min(runStart + run.length, p.start + p.length);
            runStart += run.length;
            // Nothing of this run lies in the paragraph, as when it covers just the newline.
            if (from >= to) {
                continue;
            }
            int b = p.byteOf[from - p.start];
            int e = p.byteOf[to - p.start];
            const TextFormat& f = run.format;
            std::string lang = effectiveLanguage(f, asked);
            PangoFontDescription* d = describe(f, lang);
            insert(list, pango_attr_font_desc_new(d), b, e);
            // The attribute made from the description holds its own copy.
            pango_font_description_free(d);
            insert(list, pango_attr_language_new(pango_language_from_string(lang.c_str())), b, e);
            std::uint32_t c = f.color.value_or(0);
            constexpr int kRed = 16;
            constexpr int kGreen = 8;
            constexpr std::uint32_t kByte = 0xFF;
            insert(list,
                pango_attr_foreground_new(static_cast<guint16>(((c >> kRed) & kByte) * kPangoColorScale),
                    static_cast<guint16>(((c >> kGreen) & kByte) * kPangoColorScale),
                    static_cast<guint16>((c & kByte) * kPangoColorScale)),
                b, e);
            if (f.underline.value_or(false)) {
                insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), b, e);
            }
            if (f.letterSpacing.value_or(0) != 0) {
                insert(list, pango_attr_letter_spacing_new(toPango(*f.letterSpacing)), b, e);
            }
            if (!f.kerning.value_or(true)) {
                insert(list, pango_attr_font_features_new("kern 0"), b, e);
            }
        }
        return list;
    }

    // Lays out the whole text from nothing. The loop runs at least once, so even an empty text has
    // a paragraph and a line on which a caret can be placed; caretIndexAt and caretRect depend on
    // that.
    void build()
    {
        clear();
        dropCache();
        lastPaint.reset();
        // Makes the cache keys of earlier builds differ from those of this one.
        ++layoutCount;
        builtGeneration = languageGeneration();
        const std::u32string& s = text.text();
        // Asked once for the whole text, so that a paragraph of Han alone is set like its
        // neighbours that contain kana.
        std::string asked = languageAskedByText(s);
        std::size_t start = 0;
        double y = 0;
        RunCursor cursor;
        for (;;) {
            Paragraph p;
            p.start = start;
            std::size_t end = text.paragraphEnd(start);
            p.length = end - start;
            p.endsWithNewline = end < s.size();
            seek(cursor, start);
            // An empty paragraph takes the format of the run at its place, or of the last run at
            // the very end, and this gives the empty line its height.
            p.format = text.empty() ? emptyFormat : text.runs()[cursor.index].format;
            std::string utf8;
            p.byteOf.reserve(p.length + 1);
            for (std::size_t i = start; i < end; ++i) {
                p.byteOf.push_back(static_cast<int>(utf8.size()));
                utf8 += Utf8::encode(s[i]);
            }
            p.byteOf.push_back(static_cast<int>(utf8.size()));
            p.layout = pango_layout_new(sharedContext());
            pango_layout_set_text(p.layout, utf8.c_str(), static_cast<int>(utf8.size()));
            PangoFontDescription* d = describe(p.format, effectiveLanguage(p.format, asked));
            // The paragraph's format is the base font; the attributes set next override it by
            // range. An empty paragraph has no ranges and shows this one.
            pango_layout_set_font_description(p.layout, d);
            pango_font_description_free(d);
            PangoAttrList* list = attributes(p, asked, cursor);
            pango_layout_set_attributes(p.layout, list);
            // The layout keeps its own reference to the list.
            pango_attr_list_unref(list);
            // Appends lines with the index the paragraph is about to get, so the paragraph must be
            // pushed straight after.
            layOut(p, paragraphs.size(), y);
            paragraphs.push_back(std::move(p));
            // A newline is skipped by starting one after it: "ab\ncd" gives paragraphs at 0 and 3.
            // After a final newline one more, empty paragraph follows.
            if (end >= s.size()) {
                break;
            }
            start = end + 1;
        }
        if (!lines.empty()) {
            // Leading separates lines, so none counts below the last. Two lines of height 14 with
            // leading 2 start at 0 and 16, and the text is 30 high.
            lines.back().metrics.leading = 0;
            textHeight = lines.back().metrics.y + lines.back().metrics.height;
        }
    }

    // Wraps one paragraph and appends its lines, aligned by our own rules.
    void layOut(const Paragraph& p, std::size_t index, double& y)
    {
        const TextFormat& f = p.format;
        double left = f.leftMargin.value_or(0);
        double right = f.rightMargin.value_or(0);
        // An indent of 20 moves the first line of the paragraph by 20 and the others by 0; an
        // indent of -20 leaves the first line and moves the others by 20.
        double indent = f.indent.value_or(0);
        double leading = f.leading.value_or(0);
        TextAlign align = f.align.value_or(TextAlign::Left);
        // A width of 0 or less means no box to wrap in. Pango is then given no width or indent,
        // and the indent comes from align() alone.
        bool wrap = wordWrap && width > 0;
        if (wrap) {
            // Held to at least one pixel, because margins wider than the box would give a negative
            // width, which Pango reads as no wrapping.
            pango_layout_set_width(p.layout, toPango(std::max(1.0, width - left - right)));
            // Breaks between words, and inside a word where it is too long for a line of its own.
            pango_layout_set_wrap(p.layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_indent(p.layout, toPango(indent));
            pango_layout_set_justify(p.layout, align == TextAlign::Justify);
        }
        PangoLayoutIter* it = pango_layout_get_iter(p.layout);
        int pangoLine = 0;
        do {
            PangoLayoutLine* pl = pango_layout_iter_get_line_readonly(it);
            PangoRectangle ink;
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(it, &ink, &logical);
            PangoRectangle lineLogical;
            pango_layout_line_get_extents(pl, nullptr, &lineLogical);
            int baseline = pango_layout_iter_get_baseline(it);

            Line line;
            line.paragraph = index;
            line.pangoLine = pangoLine;
            LineMetrics& m = line.metrics;
            // Pango's line offsets are bytes within the paragraph; the metrics hold characters of
            // the whole text.
            m.begin = p.start + p.charOfByte(pl->start_index);
            std::size_t endChar = p.start + p.charOfByte(pl->start_index + pl->length);
            bool last = pango_layout_iter_at_last_line(it);
            // The newline belongs to the last line of its paragraph: for "ab\ncd" the first line
            // has length 3 and the second begins at 3.
            m.length = endChar - m.begin + ((last && p.endsWithNewline) ? 1 : 0);
            m.width = fromPango(logical.width);
            m.height = fromPango(logical.height);
            // Both values are measured from the top of the paragraph layout, so their difference
            // is the baseline's depth below the top of this line.
            m.ascent = fromPango(baseline - logical.y);
            m.descent = m.height - m.ascent;
            m.leading = leading;
            m.y = y;
            // Pango indents the first line for a positive indent and the others for a negative one.
            line.indent = (pangoLine == 0) == (indent > 0) ? std::abs(indent) : 0;
            line.pangoX = fromPango(logical.x);
            line.localX = fromPango(lineLogical.x);
            line.pangoInkX = fromPango(ink.x);
            // The ink's y is taken relative to its line and then moved to the line's place in the
            // whole text. Its x stays 0 until align() knows the shift.
            line.ink = {0, y + fromPango(ink.y - logical.y), fromPango(ink.width), fromPango(ink.height)};
            // `y` is shared by all paragraphs of a build, so the next one continues below this
            // line.
            y += m.height + leading;
            lines.push_back(line);
            ++pangoLine;
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }

    // Places the lines across the width by their paragraphs' alignment and margins. It needs no new
    // shaping, so a box that only grows or shrinks (without wrapping) costs this alone.
    void align()
    {
        textWidth = 0;
        bool moved = false;
        for (Line& line : lines) {
            const TextFormat& f = paragraphs[line.paragraph].format;
            double left = f.leftMargin.value_or(0);
            double right = f.rightMargin.value_or(0);
            TextAlign alignment = f.align.value_or(TextAlign::Left);
            LineMetrics& m = line.metrics;
            double available = width - left - right - line.indent;
            double offset = 0;
            if (width > 0 && alignment == TextAlign::Center) {
                offset = (available - m.width) / 2;
            } else if (width > 0 && alignment == TextAlign::Right) {
                offset = available - m.width;
            }
            double x = left + line.indent + offset;
            moved = moved || x != m.x;
            m.x = x;
            line.originX = x - line.localX;
            line.shift = x - line.pangoX;
            line.ink.x = line.pangoInkX + line.shift;
            // The offset is left out, so the text's width tells how much room it needs, not where
            // the box happens to put it.
            textWidth = std::max(textWidth, left + line.indent + m.width + right);
        }
        // The cache key holds no line positions, so a bitmap of the old places would still match
        // it and has to go here.
        if (moved) {
            dropCache();
            lastPaint.reset();
        }
        aligned = true;
    }

    PangoLayoutLine* pangoLine(const Line& line) const
    {
        return pango_layout_get_line_readonly(paragraphs[line.paragraph].layout, line.pangoLine);
    }

    std::size_t lineOf(std::size_t index) const
    {
        auto it = std::upper_bound(
            lines.begin(), lines.end(), index, [](std::size_t i, const Line& l) { return i < l.metrics.begin; });
        return it == lines.begin() ? 0 : static_cast<std::size_t>(it - lines.begin()) - 1;
    }

    const Paragraph& paragraphOf(std::size_t index) const { return paragraphs[lines[lineOf(index)].paragraph]; }

    // The Pango log attributes of a paragraph, one per place between characters.
    const PangoLogAttr* logAttrs(const Paragraph& p) const
    {
        gint n = 0;
        // The array belongs to the Pango layout and is indexed by character, not byte, so it takes
        // an offset from the paragraph's start directly.
        return pango_layout_get_log_attrs_readonly(p.layout, &n);
    }

    // Whether the caret may stand at `index`; `test` reads the log attribute that decides inside a
    // paragraph, and paragraph ends always qualify.
    template <class Test>
    bool stopAt(std::size_t index, Test test) const
    {
        if (index == 0 || index >= text.length()) {
            return true;
        }
        const Paragraph& p = paragraphOf(index);
        std::size_t k = index - p.start;
        // `k` equals the length at the newline itself, and 0 just after one; both are places
        // between paragraphs.
        if (k == 0 || k >= p.length) {
            return true;
        }
        return test(logAttrs(p)[k]);
    }

    // The nearest stop from `index` in a direction (+1 or -1), within the text.
    template <class Test>
    std::size_t step(std::size_t index, int direction, Test test)
    {
        ensure();
        std::size_t n = text.length();
        index = std::min(index, n);
        while (direction > 0 ? index < n : index > 0) {
            // Moves before it tests, so a call from a stop reaches the next one instead of staying
            // put. At the end of the text in that direction the loop does not run and the index
            // comes back unchanged.
            index = direction > 0 ? index + 1 : index - 1;
            if (stopAt(index, test)) {
                break;
            }
        }
        return index;
    }

    void drawLines(cairo_t* cr, std::size_t first, std::size_t last) const
    {
        for (std::size_t i = first; i < last; ++i) {
            const Line& line = lines[i];
            // Cairo puts the line's own x = 0 on its baseline at this point, which is why originX
            // is used and not the line's visible left edge.
            cairo_move_to(cr, line.originX, line.metrics.baseline());
            pango_cairo_show_layout_line(cr, pangoLine(line));
        }
    }

    geom::Rectangle inkOf(std::size_t first, std::size_t last) const
    {
        geom::Rectangle r;
        for (std::size_t i = first; i < last; ++i) {
            r = r.unite(lines[i].ink);
        }
        return r;
    }

    // Draws through a group so the colour transform can act on the drawn pixels.
    void drawTinted(cairo_t* cr, const geom::ColorTransform& ct, std::size_t first, std::size_t last) const
    {
        // Without a colour change the lines go straight to the target and the cost of a group is
        // saved.
        if (ct.isIdentity()) {
            drawLines(cr, first, last);
            return;
        }
        cairo_push_group(cr);
        drawLines(cr, first, last);
        cairo_pattern_t* group = cairo_pop_group(cr);
        if (!ct.isAlphaOnly()) {
            cairo_surface_t* surface = nullptr;
            if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
                transformPixels(surface, colourPart(ct));
            }
        }
        cairo_save(cr);
        cairo_set_source(cr, group);
        cairo_paint_with_alpha(cr, ct.isAlphaOnly() ? std::clamp(ct.alphaMultiplier, 0.0, 1.0) : 1.0);
        cairo_restore(cr);
        cairo_pattern_destroy(group);
    }

    // Renders the lines once at the device scale; the bitmap is then copied at whole pixels.
    bool buildCache(const CacheKey& key) const
    {
        geom::Rectangle ink = inkOf(key.firstLine, key.lastLine);
        if (ink.isEmpty()) {
            return false;
        }
        // The ink box in device pixels, widened to whole ones. At scale 2, ink from 3.2 to 10.3
        // spans 6.4 to 20.6, so the bitmap runs from 5 to 22 with its padding and is 17 wide.
        double left = std::floor(ink.x * key.scaleX) - kCachePadding;
        double top = std::floor(ink.y * key.scaleY) - kCachePadding;
        double w = std::ceil(ink.right() * key.scaleX) + kCachePadding - left;
        double h = std::ceil(ink.bottom() * key.scaleY) + kCachePadding - top;
        // Compared as doubles before any conversion, since a great scale could give a size that no
        // int holds.
        if (w * h > static_cast<double>(kMaxCachedPixels)) {
            return false;
        }
        cache = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
        cairo_t* c = cairo_create(cache);
        // Translation comes before scaling because left and top are already in device pixels.
        cairo_translate(c, -left, -top);
        cairo_scale(c, key.scaleX, key.scaleY);
        drawLines(c, key.firstLine, key.lastLine);
        cairo_destroy(c);
        if (!key.tint.isIdentity()) {
            transformPixels(cache, key.tint);
        }
        cacheRect = {left, top, w, h};
        return true;
    }

    // Chooses between direct drawing and the bitmap. The first paint with a key draws directly and
    // notes it, the second builds the bitmap, and later ones copy it, so text whose scale changes
    // from frame to frame does not pay for bitmaps it would use once.
    void paint(cairo_t* cr, const geom::ColorTransform& ct, std::size_t first, std::size_t last) const
    {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // Rotated, skewed or mirrored text is drawn through its matrix as it is, without a bitmap
        // or rounding, and leaves the noted key alone.
        bool axisAligned = m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0;
        if (!axisAligned) {
            drawTinted(cr, ct, first, last);
            return;
        }
        // Whole device pixels for the origin, so that a still label and its bitmap look the same.
        double ox = std::round(m.x0);
        double oy = std::round(m.y0);
        CacheKey key{layoutCount, m.xx, m.yy, first, last, colourPart(ct)};
        bool still = lastPaint && *lastPaint == key;
        if (!still) {
            dropCache();
            lastPaint = key;
        } else if (cache == nullptr && !buildCache(key)) {
            lastPaint.reset(); // too large or nothing to draw: drawn directly each time
        }
        cairo_save(cr);
        if (cache != nullptr) {
            // The bitmap is already at device scale, so it is copied without the matrix, at a
            // whole-pixel place that needs no resampling.
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, cache, ox + cacheRect.x, oy + cacheRect.y);
            // Alpha is applied on copying, which lets one bitmap serve a whole fade.
            cairo_paint_with_alpha(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
        } else {
            cairo_matrix_t snapped = m;
            snapped.x0 = ox;
            snapped.y0 = oy;
            cairo_set_matrix(cr, &snapped);
            drawTinted(cr, ct, first, last);
        }
        cairo_restore(cr);
    }
};

TextLayout::TextLayout()
    : impl_(std::make_unique<Impl>())
{
}
// Defined here and not in a header, because destroying Impl needs its full definition.
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

// Advancing the generation reaches all existing layouts without a list of them: each compares it
// at its next ensure(). Setting the current tag again costs nothing.
void TextLayout::setDefaultLanguage(std::string tag)
{
    if (defaultLanguageTag() != tag) {
        defaultLanguageTag() = std::move(tag);
        ++languageGeneration();
    }
}
const std::string& TextLayout::defaultLanguage() { return defaultLanguageTag(); }

// Compares by content, so callers may hand over the same text repeatedly without causing a new
// layout. The copy kept here makes later changes to the caller's text harmless to the lines
// already built.
void TextLayout::setText(const StyledText& text, const TextFormat& emptyFormat)
{
    if (impl_->text == text && impl_->emptyFormat == emptyFormat) {
        return;
    }
    impl_->text = text;
    impl_->emptyFormat = emptyFormat;
    impl_->dirty = true;
}

void TextLayout::setWidth(double width)
{
    if (impl_->width != width) {
        impl_->width = width;
        // Only wrapped text needs shaping again; otherwise the lines just move.
        if (impl_->wordWrap) {
            impl_->dirty = true;
        } else {
            impl_->aligned = false;
        }
    }
}

void TextLayout::setWordWrap(bool wrap)
{
    if (impl_->wordWrap != wrap) {
        impl_->wordWrap = wrap;
        impl_->dirty = true;
    }
}

void TextLayout::setLanguage(std::string tag)
{
    if (impl_->language != tag) {
        impl_->language = std::move(tag);
        impl_->dirty = true;
    }
}

const std::string& TextLayout::language() const { return impl_->language; }

std::size_t TextLayout::length() const { return impl_->text.length(); }

double TextLayout::textWidth() const
{
    impl_->ensure();
    return impl_->textWidth;
}

double TextLayout::textHeight() const
{
    impl_->ensure();
    return impl_->textHeight;
}

std::size_t TextLayout::numLines() const
{
    impl_->ensure();
    return impl_->lines.size();
}

// Walks the shaped glyphs of all paragraphs and gathers the characters no font had, each once, in
// the order of the runs. An empty result means that every character found a glyph.
std::u32string TextLayout::missingGlyphs() const
{
    impl_->ensure();
    std::u32string missing;
    for (const Paragraph& p : impl_->paragraphs) {
        for (GSList* l = pango_layout_get_lines_readonly(p.layout); l != nullptr; l = l->next) {
            const auto* line = static_cast<const PangoLayoutLine*>(l->data);
            for (GSList* r = line->runs; r != nullptr; r = r->next) {
                const PangoGlyphString* glyphs = static_cast<const PangoGlyphItem*>(r->data)->glyphs;
                for (int g = 0; g < glyphs->num_glyphs; ++g) {
                    // Pango marks a character no font covers by a flag on its code point.
                    PangoGlyph glyph = glyphs->glyphs[g].glyph;
                    // The mark for invalid input has the flag's bit as well but carries no
                    // character, so it is left out by name.
                    if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0 || glyph == PANGO_GLYPH_INVALID_INPUT) {
                        continue;
                    }
                    auto c = static_cast<char32_t>(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
                    if (missing.find(c) == std::u32string::npos) {
                        missing += c;
                    }
                }
            }
        }
    }
    return missing;
}

// The reference points into the line list and lasts until the next build. An index past the last
// line throws std::out_of_range.
const LineMetrics& TextLayout::line(std::size_t index) const
{
    impl_->ensure();
    return impl_->lines.at(index).metrics;
}

std::size_t TextLayout::lineOfChar(std::size_t index) const
{
    impl_->ensure();
    return impl_->lineOf(index);
}

// The box of one character as high as its line; nothing for an index at or past the end of the
// text.
std::optional<geom::Rectangle> TextLayout::charBoundaries(std::size_t index) const
{
    impl_->ensure();
    if (index >= impl_->text.length()) {
        return std::nullopt;
    }
    const Line& line = impl_->lines[impl_->lineOf(index)];
    const Paragraph& p = impl_->paragraphs[line.paragraph];
    const LineMetrics& m = line.metrics;
    std::size_t k = index - p.start;
    // This is the newline, which Pango never saw: it gets a box of no width at the right end of
    // its line.
    if (k >= p.length) {
        return geom::Rectangle{m.x + m.width, m.y, 0, m.height};
    }
    PangoRectangle pos;
    pango_layout_index_to_pos(p.layout, p.byteOf[k], &pos);
    // Pango gives a right-to-left character its right edge and a negative width. An x of 10 pixels
    // with a width of -5 becomes a box from 5 to 10.
    double x = fromPango(std::min(pos.x, pos.x + pos.width)) + line.shift;
    return geom::Rectangle{x, m.y, fromPango(std::abs(pos.width)), m.height};
}

// The leading below a line counts as part of it, so there are no gaps between lines. Above the
// first line and below the last there is no answer, unlike in caretIndexAt.
std::optional<std::size_t> TextLayout::lineIndexAt(double y) const
{
    impl_->ensure();
    for (std::size_t i = 0; i < impl_->lines.size(); ++i) {
        const LineMetrics& m = impl_->lines[i].metrics;
        if (y >= m.y && y < m.y + m.height + m.leading) {
            return i;
        }
    }
    return std::nullopt;
}

// Tries the characters of the line one by one, as mixed directions can put them out of order on
// the screen. Boxes include their left edge but not their right, so a newline with its empty box
// is not found.
std::optional<std::size_t> TextLayout::charIndexAt(double x, double y) const
{
    auto lineIndex = lineIndexAt(y);
    if (!lineIndex) {
        return std::nullopt;
    }
    const LineMetrics& m = impl_->lines[*lineIndex].metrics;
    if (x < m.x || x >= m.x + m.width) {
        return std::nullopt;
    }
    for (std::size_t i = m.begin; i < m.begin + m.length; ++i) {
        auto box = charBoundaries(i);
        if (box && x >= box->x && x < box->right()) {
            return i;
        }
    }
    return std::nullopt;
}

// Finds a caret place for any point: one above the text falls on the first line, one below it on
// the last, and one beside a line on its nearer end.
std::size_t TextLayout::caretIndexAt(double x, double y) const
{
    impl_->ensure();
    const auto& lines = impl_->lines;
    // Needs at least one line, which build() provides even for an empty text.
    std::size_t lineIndex = lines.size() - 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (y < lines[i].metrics.y + lines[i].metrics.height + lines[i].metrics.leading) {
            lineIndex = i;
            break;
        }
    }
    const Line& line = lines[lineIndex];
    const Paragraph& p = impl_->paragraphs[line.paragraph];
    int byte = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(impl_->pangoLine(line), toPango(x - line.originX), &byte, &trailing);
    // `trailing` is 0 when the point is in the leading half of a character and otherwise the
    // number of characters to step over, so the caret lands on the nearer side.
    std::size_t index = p.start + p.charOfByte(byte) + static_cast<std::size_t>(trailing);
    const LineMetrics& m = line.metrics;
    std::size_t lineEnd = m.begin + m.length;
    // The line's length includes its newline, and a caret behind that would show on the next line.
    // In "ab\ncd" the first line ends at 3, so a point to its right gives 2.
    bool endsWithBreak = p.endsWithNewline && lineEnd == p.start + p.length + 1;
    if (endsWithBreak) {
        lineEnd -= 1;
    }
    return std::clamp(index, m.begin, lineEnd);
}

// A bar one pixel wide and as high as its line, at the leading edge of the character at `index`.
// Indexes past the end are taken at the end.
geom::Rectangle TextLayout::caretRect(std::size_t index) const
{
    impl_->ensure();
    index = std::min(index, impl_->text.length());
    const Line& line = impl_->lines[impl_->lineOf(index)];
    const Paragraph& p = impl_->paragraphs[line.paragraph];
    // At the newline or the end this is the paragraph's length, for which byteOf has its extra
    // entry.
    std::size_t k = std::min(index - p.start, p.length);
    int x = 0;
    pango_layout_line_index_to_x(impl_->pangoLine(line), p.byteOf[k], 0, &x);
    return {line.originX + fromPango(x), line.metrics.y, 1, line.metrics.height};
}

// Rectangles that cover [begin, end), line by line from the top. An empty or reversed range gives
// none.
std::vector<geom::Rectangle> TextLayout::selectionRects(std::size_t begin, std::size_t end) const
{
    impl_->ensure();
    std::vector<geom::Rectangle> out;
    end = std::min(end, impl_->text.length());
    for (const Line& line : impl_->lines) {
        const LineMetrics& m = line.metrics;
        const Paragraph& p = impl_->paragraphs[line.paragraph];
        std::size_t from = std::max(begin, m.begin);
        // Ends before the newline, so a selected line break adds no rectangle and an empty line
        // shows none.
        std::size_t to = std::min({end, m.begin + m.length, p.start + p.length});
        if (from >= to) {
            continue;
        }
        int* ranges = nullptr;
        int count = 0;
        pango_layout_line_get_x_ranges(
            impl_->pangoLine(line), p.byteOf[from - p.start], p.byteOf[to - p.start], &ranges, &count);
        // Characters next to each other in the text can lie apart on the screen where directions
        // mix, so one line may give several ranges. They arrive as pairs of left and right in the
        // paragraph layout's coordinates, hence `shift`.
        for (int i = 0; i < count; ++i) {
            double x0 = fromPango(ranges[2 * i]) + line.shift;
            double x1 = fromPango(ranges[2 * i + 1]) + line.shift;
            out.push_back({x0, m.y, x1 - x0, m.height});
        }
        // Pango allocates the array for the caller.
        g_free(ranges);
    }
    return out;
}

// Goes by whole characters as a reader sees them: a letter and its combining mark are passed in
// one step, although they are two indexes.
std::size_t TextLayout::nextCursorStop(std::size_t index) const
{
    return impl_->step(index, +1, [](const PangoLogAttr& a) { return a.is_cursor_position != 0; });
}

std::size_t TextLayout::previousCursorStop(std::size_t index) const
{
    return impl_->step(index, -1, [](const PangoLogAttr& a) { return a.is_cursor_position != 0; });
}

// Stops at the end of a word going forward, while previousWordStop stops at the start of one going
// back. Paragraph ends stop both, so a step does not run across a newline unnoticed.
std::size_t TextLayout::nextWordStop(std::size_t index) const
{
    return impl_->step(index, +1, [](const PangoLogAttr& a) { return a.is_word_end != 0; });
}

std::size_t TextLayout::previousWordStop(std::size_t index) const
{
    return impl_->step(index, -1, [](const PangoLogAttr& a) { return a.is_word_start != 0; });
}

void TextLayout::paint(
    cairo_t* cr, const geom::ColorTransform& color, std::size_t firstLine, std::size_t lastLine) const
{
    impl_->ensure();
    // Held to the lines there are, so a caller may pass a larger number to mean all from firstLine
    // on.
    lastLine = std::min(lastLine, impl_->lines.size());
    if (firstLine >= lastLine) {
        return;
    }
    impl_->paint(cr, color, firstLine, lastLine);
}

// How often the text has been laid out in full; moving lines does not count. It does not call
// ensure(), so a pending change is not included yet.
std::size_t TextLayout::layoutCount() const { return impl_->layoutCount; }

} // namespace runtime::text
