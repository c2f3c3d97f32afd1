/*
 * Builds and parses short texts: times, byte sizes, font markup, colours, replacements and
 * compressed Base64. The formatters copy a pattern and fill its placeholders one after another,
 * each at its first occurrence. The methods keep no state, and their results are new strings or
 * numbers. The two Base64 methods are a pair: one compresses and then encodes, the other undoes
 * those steps in reverse order.
 */
#include "tkit/utils/Paster.h"

#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/io/ByteArray.h"
#include "runtime/io/IOError.h"
#include "tkit/utils/crypto/Base64.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

namespace tkit::utils {

namespace convert = runtime::core::convert;

namespace {

constexpr std::int32_t kSecondsPerHour = 3600;
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kHoursPerDay = 24;
constexpr double kBytesPerMB = 1048576;
constexpr double kBytesPerKB = 1024;
// The widest time a date holds, in seconds either side of 1970; beyond it the text is that of 1970.
constexpr double kLatestSeconds = 8.64e12;

// The first occurrence of `field` in `text` replaced by `value`.
void fill(std::string& text, std::string_view field, std::string_view value)
{
    // A pattern without the placeholder is left unchanged, so callers can offer every field and
    // let the pattern choose.
    if (auto at = text.find(field); at != std::string::npos) {
        text.replace(at, field.size(), value);
    }
}

std::string number(std::int64_t value, bool leadingZero)
{
    std::string text = std::to_string(value);
    return leadingZero && value >= 0 && value < 10 ? "0" + text : text;
}

std::string removeFirst(std::string text, std::string_view what)
{
    if (auto at = text.find(what); at != std::string::npos) {
        text.erase(at, what.size());
    }
    return text;
}

std::size_t clampIndex(std::int64_t index, std::size_t length)
{
    // Negative values are caught before the cast, which would turn them into huge indexes. The
    // result lies in 0..length, a range substr accepts without throwing.
    return index < 0 ? 0 : std::min(static_cast<std::size_t>(index), length);
}

} // namespace

std::string Paster::secondFormat(std::int32_t second, std::string_view formatString, bool fixzero)
{
    // Negative durations count as 0.
    std::int64_t rest = std::max<std::int32_t>(second, 0);
    std::int64_t hh = rest / kSecondsPerHour;
    rest %= kSecondsPerHour;
    const std::int64_t mm = rest / kSecondsPerMinute;
    const std::int64_t ss = rest % kSecondsPerMinute;
    std::int64_t dd = 0;
    std::string text(formatString);
    // Days are split off only if the pattern shows them; otherwise the hours run past 24. With
    // fixzero, 90000 seconds give "1 01:00:00" for "dd hh:mm:ss" but "25:00:00" for "hh:mm:ss".
    if (text.find("dd") != std::string::npos) {
        dd = hh / kHoursPerDay;
        hh %= kHoursPerDay;
    }
    fill(text, "dd", std::to_string(dd));
    fill(text, "hh", number(hh, fixzero));
    fill(text, "mm", number(mm, fixzero));
    fill(text, "ss", number(ss, fixzero));
    return text;
}

std::string Paster::timestampFormat(double time, std::string_view formatString, bool fixZero)
{
    // The comparison is false for NaN too, so NaN also becomes 0. Rounding down keeps a fractional
    // time before 1970 in the second it belongs to.
    const auto seconds = static_cast<std::time_t>(std::floor(std::fabs(time) <= kLatestSeconds ? time : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    std::string text(formatString);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets. Case matters in the pattern:
    // MM is the month, mm the minutes. fixZero pads the time fields but not month or day.
    fill(text, "yy", std::to_string(local.tm_year + 1900));
    fill(text, "MM", std::to_string(local.tm_mon + 1));
    fill(text, "dd", std::to_string(local.tm_mday));
    fill(text, "hh", number(local.tm_hour, fixZero));
    fill(text, "mm", number(local.tm_min, fixZero));
    fill(text, "ss", number(local.tm_sec, fixZero));
    return text;
}

std::string Paster::font(
    std::string_view text, const runtime::core::Value& color, const runtime::core::Value& size, bool bold)
{
    std::string result(text);
    // The font tag is written only if it has an attribute to carry; the bold tag then goes around
    // the outside.
    if (!color.isNothing() || !size.isNothing()) {
        std::string attributes;
        if (!color.isNothing()) {
            attributes += " color='" + color.toString() + "'";
        }
        if (!size.isNothing()) {
            attributes += " size='" + size.toString() + "' ";
        }
        result = "<font" + attributes + ">" + result + "</font>";
    }
    if (bold) {
        result = "<b>" + result + "</b>";
    }
    return result;
}

std::int32_t Paster::sizeFormat(std::string_view size)
{
    std::string lower(size);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    double bytes = 0;
    // The longer units are tested first because "mb" and "kb" also contain the "b" of the last
    // branch. "1.5kb" becomes 1.5 * 1024 = 1536.
    if (lower.find("mb") != std::string::npos) {
        bytes = convert::toNumber(removeFirst(lower, "mb")) * kBytesPerMB;
    } else if (lower.find("kb") != std::string::npos) {
        bytes = convert::toNumber(removeFirst(lower, "kb")) * kBytesPerKB;
    } else {
        bytes = convert::toNumber(removeFirst(lower, "b"));
    }
    return convert::toInt32(bytes);
}

std::string Paster::byteTrans(double n)
{
    // Rounds halves up to one decimal: 1536 bytes give "1.5KB". The limits below are exclusive, so
    // exactly 1024 stays "1024B".
    auto oneDecimal = [](double value) { return std::floor(value * 10 + 0.5) / 10; };
    if (n > kBytesPerMB) {
        return convert::numberToString(oneDecimal(n / kBytesPerMB)) + "MB";
    }
    if (n > kBytesPerKB) {
        return convert::numberToString(oneDecimal(n / kBytesPerKB)) + "KB";
    }
    return convert::numberToString(n) + "B";
}

std::string Paster::replace(std::string_view str, std::string_view obj, std::string_view rpl)
{
    // An empty search text matches everywhere without moving forward, so the loop below would not
    // end.
    if (obj.empty()) {
        return std::string(str);
    }
    std::string out;
    out.reserve(str.size());
    std::size_t from = 0;
    // The search resumes after the match in the source, so inserted text is not searched again:
    // replacing "a" by "aa" in "aba" gives "aabaa".
    for (std::size_t at = str.find(obj); at != std::string_view::npos; at = str.find(obj, from)) {
        out.append(str, from, at - from).append(rpl);
        from = at + obj.size();
    }
    out.append(str, from);
    return out;
}

std::string Paster::stringCutReplace(std::string_view str, std::string_view rstr, std::int64_t start, std::int64_t end)
{
    // Keeps what lies before start and from end on: "abcdef" with "X", 1 and 3 gives "aXdef". If
    // end is less than start, the characters between them appear twice.
    std::string out(str.substr(0, clampIndex(start, str.size())));
    out.append(rstr);
    out.append(str.substr(clampIndex(end, str.size())));
    return out;
}

std::int32_t Paster::parseColor(std::string_view s)
{
    // The hash is swapped for the hexadecimal prefix: "#ff0000" is read as "0xff0000", which is
    // 16711680.
    const double value = convert::parseInt("0x" + removeFirst(std::string(s), "#"), 16);
    return convert::toInt32(value);
}

std::string Paster::s2base64(std::string_view value)
{
    runtime::io::ByteArray bytes;
    bytes.writeUTFBytes(value);
    // Compression has to come before the encoding, since base642s decodes first and uncompresses
    // afterwards.
    bytes.compress();
    return crypto::Base64::Encode(bytes, false);
}

std::string Paster::base642s(std::string_view value)
{
    auto bytes = crypto::Base64::Decode(value);
    try {
        bytes->uncompress();
    } catch (const runtime::io::IOError&) {
        // A failed decompression is logged and not passed on; the caller gets the text of whatever
        // the buffer then holds.
        runtime::core::trace(kBadCompressedCode);
    }
    return bytes->toString();
}

} // namespace tkit::utils
