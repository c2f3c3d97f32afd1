/*
 * Cuts marked-up text into pieces, tells tag pieces from plain text, and cuts plain text into the
 * characters a reader sees as single ones. split produces the pieces that read then classifies by
 * name, while characters works on text that is to be printed bit by bit. For the latter, each code
 * point is sorted into a Kind, and staysWith decides from two neighbouring kinds whether a
 * boundary lies between them. The functions share only constant tables and keep nothing between
 * calls.
 */
#include "reel/KodMarkup.h"

#include "runtime/text/Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace reel {

namespace {

using Tag = KodMarkup::Tag;

// Read in both directions, by tagNamed and nameOf, so names and tags must each be unique. The
// array size must match the number of rows: a spare row would have an empty name, and tagNamed
// would then find a tag for an empty piece.
constexpr std::array<std::pair<std::string_view, Tag>, 12> kTagNames{{
    {"color", Tag::Color},
    {"size", Tag::Size},
    {"align", Tag::Align},
    {"colorEnd", Tag::ColorEnd},
    {"sizeEnd", Tag::SizeEnd},
    {"alignEnd", Tag::AlignEnd},
    {"wait", Tag::Wait},
    {"l", Tag::L},
    {"cm", Tag::Cm},
    {"r", Tag::R},
    {"show", Tag::Show},
    {"hide", Tag::Hide},
}};

constexpr char kOpen = '[';
constexpr char kClose = ']';

// Code points that extend the character before them: the combining marks of every script (general
// category M of the Unicode character database 14), the zero width non-joiner, the emoji skin tones and
// the tag characters, as sorted ranges; gaps of unassigned code points between them are bridged.
constexpr std::pair<char32_t, char32_t> kExtend[] = {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},
    {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711},
    {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x07FD, 0x07FD}, {0x0816, 0x0819}, {0x081B, 0x0823},
    {0x0825, 0x0827}, {0x0829, 0x082D}, {0x0859, 0x085B}, {0x0898, 0x089F}, {0x08CA, 0x08E1}, {0x08E3, 0x0903},
    {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC},
    {0x09BE, 0x09CD}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3}, {0x09FE, 0x0A03}, {0x0A3C, 0x0A51}, {0x0A70, 0x0A71},
    {0x0A75, 0x0A75}, {0x0A81, 0x0A83}, {0x0ABC, 0x0ABC}, {0x0ABE, 0x0ACD}, {0x0AE2, 0x0AE3}, {0x0AFA, 0x0B03},
    {0x0B3C, 0x0B3C}, {0x0B3E, 0x0B57}, {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BCD}, {0x0BD7, 0x0BD7},
    {0x0C00, 0x0C04}, {0x0C3C, 0x0C3C}, {0x0C3E, 0x0C56}, {0x0C62, 0x0C63}, {0x0C81, 0x0C83}, {0x0CBC, 0x0CBC},
    {0x0CBE, 0x0CD6}, {0x0CE2, 0x0CE3}, {0x0D00, 0x0D03}, {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D4D}, {0x0D57, 0x0D57},
    {0x0D62, 0x0D63}, {0x0D81, 0x0D83}, {0x0DCA, 0x0DDF}, {0x0DF2, 0x0DF3}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECD}, {0x0F18, 0x0F19}, {0x0F35, 0x0F35},
    {0x0F37, 0x0F37}, {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F}, {0x0F71, 0x0F84}, {0x0F86, 0x0F87}, {0x0F8D, 0x0FBC},
    {0x0FC6, 0x0FC6}, {0x102B, 0x103E}, {0x1056, 0x1059}, {0x105E, 0x1060}, {0x1062, 0x1064}, {0x1067, 0x106D},
    {0x1071, 0x1074}, {0x1082, 0x108D}, {0x108F, 0x108F}, {0x109A, 0x109D}, {0x135D, 0x135F}, {0x1712, 0x1715},
    {0x1732, 0x1734}, {0x1752, 0x1753}, {0x1772, 0x1773}, {0x17B4, 0x17D3}, {0x17DD, 0x17DD}, {0x180B, 0x180D},
    {0x180F, 0x180F}, {0x1885, 0x1886}, {0x18A9, 0x18A9}, {0x1920, 0x193B}, {0x1A17, 0x1A1B}, {0x1A55, 0x1A7F},
    {0x1AB0, 0x1B04}, {0x1B34, 0x1B44}, {0x1B6B, 0x1B73}, {0x1B80, 0x1B82}, {0x1BA1, 0x1BAD}, {0x1BE6, 0x1BF3},
    {0x1C24, 0x1C37}, {0x1CD0, 0x1CD2}, {0x1CD4, 0x1CE8}, {0x1CED, 0x1CED}, {0x1CF4, 0x1CF4}, {0x1CF7, 0x1CF9},
    {0x1DC0, 0x1DFF}, {0x200C, 0x200C}, {0x20D0, 0x20F0}, {0x2CEF, 0x2CF1}, {0x2D7F, 0x2D7F}, {0x2DE0, 0x2DFF},
    {0x302A, 0x302F}, {0x3099, 0x309A}, {0xA66F, 0xA672}, {0xA674, 0xA67D}, {0xA69E, 0xA69F}, {0xA6F0, 0xA6F1},
    {0xA802, 0xA802}, {0xA806, 0xA806}, {0xA80B, 0xA80B}, {0xA823, 0xA827}, {0xA82C, 0xA82C}, {0xA880, 0xA881},
    {0xA8B4, 0xA8C5}, {0xA8E0, 0xA8F1}, {0xA8FF, 0xA8FF}, {0xA926, 0xA92D}, {0xA947, 0xA953}, {0xA980, 0xA983},
    {0xA9B3, 0xA9C0}, {0xA9E5, 0xA9E5}, {0xAA29, 0xAA36}, {0xAA43, 0xAA43}, {0xAA4C, 0xAA4D}, {0xAA7B, 0xAA7D},
    {0xAAB0, 0xAAB0}, {0xAAB2, 0xAAB4}, {0xAAB7, 0xAAB8}, {0xAABE, 0xAABF}, {0xAAC1, 0xAAC1}, {0xAAEB, 0xAAEF},
    {0xAAF5, 0xAAF6}, {0xABE3, 0xABEA}, {0xABEC, 0xABED}, {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0x101FD, 0x101FD}, {0x102E0, 0x102E0}, {0x10376, 0x1037A}, {0x10A01, 0x10A0F}, {0x10A38, 0x10A3F},
    {0x10AE5, 0x10AE6}, {0x10D24, 0x10D27}, {0x10EAB, 0x10EAC}, {0x10F46, 0x10F50}, {0x10F82, 0x10F85},
    {0x11000, 0x11002}, {0x11038, 0x11046}, {0x11070, 0x11070}, {0x11073, 0x11074}, {0x1107F, 0x11082},
    {0x110B0, 0x110BA}, {0x110C2, 0x110C2}, {0x11100, 0x11102}, {0x11127, 0x11134}, {0x11145, 0x11146},
    {0x11173, 0x11173}, {0x11180, 0x11182}, {0x111B3, 0x111C0}, {0x111C9, 0x111CC}, {0x111CE, 0x111CF},
    {0x1122C, 0x11237}, {0x1123E, 0x1123E}, {0x112DF, 0x112EA}, {0x11300, 0x11303}, {0x1133B, 0x1133C},
    {0x1133E, 0x1134D}, {0x11357, 0x11357}, {0x11362, 0x11374}, {0x11435, 0x11446}, {0x1145E, 0x1145E},
    {0x114B0, 0x114C3}, {0x115AF, 0x115C0}, {0x115DC, 0x115DD}, {0x11630, 0x11640}, {0x116AB, 0x116B7},
    {0x1171D, 0x1172B}, {0x1182C, 0x1183A}, {0x11930, 0x1193E}, {0x11940, 0x11940}, {0x11942, 0x11943},
    {0x119D1, 0x119E0}, {0x119E4, 0x119E4}, {0x11A01, 0x11A0A}, {0x11A33, 0x11A39}, {0x11A3B, 0x11A3E},
    {0x11A47, 0x11A47}, {0x11A51, 0x11A5B}, {0x11A8A, 0x11A99}, {0x11C2F, 0x11C3F}, {0x11C92, 0x11CB6},
    {0x11D31, 0x11D45}, {0x11D47, 0x11D47}, {0x11D8A, 0x11D97}, {0x11EF3, 0x11EF6}, {0x16AF0, 0x16AF4},
    {0x16B30, 0x16B36}, {0x16F4F, 0x16F4F}, {0x16F51, 0x16F92}, {0x16FE4, 0x16FF1}, {0x1BC9D, 0x1BC9E},
    {0x1CF00, 0x1CF46}, {0x1D165, 0x1D169}, {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B},
    {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244}, {0x1DA00, 0x1DA36}, {0x1DA3B, 0x1DA6C}, {0x1DA75, 0x1DA75},
    {0x1DA84, 0x1DA84}, {0x1DA9B, 0x1DAAF}, {0x1E000, 0x1E02A}, {0x1E130, 0x1E136}, {0x1E2AE, 0x1E2AE},
    {0x1E2EC, 0x1E2EF}, {0x1E8D0, 0x1E8D6}, {0x1E944, 0x1E94A}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE01EF}};

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kCarriageReturn = 0x0D;
constexpr char32_t kLineFeed = 0x0A;

// What decides whether two code points belong to one character.
enum class Kind { Other, Control, CR, LF, Extend, Joiner, Regional, HangulL, HangulV, HangulT, HangulLV, HangulLVT };

// The search finds the first range that starts above c, so only the range before it can contain c.
// For 0x0301 that is 0x0300 to 0x036F, a hit; for 0x0400 it is the same range, which ends too
// early. For a letter such as 0x41 there is no range before. This relies on kExtend staying sorted
// and free of overlaps.
bool extends(char32_t c)
{
    const auto* after = std::upper_bound(std::begin(kExtend), std::end(kExtend), c,
        [](char32_t value, const std::pair<char32_t, char32_t>& range) { return value < range.first; });
    return after != std::begin(kExtend) && c <= std::prev(after)->second;
}

Kind kindOf(char32_t c)
{
    constexpr char32_t kSyllables = 0xAC00;
    constexpr char32_t kLastSyllable = 0xD7A3;
    constexpr char32_t kSyllablesPerLead = 28;
    // CR and LF are tested ahead of the control range below, which would otherwise swallow them
    // and lose the CR LF pair.
    if (c == kCarriageReturn) {
        return Kind::CR;
    }
    if (c == kLineFeed) {
        return Kind::LF;
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
        return Kind::Control;
    }
    if (c == kZeroWidthJoiner) {
        return Kind::Joiner;
    }
    if (c >= 0x1F1E6 && c <= 0x1F1FF) {
        return Kind::Regional;
    }
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97C)) {
        return Kind::HangulL;
    }
    if ((c >= 0x1160 && c <= 0x11A7) || (c >= 0xD7B0 && c <= 0xD7C6)) {
        return Kind::HangulV;
    }
    if ((c >= 0x11A8 && c <= 0x11FF) || (c >= 0xD7CB && c <= 0xD7FB)) {
        return Kind::HangulT;
    }
    if (c >= kSyllables && c <= kLastSyllable) {
        // Precomposed syllables come in runs of 28 that share lead and vowel, the first of each
        // run having no trailing consonant. So 0xAC00 has remainder 0 and is LV, while 0xAC01 has
        // remainder 1 and is LVT. The difference matters because a vowel may still follow an LV
        // but not an LVT.
        return (c - kSyllables) % kSyllablesPerLead == 0 ? Kind::HangulLV : Kind::HangulLVT;
    }
    return extends(c) ? Kind::Extend : Kind::Other;
}

bool isLineBreakOrControl(Kind kind) { return kind == Kind::Control || kind == Kind::CR || kind == Kind::LF; }

// Whether a code point of kind `next` stays with the character that ends with one of kind `last`;
// `regionals` counts the flag letters in that character.
bool staysWith(Kind last, Kind next, int regionals)
{
    // This pair has to be let through before the next test, which puts a boundary on both sides of
    // every line break and control.
    if (last == Kind::CR && next == Kind::LF) {
        return true;
    }
    if (isLineBreakOrControl(last) || isLineBreakOrControl(next)) {
        return false;
    }
    // Conjoining Hangul letters build one syllable in the order lead, vowel, trailing consonant. A
    // case that finds no match breaks out rather than returning false, since a combining mark or
    // joiner after a Hangul letter must still reach the general rule below.
    switch (last) {
    case Kind::HangulL:
        if (next == Kind::HangulL || next == Kind::HangulV || next == Kind::HangulLV || next == Kind::HangulLVT) {
            return true;
        }
        break;
    case Kind::HangulLV:
    case Kind::HangulV:
        if (next == Kind::HangulV || next == Kind::HangulT) {
            return true;
        }
        break;
    case Kind::HangulLVT:
    case Kind::HangulT:
        if (next == Kind::HangulT) {
            return true;
        }
        break;
    default:
        break;
    }
    // A joiner holds on to whatever precedes it and whatever follows it, which keeps emoji
    // sequences built with it in one piece. Line breaks and controls were already ruled out above.
    if (next == Kind::Extend || next == Kind::Joiner || last == Kind::Joiner) {
        return true;
    }
    // Flag letters pair up from the left. In a run of four, the second joins the first because the
    // count is 1; the third sees a count of 2 and starts a new character, which the fourth then
    // joins. The result is two flags of two letters each.
    return last == Kind::Regional && next == Kind::Regional && regionals % 2 == 1;
}

} // namespace

std::vector<std::string> KodMarkup::split(std::string_view text)
{
    std::string single;
    single.reserve(text.size());
    // Every bracket, opening or closing, becomes the one separator kOpen, and two in a row become
    // a single one. In "a[l][r]b" the "][" thus leaves no empty piece between the tags, and the
    // pieces are "a", "l", "r" and "b". Going byte by byte cannot cut a UTF-8 character, because
    // ASCII bytes do not occur inside multibyte ones.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool bracket = text[at] == kOpen || text[at] == kClose;
        single += bracket ? kOpen : text[at];
        if (bracket && at + 1 < text.size() && (text[at + 1] == kOpen || text[at + 1] == kClose)) {
            ++at;
        }
    }
    std::vector<std::string> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = single.find(kOpen, from);
        if (at == std::string::npos) {
            // The remainder is pushed even when it is empty, so pieces has at least one element
            // when back is called below.
            pieces.push_back(single.substr(from));
            break;
        }
        pieces.push_back(single.substr(from, at - from));
        from = at + 1;
    }
    // Text that starts or ends with a bracket leaves an empty piece at that end: "[l]Hi" gives "",
    // "l", "Hi", and the first is dropped. Dropping the last piece may empty the list, hence the
    // second check. Empty pieces further in are kept, as after three brackets in a row.
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    if (!pieces.empty() && pieces.front().empty()) {
        pieces.erase(pieces.begin());
    }
    return pieces;
}

// The name before the first equals sign decides, and it must match a tag exactly, case included.
// "size=20" gives the tag Size with the value "20", and "wait" alone gives a tag with no value
// set. "a=b" names no tag, so the whole piece is kept as text, equals sign included.
KodMarkup::Piece KodMarkup::read(std::string_view piece)
{
    const std::size_t equals = piece.find('=');
    Piece read;
    read.tag = tagNamed(piece.substr(0, equals));
    if (!read.tag) {
        read.text = std::string(piece);
    } else if (equals != std::string_view::npos) {
        read.value = std::string(piece.substr(equals + 1));
    }
    return read;
}

std::optional<KodMarkup::Tag> KodMarkup::tagNamed(std::string_view name)
{
    const auto* found =
        std::find_if(kTagNames.begin(), kTagNames.end(), [&](const auto& entry) { return entry.first == name; });
    return found == kTagNames.end() ? std::nullopt : std::optional<Tag>(found->second);
}

std::string_view KodMarkup::nameOf(Tag tag)
{
    // The result is used without a check for the end, so a tag added to the enum needs its row in
    // kTagNames.
    const auto* found =
        std::find_if(kTagNames.begin(), kTagNames.end(), [&](const auto& entry) { return entry.second == tag; });
    return found->first;
}

// Works on decoded code points and encodes each finished run again, so one returned string may
// hold several code points. An "e" followed by U+0301 and an "x" gives two strings, the accented
// letter and the "x".
std::vector<std::string> KodMarkup::characters(std::string_view text)
{
    const std::u32string points = runtime::text::Utf8::decode(text);
    std::vector<std::string> characters;
    std::size_t begin = 0;
    Kind last = Kind::Other;
    int regionals = 0;
    for (std::size_t at = 0; at < points.size(); ++at) {
        const Kind kind = kindOf(points[at]);
        // The first code point has nothing before it to close; without the test on at, an ordinary
        // first letter would push an empty string.
        if (at > 0 && !staysWith(last, kind, regionals)) {
            characters.push_back(runtime::text::Utf8::encode(std::u32string_view(points).substr(begin, at - begin)));
            begin = at;
            // Cleared before the current code point is counted, so that a flag letter opening a
            // new character counts as its first.
            regionals = 0;
        }
        regionals += kind == Kind::Regional ? 1 : 0;
        last = kind;
    }
    // No boundary follows the last character, so it is pushed here; empty text gives an empty
    // list.
    if (begin < points.size()) {
        characters.push_back(runtime::text::Utf8::encode(std::u32string_view(points).substr(begin)));
    }
    return characters;
}

} // namespace reel
