/*
 * Lays out, measures, hit-tests and paints short strings, and checks relations between the results
 * instead of exact font metrics, which depend on the installed fonts. Tests build their layouts
 * through one helper and then query them. The painting tests draw into an in-memory cairo image
 * and read its pixels back. Layouts are independent of one another except for the static default
 * language, which one test sets and which then stays in force for the process.
 */
#include "runtime/text/TextLayout.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace runtime::text;
using runtime::geom::ColorTransform;

namespace {

// The format goes in twice: as the style of the characters and as the layout's own format. The
// second still gives a size when the text is empty.
TextLayout layout(std::u32string text, TextFormat format = TextFormat::defaults())
{
    TextLayout l;
    l.setText(StyledText(std::move(text), format), format);
    return l;
}

TextFormat sized(double size)
{
    TextFormat f = TextFormat::defaults();
    f.size = size;
    return f;
}

// A white image that layouts paint into, read back as grey levels.
class Canvas {
public:
    Canvas(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
        , cr_(cairo_create(surface_))
    {
        // A new ARGB32 surface is all zero, which would read as dark everywhere, so it must be
        // filled white before darkPixels means anything.
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
    }
    ~Canvas()
    {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // A copy would hold the same cairo handles and destroy them a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() { return cr_; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }

    std::uint32_t pixel(int x, int y)
    {
        // Cairo may hold back drawing, so a flush must come before the image memory is read
        // directly.
        cairo_surface_flush(surface_);
        // Rows are stride bytes apart, which may be more than four times the width.
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        std::uint32_t p = 0;
        // ARGB32 pixels are 32-bit words in the machine's own byte order. Copying out a whole word
        // lets the shifts in red() and green() work on either byte order.
        std::memcpy(&p, row + 4 * x, sizeof p);
        return p;
    }
    int red(int x, int y) { return static_cast<int>((pixel(x, y) >> 16) & 0xFF); }
    int green(int x, int y) { return static_cast<int>((pixel(x, y) >> 8) & 0xFF); }
    // Pixels darker than mid-grey, in a rectangle.
    int darkPixels(int x0, int y0, int x1, int y1)
    {
        int n = 0;
        // The right and bottom edges are exclusive, and the rectangle is clipped to the image, so
        // callers may pass one that reaches outside.
        for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
                n += green(x, y) < 128 ? 1 : 0;
            }
        }
        return n;
    }
    // Returns the block row by row for whole-block comparison. Nothing is clipped here, so the
    // rectangle must lie inside the image.
    std::vector<std::uint32_t> pixels(int x0, int y0, int w, int h)
    {
        std::vector<std::uint32_t> out;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                out.push_back(pixel(x, y));
            }
        }
        return out;
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void paintAt(TextLayout& l, Canvas& canvas, double x, double y, const ColorTransform& ct = {})
{
    // Without save and restore the translations would add up over several paints: a paint at 5 and
    // then one at 105 would put the second at 110.
    cairo_save(canvas.cr());
    cairo_translate(canvas.cr(), x, y);
    l.paint(canvas.cr(), ct);
    cairo_restore(canvas.cr());
}

} // namespace

TEST(TextLayout, WordWrapBreaksIntoLinesThatCoverTheText)
{
    std::u32string text = U"The quick brown fox jumps over the lazy dog, twice over.";
    TextLayout l = layout(text);
    EXPECT_EQ(l.numLines(), 1U);
    double full = l.textWidth();
    // The text must be clearly wider than the 100 set below, or wrapping would have nothing to do.
    EXPECT_GT(full, 150);

    l.setWordWrap(true);
    l.setWidth(100);
    ASSERT_GT(l.numLines(), 2U);
    // Carries the index where the next line must begin. Each line has to start exactly where the
    // one before ended, so no character, not even a space at a break, is lost or counted twice.
    std::size_t next = 0;
    double y = 0;
    for (std::size_t i = 0; i < l.numLines(); ++i) {
        const LineMetrics& m = l.line(i);
        EXPECT_EQ(m.begin, next);
        // Half a pixel of slack allows for rounding in the measured width.
        EXPECT_LE(m.width, 100.5) << i;
        EXPECT_GE(m.y, y);
        EXPECT_NEAR(m.ascent + m.descent, m.height, 1e-9);
        next = m.begin + m.length;
        y = m.y + m.height;
    }
    EXPECT_EQ(next, text.size());
    EXPECT_LE(l.textWidth(), 100.5);
    EXPECT_NEAR(l.textHeight(), y, 1e-9);

    // Without spaces (CJK) lines still break, between characters.
    TextLayout cjk = layout(U"这是一个没有空格的很长的中文句子需要换行显示");
    cjk.setWordWrap(true);
    cjk.setWidth(60);
    EXPECT_GT(cjk.numLines(), 3U);
}

TEST(TextLayout, NewlinesEndLinesAndBelongToThem)
{
    // The newlines are at 3, 4 and 10, giving lines that begin at 0, 4, 5 and 11. The last is
    // empty, and index 11, the end of the text, belongs to it.
    TextLayout l = layout(U"one\n\nthree\n");
    ASSERT_EQ(l.numLines(), 4U);
    EXPECT_EQ(l.line(0).length, 4U);
    EXPECT_EQ(l.line(1).length, 1U);
    EXPECT_EQ(l.line(2).begin, 5U);
    EXPECT_EQ(l.line(3).length, 0U);
    EXPECT_GT(l.line(1).height, 0); // an empty line keeps its height
    EXPECT_EQ(l.lineOfChar(3), 0U);
    EXPECT_EQ(l.lineOfChar(11), 3U);

    // With no characters to measure, the height has to come from the layout's format.
    TextLayout empty = layout(U"", sized(30));
    EXPECT_EQ(empty.numLines(), 1U);
    EXPECT_EQ(empty.textWidth(), 0);
    EXPECT_GT(empty.textHeight(), 30);
}

TEST(TextLayout, AbsurdSizesAndSpacingsAreHeldToWhatFontsCanShow)
{
    // Each larger size, infinity included, must give the same height as 2000, so the limit on
    // sizes cannot lie above 2000.
    const double normal = layout(U"Wg", sized(2000)).textHeight();
    ASSERT_GT(normal, 1000);
    for (double size : {75009.0, 1e11, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(size);
        TextLayout l = layout(U"Wg", sized(size));
        EXPECT_GT(l.textWidth(), 0) << "the glyphs still show";
        EXPECT_DOUBLE_EQ(l.textHeight(), normal);
    }
    // A size that is not a number falls back to the default size, while a negative one still gives
    // a line with some height.
    TextLayout unsized = layout(U"Wg", sized(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_DOUBLE_EQ(unsized.textHeight(), layout(U"Wg").textHeight());
    EXPECT_GT(layout(U"Wg", sized(-5)).textHeight(), 0);

    TextFormat spaced = TextFormat::defaults();
    spaced.letterSpacing = 1e12;
    TextLayout wide = layout(U"abc", spaced);
    EXPECT_GT(wide.textWidth(), 0);
    EXPECT_TRUE(std::isfinite(wide.textWidth()));
}

TEST(TextLayout, LeadingAndAlignment)
{
    TextFormat f = TextFormat::defaults();
    TextLayout plain = layout(U"a\nb", f);
    f.leading = 7;
    f.align = TextAlign::Center;
    TextLayout spaced = layout(U"a\nb", f);
    spaced.setWidth(200);
    EXPECT_NEAR(spaced.line(1).y - plain.line(1).y, 7, 1e-6);
    // Two lines have one gap between them, so the total grows by 7 and not by 14.
    EXPECT_NEAR(spaced.textHeight(), plain.textHeight() + 7, 1e-6); // none after the last line
    EXPECT_NEAR(spaced.line(0).x, (200 - spaced.line(0).width) / 2, 1e-6);

    f.align = TextAlign::Right;
    f.rightMargin = 10;
    TextLayout right = layout(U"abc", f);
    right.setWidth(200);
    // The right margin is taken off the width first: 200 - 10 = 190 is where the line must end.
    EXPECT_NEAR(right.line(0).x + right.line(0).width, 190, 1e-6);
}

TEST(TextLayout, ScriptsShapeWithSensibleWidths)
{
    struct Case {
        const char* name;
        std::u32string text;
        const char* language;
    };
    const Case cases[] = {
        {"arabic", U"مرحبا بالعالم", "ar"},
        {"thai", U"สวัสดีครับ ภาษาไทย", "th"},
        {"chinese", U"你好，世界", "zh-CN"},
        {"traditional", U"繁體中文顯示", "zh-TW"},
        {"japanese", U"こんにちは世界", "ja"},
        {"korean", U"안녕하세요 세계", "ko"},
        {"mixed", U"Score: 分数 ١٢٣ 😀", ""},
    };
    constexpr double kSize = 20;
    for (const Case& c : cases) {
        TextLayout l = layout(c.text, sized(kSize));
        l.setLanguage(c.language);
        double w = l.textWidth();
        // The bounds are per code point: at size 20 each may average 5 to 30 pixels, so the five
        // characters of the Chinese case must measure between 25 and 150. The lower bound is loose
        // because combining marks count as code points but add no width.
        EXPECT_GT(w, 0.25 * kSize * static_cast<double>(c.text.size())) << c.name;
        EXPECT_LT(w, 1.5 * kSize * static_cast<double>(c.text.size())) << c.name;
        EXPECT_EQ(l.numLines(), 1U) << c.name;
        EXPECT_LT(l.textHeight(), 3 * kSize) << c.name;
    }
}

TEST(TextLayout, ArabicJoinsAndThaiMarksTakeNoRoom)
{
    constexpr double kSize = 30;
    // Joined letters take their narrower connected forms.
    TextLayout joined = layout(U"ببببب", sized(kSize));
    TextLayout apart = layout(U"ب ب ب ب ب", sized(kSize));
    // Four spaces, as many as stand between the separated letters. Taking their width away leaves
    // five unjoined letters to compare with the five joined ones.
    TextLayout space = layout(U"    ", sized(kSize));
    EXPECT_LT(joined.textWidth(), apart.textWidth() - space.textWidth() - 1);
    // Arabic runs right to left: the first letter stands at the right.
    auto first = joined.charBoundaries(0);
    auto last = joined.charBoundaries(4);
    ASSERT_TRUE(first && last);
    EXPECT_GT(first->x, last->x);

    // Thai vowel and tone marks sit over their consonant and add no advance.
    TextLayout marked = layout(U"กี่ดั้", sized(kSize));
    TextLayout bare = layout(U"กด", sized(kSize));
    EXPECT_NEAR(marked.textWidth(), bare.textWidth(), 0.5);
    EXPECT_EQ(marked.nextCursorStop(0), 3U); // a consonant and its marks are one caret step
}

TEST(TextLayout, CharBoundariesAndHitTestsAgree)
{
    std::u32string text = U"Ab 中文😀 xyz";
    TextLayout l = layout(text, sized(24));
    double lastRight = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto box = l.charBoundaries(i);
        ASSERT_TRUE(box) << i;
        // Boxes must follow one another from left to right without overlapping, which holds here
        // because the text has no right-to-left script.
        EXPECT_GE(box->x, lastRight - 1e-6) << i;
        EXPECT_GT(box->width, 0) << i;
        lastRight = box->right();
        double cx = box->x + box->width / 2;
        double cy = box->y + box->height / 2;
        EXPECT_EQ(l.charIndexAt(cx, cy), i) << i;
        // One pixel inside the left edge the caret goes before the character, and one pixel inside
        // the right edge it goes after it.
        EXPECT_EQ(l.caretIndexAt(box->x + 1, cy), i) << i;
        EXPECT_EQ(l.caretIndexAt(box->right() - 1, cy), i + 1) << i;
        EXPECT_NEAR(l.caretRect(i).x, box->x, 0.5) << i;
    }
    EXPECT_FALSE(l.charBoundaries(text.size()));
    // Character and line lookups give no result outside the text, whereas caret lookups clamp to
    // the nearest position, as the two checks after these show.
    EXPECT_FALSE(l.charIndexAt(lastRight + 5, 5));
    EXPECT_FALSE(l.charIndexAt(5, -5));
    EXPECT_FALSE(l.lineIndexAt(l.textHeight() + 1));
    EXPECT_EQ(l.caretIndexAt(lastRight + 50, 5), text.size());
    EXPECT_EQ(l.caretIndexAt(-50, 500), 0U);

    // Past a line's end the caret stays in front of its newline.
    TextLayout two = layout(U"ab\ncd");
    // The newline is at index 2, so the first line's caret stops at 2. The last line has no
    // newline, and its caret reaches 5, the end of the text.
    EXPECT_EQ(two.caretIndexAt(500, 2), 2U);
    EXPECT_EQ(two.caretIndexAt(500, two.line(1).y + 2), 5U);
}

TEST(TextLayout, CaretStopsNeverSplitClusters)
{
    std::u32string family = U"👨‍👩‍👧"; // five code points, one picture
    TextLayout l = layout(U"a" + family + U"b\nc");
    EXPECT_EQ(l.nextCursorStop(0), 1U);
    // The picture fills indices 1 to 5, so one step leads from 1 to 6 and one step back returns to
    // 1. At either end of the text a step stays where it is.
    EXPECT_EQ(l.nextCursorStop(1), 6U);
    EXPECT_EQ(l.previousCursorStop(6), 1U);
    EXPECT_EQ(l.nextCursorStop(7), 8U); // over the newline
    EXPECT_EQ(l.nextCursorStop(9), 9U);
    EXPECT_EQ(l.previousCursorStop(0), 0U);

    TextLayout words = layout(U"hello big world");
    // Forward steps stop at the ends of words, 5 and 9, and backward steps at their starts, 10 and
    // 6.
    EXPECT_EQ(words.nextWordStop(0), 5U);
    EXPECT_EQ(words.nextWordStop(5), 9U);
    EXPECT_EQ(words.previousWordStop(15), 10U);
    EXPECT_EQ(words.previousWordStop(10), 6U);
}

TEST(TextLayout, SelectionRectanglesCoverTheRange)
{
    TextLayout l = layout(U"abc\ndef");
    // The end is exclusive: 1 to 6 takes in b, c, the newline, d and e. There is one rectangle per
    // line, and the newline adds no width to the first.
    auto rects = l.selectionRects(1, 6);
    ASSERT_EQ(rects.size(), 2U);
    EXPECT_NEAR(rects[0].x, l.charBoundaries(1)->x, 0.01);
    EXPECT_NEAR(rects[0].right(), l.charBoundaries(2)->right(), 0.01);
    EXPECT_NEAR(rects[1].x, 0, 0.01);
    EXPECT_NEAR(rects[1].right(), l.charBoundaries(5)->right(), 0.01);
    EXPECT_GT(rects[1].y, rects[0].y);
    EXPECT_TRUE(l.selectionRects(2, 2).empty());
}

TEST(TextLayout, PaintsDarkWhereTheTextIs)
{
    TextLayout l = layout(U"Hello 世界", sized(24));
    Canvas canvas(200, 60);
    paintAt(l, canvas, 10, 10);
    int w = static_cast<int>(l.textWidth());
    int h = static_cast<int>(l.textHeight());
    EXPECT_GT(canvas.darkPixels(10, 10, 10 + w, 10 + h), 40);
    EXPECT_EQ(canvas.darkPixels(0, 0, 200, 8), 0);
    // The text width was cut to a whole number, so two pixels are left for the fraction and for
    // soft glyph edges.
    EXPECT_EQ(canvas.darkPixels(12 + w, 0, 200, 60), 0);

    // A colour transform tints what is drawn: black text offset to full red shows red.
    TextLayout bold = layout(U"█████", sized(24));
    Canvas tinted(200, 60);
    ColorTransform red;
    red.redOffset = 255;
    paintAt(bold, tinted, 10, 10, red);
    auto box = bold.charBoundaries(1);
    int cx = 10 + static_cast<int>(box->x + box->width / 2);
    int cy = 10 + static_cast<int>(box->y + box->height / 2);
    EXPECT_GT(tinted.red(cx, cy), 200);
    EXPECT_LT(tinted.green(cx, cy), 60);
    // Half alpha leaves the white behind showing through.
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    Canvas faded(200, 60);
    paintAt(bold, faded, 10, 10, half);
    // Half-transparent black over white gives 0.5 * 255, about 128.
    EXPECT_NEAR(faded.green(cx, cy), 128, 20);
}

TEST(TextLayout, StillLabelIsCopiedNotLaidOutAgain)
{
    TextLayout l = layout(U"Label 标签", sized(18));
    Canvas canvas(300, 100);
    paintAt(l, canvas, 5, 5);
    std::size_t layouts = l.layoutCount();
    paintAt(l, canvas, 105, 5);   // still: rasterised now
    paintAt(l, canvas, 205.3, 5); // copied at a whole pixel
    EXPECT_EQ(l.layoutCount(), layouts);
    // Copies start 100 pixels apart, so blocks 95 wide do not overlap, and the last ends at 205 +
    // 95 = 300, exactly the image's width.
    int w = 95;
    int h = 40;
    auto direct = canvas.pixels(5, 5, w, h);
    EXPECT_EQ(canvas.pixels(105, 5, w, h), direct);
    EXPECT_EQ(canvas.pixels(205, 5, w, h), direct);

    // An equal text changes nothing; a different one is laid out again.
    l.setText(StyledText(U"Label 标签", sized(18)), sized(18));
    // The width is asked for first so that any pending layout has run before the count is read.
    EXPECT_EQ(l.textWidth() > 0 ? l.layoutCount() : 0U, layouts);
    l.setText(StyledText(U"Other", sized(18)), sized(18));
    EXPECT_GT(l.textWidth(), 0);
    EXPECT_EQ(l.layoutCount(), layouts + 1);
}

TEST(TextLayout, LanguagePicksRegionalGlyphForms)
{
    // The same Han character is drawn differently for Japanese and for simplified Chinese.
    auto render = [](const char* language) {
        TextLayout l = layout(U"直骨", sized(48));
        l.setLanguage(language);
        Canvas canvas(120, 70);
        paintAt(l, canvas, 0, 0);
        return canvas.pixels(0, 0, 120, 70);
    };
    auto chinese = render("zh-CN");
    EXPECT_NE(render("ja"), chinese);
    EXPECT_NE(render("zh-TW"), chinese);
    // Rendering the same language twice must match, which shows that the differences above come
    // from the language and not from chance.
    EXPECT_EQ(render("zh-CN"), chinese);

    // Kana in the text asks for Japanese forms without any setting.
    TextLayout::setDefaultLanguage("zh-CN");
    TextLayout asked = layout(U"直骨の", sized(48));
    TextLayout told = layout(U"直骨の", sized(48));
    told.setLanguage("ja");
    Canvas a(170, 70);
    Canvas b(170, 70);
    paintAt(asked, a, 0, 0);
    paintAt(told, b, 0, 0);
    EXPECT_EQ(a.pixels(0, 0, 170, 70), b.pixels(0, 0, 170, 70));
}

TEST(TextLayout, NamesTheCharactersNoFontDraws)
{
    // Every script of the game is covered; a private-use character of the last plane is in no font.
    TextLayout covered = layout(U"Hi مرحبا สวัสดี 直骨 こんにちは 안녕 Tiếng Việt Привет", sized(20));
    EXPECT_EQ(covered.missingGlyphs(), U"");
    TextLayout boxes = layout(U"a\U0010FFFDb\U0010FFFD\nc\U0010FFFC", sized(20));
    // Each missing character is named once, in order of first appearance and not of code point:
    // U+10FFFD comes twice in the text and is still listed first, once.
    EXPECT_EQ(boxes.missingGlyphs(), U"\U0010FFFD\U0010FFFC");
}
