/*
 * Converts between HTML-like markup and styled text. Reading decodes the UTF-8 and walks it once:
 * opening tags push a changed copy of the current format onto a stack, closing tags pop it, and
 * characters gather into runs that share one format. Markup that cannot be read as a tag or an
 * entity stays in the text as plain characters. Writing goes the other way, paragraph by
 * paragraph, and nests each run's tags inside the paragraph's. Both directions use the same
 * attribute names, so written text can be parsed again.
 */
#include "runtime/text/HtmlText.h"

#include "runtime/core/Convert.h"
#include "runtime/text/Utf8.h"

#include <cmath>
#include <vector>

namespace runtime::text {

namespace {

constexpr std::uint32_t kColorMask = 0xFFFFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;
constexpr int kColorDigits = 6;

bool isAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f'; }
char32_t lower(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

int hexValue(char32_t c)
{
    if (isAsciiDigit(c)) {
        return static_cast<int>(c - U'0');
    }
    c = lower(c);
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a') + kDecimalBase;
    }
    return -1;
}

// Characters outside ASCII become '?', so the result has one byte for each character and such a
// name matches none of the known tags, keys or entities.
std::string asciiLower(std::u32string_view s)
{
    std::string out;
    for (char32_t c : s) {
        out += static_cast<char>(lower(c) < 0x80 ? lower(c) : U'?');
    }
    return out;
}

// One entity at `pos` (which holds '&'): the character and the length read, or nothing.
std::optional<std::pair<char32_t, std::size_t>> readEntity(std::u32string_view s, std::size_t pos)
{
    constexpr std::size_t kLongestEntity = 12;
    std::size_t semi = s.find(U';', pos + 1);
    // The ';' may stand at most 12 characters after the '&'; beyond that the '&' is taken as
    // ordinary text.
    if (semi == std::u32string_view::npos || semi - pos > kLongestEntity) {
        return std::nullopt;
    }
    std::u32string_view body = s.substr(pos + 1, semi - pos - 1);
    std::size_t length = semi - pos + 1;
    if (body.size() >= 2 && body[0] == U'#') {
        // For "&#x41;" the digits are "41", which give 4 * 16 + 1 = 65, the letter A, with a
        // length of 6.
        bool hex = lower(body[1]) == U'x';
        std::u32string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty()) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (char32_t c : digits) {
            int d = hex ? hexValue(c) : (isAsciiDigit(c) ? static_cast<int>(c - U'0') : -1);
            if (d < 0) {
                return std::nullopt;
            }
            // The value sticks at one past the last code point, so it cannot overflow and still
            // fails the range check below.
            value = std::min<std::uint64_t>(
                value * (hex ? kHexBase : kDecimalBase) + static_cast<unsigned>(d), kLastCodePoint + 1);
        }
        constexpr char32_t kSurrogateFirst = 0xD800;
        constexpr char32_t kSurrogateLast = 0xDFFF;
        auto c = static_cast<char32_t>(value);
        // Zero, surrogates and values out of range still count as an entity, but yield the
        // replacement character: "&#0;" reads 4 characters and gives one.
        if (c == 0 || c > kLastCodePoint || (c >= kSurrogateFirst && c <= kSurrogateLast)) {
            c = Utf8::kReplacement;
        }
        return std::pair{c, length};
    }
    static const std::pair<std::string_view, char32_t> kNamed[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", kNoBreakSpace}};
    std::string name = asciiLower(body);
    for (const auto& [entity, c] : kNamed) {
        if (name == entity) {
            return std::pair{c, length};
        }
    }
    return std::nullopt;
}

// Used for attribute values. A '&' that starts no readable entity is copied as it is, and the
// characters after it follow in later rounds.
std::u32string decodeEntities(std::u32string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'&') {
            if (auto entity = readEntity(s, i)) {
                out += entity->first;
                // One less than the length, because the loop's own ++i takes the last step.
                i += entity->second - 1;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    std::vector<std::pair<std::string, std::u32string>> attributes;
    std::size_t length = 0; // characters of source read

    // With a repeated attribute the first one wins. The pointer refers into this tag and is valid
    // only while the tag lives unchanged.
    const std::u32string* attribute(std::string_view key) const
    {
        for (const auto& [k, v] : attributes) {
            if (k == key) {
                return &v;
            }
        }
        return nullptr;
    }
};

// The tag starting at `pos` (which holds '<'), or nothing when the '<' opens none.
std::optional<Tag> readTag(std::u32string_view s, std::size_t pos)
{
    Tag tag;
    std::size_t i = pos + 1;
    if (i < s.size() && s[i] == U'/') {
        tag.closing = true;
        ++i;
    }
    std::size_t nameStart = i;
    // Digits count only after the first letter, so "h1" is a name while "<3" opens no tag and
    // stays in the text.
    while (i < s.size() && (isAsciiLetter(s[i]) || (i > nameStart && isAsciiDigit(s[i])))) {
        ++i;
    }
    if (i == nameStart) {
        return std::nullopt;
    }
    tag.name = asciiLower(s.substr(nameStart, i - nameStart));
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) {
            ++i;
        }
        if (i >= s.size()) {
            break;
        }
        if (s[i] == U'>') {
            tag.length = i + 1 - pos;
            return tag;
        }
        // A slash inside the tag is skipped, so "<br/>" reads the same as "<br>" and does not
        // count as a closing tag.
        if (s[i] == U'/' || s[i] == U'<') {
            if (s[i] == U'<') {
                return std::nullopt; // a new tag starts before this one closed
            }
            ++i;
            continue;
        }
        std::size_t keyStart = i;
        while (i < s.size() && !isSpace(s[i]) && s[i] != U'=' && s[i] != U'>' && s[i] != U'/' && s[i] != U'<') {
            ++i;
        }
        std::string key = asciiLower(s.substr(keyStart, i - keyStart));
        while (i < s.size() && isSpace(s[i])) {
            ++i;
        }
        std::u32string value;
        if (i < s.size() && s[i] == U'=') {
            ++i;
            while (i < s.size() && isSpace(s[i])) {
                ++i;
            }
            if (i < s.size() && (s[i] == U'"' || s[i] == U'\'')) {
                char32_t quote = s[i];
                // The value runs to the matching quote, so it may hold '>' or the other kind of
                // quote. If the quote never closes, the whole tag is refused and its '<' becomes
                // text.
                std::size_t end = s.find(quote, i + 1);
                if (end == std::u32string_view::npos) {
                    return std::nullopt;
                }
                value = decodeEntities(s.substr(i + 1, end - i - 1));
                i = end + 1;
            } else {
                std::size_t valueStart = i;
                while (i < s.size() && !isSpace(s[i]) && s[i] != U'>') {
                    ++i;
                }
                value = decodeEntities(s.substr(valueStart, i - valueStart));
            }
        }
        // A stray '=' with no name before it leaves the key empty; its value has been read past
        // and is dropped here. A name without '=' is kept with an empty value.
        if (!key.empty()) {
            tag.attributes.emplace_back(std::move(key), std::move(value));
        }
    }
    return std::nullopt;
}

// Accepts "#", "0x" or no prefix, then reads up to six hex digits and ignores what follows. Short
// values are not widened: "#F00" gives 0x000F00. Without a single digit the result is nothing, and
// the caller keeps the inherited colour.
std::optional<std::uint32_t> parseColor(std::u32string_view v)
{
    std::size_t i = 0;
    if (i < v.size() && v[i] == U'#') {
        ++i;
    } else if (v.size() >= 2 && v[0] == U'0' && lower(v[1]) == U'x') {
        i = 2;
    }
    std::uint32_t value = 0;
    int digits = 0;
    for (; i < v.size() && hexValue(v[i]) >= 0 && digits < kColorDigits; ++i, ++digits) {
        value = value * kHexBase + static_cast<std::uint32_t>(hexValue(v[i]));
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return value & kColorMask;
}

// A missing attribute and one without a finite number both give nothing, so callers leave the
// inherited value in place.
std::optional<double> parseNumber(const std::u32string* v)
{
    if (v == nullptr) {
        return std::nullopt;
    }
    double n = core::convert::parseFloat(Utf8::encode(*v));
    if (!std::isfinite(n)) {
        return std::nullopt;
    }
    return n;
}

// A number is tried first, where nonzero means true, then the words "true" and "false" in either
// case. Other values give nothing, which differs from false: the inherited flag stays.
std::optional<bool> parseFlag(const std::u32string* v)
{
    if (auto n = parseNumber(v)) {
        return *n != 0;
    }
    if (v != nullptr) {
        std::string s = asciiLower(*v);
        if (s == "true" || s == "false") {
            return s == "true";
        }
    }
    return std::nullopt;
}

void applyFont(const Tag& tag, TextFormat& f)
{
    if (const auto* face = tag.attribute("face"); face != nullptr && !face->empty()) {
        f.font = Utf8::encode(*face);
    }
    if (const auto* size = tag.attribute("size")) {
        // A sign makes the size relative to the inherited one, or to 0 if none is set. With 12
        // inherited, "+2" gives 14, while "-12" gives 0, which is refused below, so 12 stays.
        bool relative = !size->empty() && (size->front() == U'+' || size->front() == U'-');
        if (auto n = parseNumber(size)) {
            double value = relative ? f.size.value_or(0) + *n : *n;
            if (value > 0) {
                f.size = value;
            }
        }
    }
    if (const auto* color = tag.attribute("color")) {
        if (auto c = parseColor(*color)) {
            f.color = *c;
        }
    }
    if (auto spacing = parseNumber(tag.attribute("letterspacing"))) {
        f.letterSpacing = *spacing;
    }
    if (auto kerning = parseFlag(tag.attribute("kerning"))) {
        f.kerning = *kerning;
    }
}

void applyLanguage(const Tag& tag, TextFormat& f)
{
    if (const auto* lang = tag.attribute("lang")) {
        f.language = Utf8::encode(*lang);
    }
}

// Applies an opening tag to the format; false for tags that take no closing tag of their own.
bool applyTag(const Tag& tag, TextFormat& f)
{
    // This runs before the name is looked at, so a tag without a branch of its own, such as the
    // "span" that writeRun puts out, can carry a language.
    applyLanguage(tag, f);
    const std::string& n = tag.name;
    if (n == "b" || n == "strong") {
        f.bold = true;
    } else if (n == "i" || n == "em") {
        f.italic = true;
    } else if (n == "u") {
        f.underline = true;
    } else if (n == "font") {
        applyFont(tag, f);
    } else if (n == "a") {
        if (const auto* href = tag.attribute("href")) {
            f.url = Utf8::encode(*href);
        }
        if (const auto* target = tag.attribute("target")) {
            f.target = Utf8::encode(*target);
        }
    } else if (n == "p") {
        if (const auto* align = tag.attribute("align")) {
            if (auto a = TextFormat::parseAlign(Utf8::encode(*align))) {
                f.align = a;
            }
        }
    } else if (n == "textformat") {
        auto set = [&tag](const char* key, std::optional<double>& field) {
            if (auto v = parseNumber(tag.attribute(key))) {
                field = *v;
            }
        };
        set("leftmargin", f.leftMargin);
        set("rightmargin", f.rightMargin);
        set("indent", f.indent);
        set("leading", f.leading);
    } else if (n == "br" || n == "img") {
        // The caller pushes nothing for these and throws away the changed format copy, so
        // attributes on them have no effect.
        return false;
    }
    // Unknown tags return true as well: they get a stack entry, so that their closing tag finds
    // its own partner.
    return true;
}

// Serves one run() only, since that moves the result out. Text that is still in pending_ is not
// yet in out_, so code that inspects the end of the text must go through output() first.
class Parser {
public:
    // The bottom entry holds the base format under an empty name. close() stops above it, so
    // current() has a format even after stray closing tags.
    explicit Parser(const TextFormat& base) { stack_.push_back({"", base}); }

    StyledText run(std::u32string_view s)
    {
        for (std::size_t i = 0; i < s.size(); ++i) {
            char32_t c = s[i];
            if (c == U'<') {
                if (s.substr(i, 4) == U"<!--") {
                    std::size_t end = s.find(U"-->", i + 4);
                    // After a closed comment i rests on its '>' and the loop steps past it. An
                    // unclosed comment swallows the rest of the input.
                    i = end == std::u32string_view::npos ? s.size() : end + 2;
                    continue;
                }
                if (auto tag = readTag(s, i)) {
                    handle(*tag);
                    i += tag->length - 1;
                    continue;
                }
            } else if (c == U'&') {
                if (auto entity = readEntity(s, i)) {
                    put(entity->first);
                    i += entity->second - 1;
                    continue;
                }
            } else if (c == U'\r') {
                // "\r\n" becomes one '\n', and so does a lone '\r'.
                if (i + 1 < s.size() && s[i + 1] == U'\n') {
                    ++i;
                }
                c = U'\n';
            }
            put(c);
        }
        // A break still waiting after the last closed paragraph is not written: "<p>a</p><p>b</p>"
        // gives "a\nb" with no break at the end.
        flush();
        out_.unifyParagraphs(); // a paragraph takes its paragraph attributes from its first character
        return std::move(out_);
    }

private:
    struct Open {
        std::string name;
        TextFormat format; // the format inside this tag
    };

    const TextFormat& current() const { return stack_.back().format; }

    void put(char32_t c)
    {
        // The waiting break must go in before the character, or the new text would join the
        // paragraph already closed.
        flushBreak();
        append(c, current());
    }

    // Characters gather while their format stays the same and go into the text as one run.
    void append(char32_t c, const TextFormat& f)
    {
        // pending_ holds one format at a time, so "ab<b>c</b>" goes into the text as two runs,
        // "ab" and "c".
        if (!pending_.empty() && !(pendingFormat_ == f)) {
            flush();
        }
        if (pending_.empty()) {
            pendingFormat_ = f;
        }
        pending_ += c;
    }

    void flush()
    {
        if (!pending_.empty()) {
            out_.replace(out_.length(), out_.length(), pending_, pendingFormat_);
            pending_.clear();
        }
    }

    const StyledText& output()
    {
        flush();
        return out_;
    }

    // A closed paragraph ends with a break as soon as anything follows it.
    void flushBreak()
    {
        if (pendingBreak_) {
            pendingBreak_ = false;
            // Uses append, not put, because put would come back here.
            append(U'\n', breakFormat_);
        }
    }

    void handle(const Tag& tag)
    {
        if (tag.closing) {
            close(tag.name);
            return;
        }
        // A paragraph starts on a fresh line: "a<p>b" gives "a\nb", but text that already ends in
        // a break gets no second one. A waiting break is written even if nothing else follows it,
        // so "<p></p><p>b" keeps its empty first paragraph.
        if (tag.name == "p") {
            if (pendingBreak_) {
                flushBreak();
            } else if (!output().empty() && out_.text().back() != U'\n') {
                append(U'\n', current());
            }
        }
        TextFormat f = current();
        if (!applyTag(tag, f)) {
            if (tag.name == "br") {
                put(U'\n');
            }
            return;
        }
        stack_.push_back({tag.name, f});
    }

    // Searches from the innermost tag outwards and drops the match with everything opened inside
    // it, so in "<b><i>x</b>y" the y is neither bold nor italic. A closing tag without a partner
    // is ignored.
    void close(const std::string& name)
    {
        for (std::size_t i = stack_.size(); i-- > 1;) {
            if (stack_[i].name == name) {
                // Copied before the resize, which destroys the entry.
                TextFormat inside = stack_[i].format;
                stack_.resize(i);
                if (name == "p") {
                    // Only one break can wait at a time, so one left by an inner paragraph is
                    // written before this paragraph sets its own.
                    flushBreak();
                    pendingBreak_ = true;
                    // The break looks like the paragraph's last character, so an empty line keeps its height.
                    bool hasContent = !output().empty() && out_.text().back() != U'\n';
                    breakFormat_ = hasContent ? out_.formatAt(out_.length() - 1) : inside;
                }
                return;
            }
        }
    }

    std::vector<Open> stack_;
    StyledText out_;
    std::u32string pending_;
    TextFormat pendingFormat_;
    bool pendingBreak_ = false;
    TextFormat breakFormat_;
};

std::string number(double n) { return core::convert::numberToString(n); }

// Takes four bits for each digit from the top down, the first with a shift of 20, and keeps
// leading zeros: 0x00FF00 gives "#00FF00", which parseColor reads back.
std::string colorText(std::uint32_t c)
{
    constexpr int kShift = 4;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int i = kColorDigits - 1; i >= 0; --i) {
        out += kDigits[(c >> (i * kShift)) & 0xFU];
    }
    return out;
}

void writeRun(std::string& out, std::u32string_view text, const TextFormat& f)
{
    std::string close;
    auto wrap = [&out, &close](const std::string& open, const std::string& name) {
        out += open;
        // Each closing tag goes in front of the earlier ones, so tags close in the reverse of
        // their opening order: bold text ends in "</b></font>".
        close.insert(0, "</" + name + ">");
    };
    std::string font = "<font";
    if (f.font) {
        font += " face=\"" + HtmlText::escape(*f.font) + "\"";
    }
    if (f.size) {
        font += " size=\"" + number(*f.size) + "\"";
    }
    if (f.color) {
        font += " color=\"" + colorText(*f.color) + "\"";
    }
    if (f.letterSpacing) {
        font += " letterspacing=\"" + number(*f.letterSpacing) + "\"";
    }
    if (f.kerning) {
        font += std::string(" kerning=\"") + (*f.kerning ? "1" : "0") + "\"";
    }
    // The font tag is written even when no attribute was set.
    wrap(font + ">", "font");
    if (f.language && !f.language->empty()) {
        wrap("<span lang=\"" + HtmlText::escape(*f.language) + "\">", "span");
    }
    if (f.url && !f.url->empty()) {
        std::string a = "<a href=\"" + HtmlText::escape(*f.url) + "\"";
        if (f.target && !f.target->empty()) {
            a += " target=\"" + HtmlText::escape(*f.target) + "\"";
        }
        wrap(a + ">", "a");
    }
    if (f.bold.value_or(false)) {
        wrap("<b>", "b");
    }
    if (f.italic.value_or(false)) {
        wrap("<i>", "i");
    }
    if (f.underline.value_or(false)) {
        wrap("<u>", "u");
    }
    out += HtmlText::escape(Utf8::encode(text));
    out += close;
}

} // namespace

// `base` is the format of text outside the tags and the one that tags build on.
StyledText HtmlText::parse(std::string_view html, const TextFormat& base)
{
    return Parser(base).run(Utf8::decode(html));
}

// Works byte by byte on UTF-8, because the bytes of a longer character never equal these ASCII
// signs. Quotes are escaped too, as writeRun uses this for attribute values in double quotes.
std::string HtmlText::escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string HtmlText::write(const StyledText& text)
{
    std::string out;
    const std::u32string& s = text.text();
    std::size_t start = 0;
    // The body runs at least once, so empty text still gives one paragraph. `start` may equal the
    // text's size, which gives text ending in a break a last, empty paragraph.
    do {
        std::size_t end = text.paragraphEnd(start);
        TextFormat para = text.formatAt(start);
        std::string close = "</p>";
        out += "<p align=\"" + std::string(TextFormat::alignName(para.align.value_or(TextAlign::Left))) + "\">";
        // One set value writes all four, with 0 for those unset, so after parsing again the unset
        // ones are 0.
        if (para.leftMargin || para.rightMargin || para.indent || para.leading) {
            out += "<textformat leftmargin=\"" + number(para.leftMargin.value_or(0)) + "\" rightmargin=\"" +
                number(para.rightMargin.value_or(0)) + "\" indent=\"" + number(para.indent.value_or(0)) +
                "\" leading=\"" + number(para.leading.value_or(0)) + "\">";
            close.insert(0, "</textformat>");
        }
        std::size_t runStart = 0;
        for (const StyledText::Run& run : text.runs()) {
            // Cuts the run to the paragraph. With runs of 3 and 4 characters and a paragraph from
            // 2 to 5, the pieces are 2 to 3 and 3 to 5. Runs outside it, and an empty paragraph,
            // write nothing.
            std::size_t from = std::max(runStart, start);
            std::size_t to = std::min(runStart + run.length, end);
            if (from < to) {
                writeRun(out, std::u32string_view(s).substr(from, to - from), run.format);
            }
            runStart += run.length;
        }
        out += close;
        // Steps over the break itself, which the paragraph tags stand for.
        start = end + 1;
    } while (start <= s.size());
    return out;
}

} // namespace runtime::text
