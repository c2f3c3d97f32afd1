/*
 * Checks Paster's text helpers: formatting of times, sizes and font mark-up, reading sizes and
 * colours back from text, cutting and replacing, and compressed base64. Much of it concerns odd
 * input, where the helpers return a fallback value instead of failing. Two tests touch state of
 * the whole process, the time zone and the log sink.
 */
#include "tkit/utils/Paster.h"

#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

using runtime::core::Log;
using tkit::utils::Paster;

TEST(Paster, SecondFormatFillsTheFieldsThePatternHas)
{
    struct Case {
        std::int32_t seconds;
        const char* pattern;
        bool fixzero;
        const char* text;
    };
    // 90061 is one day, one hour, one minute and one second. Without dd the day moves into the
    // hours, giving 25, but without hh the hour of 3700 is lost and 01:40 remains. Days are never
    // padded, only the first ss is filled in, and negative time counts as 0.
    const Case cases[] = {
        {90061, "dd hh:mm:ss", true, "1 01:01:01"},
        {90061, "hh:mm:ss", true, "25:01:01"},
        {5, "hh:mm:ss", false, "0:0:5"},
        {3700, "mm:ss", true, "01:40"},
        {59, "ss ss", true, "59 ss"},
        {-30, "hh:mm:ss", true, "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Paster::secondFormat(c.seconds, c.pattern, c.fixzero), c.text) << c.seconds << " " << c.pattern;
    }
    EXPECT_EQ(Paster::secondFormat(3661), "01:01:01");
}

// The expected texts hold for UTC only, so the zone is set before the first call.
TEST(Paster, TimestampFormatUsesLocalTime)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 2021-03-04 05:06:07 UTC
    EXPECT_EQ(Paster::timestampFormat(1614834367.9), "2021-3-4 05:06:07");
    // yy gives the full year, and a single h is no field and stays as it is.
    EXPECT_EQ(Paster::timestampFormat(1614834367, "dd/MM/yy h", false), "4/3/2021 h");
    EXPECT_EQ(Paster::timestampFormat(1614834367, "hh:mm:ss", false), "5:6:7");
    // Past what a date holds, and not a number at all, the time reads as 1970.
    for (double outside : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_EQ(Paster::timestampFormat(outside), "1970-1-1 00:00:00") << outside;
    }
}

TEST(Paster, FontWrapsInTheGivenMarkUp)
{
    EXPECT_EQ(Paster::font("x"), "x");
    EXPECT_EQ(Paster::font("x", nullptr, nullptr, true), "<b>x</b>");
    EXPECT_EQ(Paster::font("x", "#ff0000", nullptr, true), "<b><font color='#ff0000'>x</font></b>");
    // The size attribute is followed by a space before the closing bracket, and a colour alone is
    // not. The comparison is exact, so that space matters.
    EXPECT_EQ(Paster::font("x", nullptr, 20), "<font size='20' >x</font>");
    EXPECT_EQ(Paster::font("x", "ff0000", 18), "<font color='ff0000' size='18' >x</font>");
}

TEST(Paster, SizesAndColoursReadFromText)
{
    EXPECT_EQ(Paster::sizeFormat("1.5MB"), 1572864);
    EXPECT_EQ(Paster::sizeFormat(" 120 KB"), 122880);
    EXPECT_EQ(Paster::sizeFormat("300b"), 300);
    EXPECT_EQ(Paster::sizeFormat("300"), 300);
    EXPECT_EQ(Paster::sizeFormat("b300"), 300) << "the first b goes wherever it stands";
    EXPECT_EQ(Paster::sizeFormat(""), 0);
    EXPECT_EQ(Paster::sizeFormat("lots"), 0);
    EXPECT_EQ(Paster::sizeFormat("10.7"), 10);

    EXPECT_EQ(Paster::byteTrans(2097152), "2MB");
    EXPECT_EQ(Paster::byteTrans(2560), "2.5KB");
    // A unit is used only above its own size: exactly 1048576 stays in KB and exactly 1024 in
    // bytes.
    EXPECT_EQ(Paster::byteTrans(1048576), "1024KB");
    EXPECT_EQ(Paster::byteTrans(1024), "1024B");
    EXPECT_EQ(Paster::byteTrans(1126), "1.1KB");

    EXPECT_EQ(Paster::parseColor("#ff6600"), 16737792);
    EXPECT_EQ(Paster::parseColor("ff6600"), 16737792);
    // Eight digits fill all 32 bits, and the result is signed, so 0xFF000000 reads as a negative
    // number.
    EXPECT_EQ(Paster::parseColor("#FF000000"), -16777216);
    // Reading stops at the first character that is not a hex digit; none at all gives 0.
    EXPECT_EQ(Paster::parseColor("#12zz"), 0x12);
    EXPECT_EQ(Paster::parseColor("none"), 0);
}

TEST(Paster, ReplaceAndCut)
{
    EXPECT_EQ(Paster::replace("a-b-c", "-", "/"), "a/b/c");
    EXPECT_EQ(Paster::replace("aaa", "aa", "a"), "aa") << "the inserted text is not searched again";
    EXPECT_EQ(Paster::replace(Paster::replace("x]]y", "]", "["), "[[", "["), "x[y");
    // An empty search text leaves the input as it is.
    EXPECT_EQ(Paster::replace("abc", "", "-"), "abc");

    // The end index is exclusive: 6 to 9 covers the three characters of {n}.
    EXPECT_EQ(Paster::stringCutReplace("hello {n}!", "Ann", 6, 9), "hello Ann!");
    EXPECT_EQ(Paster::stringCutReplace("abc", "X", -4, 99), "X");
    // Each index is limited to the text on its own and the pair is not swapped: 99 becomes 3, so
    // "abc" is kept before the insert and "bc", from index 1, follows it.
    EXPECT_EQ(Paster::stringCutReplace("abc", "X", 99, 1), "abcXbc");
}

TEST(Paster, CompressedBase64RoundTripsAndFallsBackOnBadData)
{
    const std::string text = "衣橱 wardrobe, wardrobe, wardrobe";
    const std::string code = Paster::s2base64(text);
    EXPECT_EQ(code.find('\n'), std::string::npos);
    EXPECT_EQ(Paster::base642s(code), text);

    std::vector<std::string> lines;
    auto previous = Log::setSink([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(Paster::base642s("aGVsbG8="), "hello") << "not zlib: the decoded bytes themselves";
    // The sink writes to a local list, so the previous one is put back before that list goes away.
    Log::setSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{std::string(Paster::kBadCompressedCode)});
}
