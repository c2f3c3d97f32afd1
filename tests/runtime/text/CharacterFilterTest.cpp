#include "runtime/text/CharacterFilter.h"

#include <gtest/gtest.h>

using namespace runtime::text;

TEST(CharacterFilter, PatternsAllowAndExclude)
{
    struct Case {
        const char* pattern;
        const char32_t* allowed;
        const char32_t* refused;
    };
    const Case cases[] = {
        {"0-9", U"0597", U"a-/ "}, {"a-zA-Z", U"aqzAQZ", U"0@[`{"}, {"^0-9", U"a中 -", U"05"},
        {"A-Z^Q", U"ABPRZ", U"Qa"}, {"a-z^aeiou^e", U"bze", U"aiou"}, // the last part that names a character decides
        {"\\-\\^\\\\", U"-^\\", U"a"}, {"-a", U"-a", U"b"},           // a dash at either end stands for itself
        {"a-", U"-a", U"b"}, {"一-龥", U"一中龥", U"a"}, {"", U"", U"a0 "}, // an empty pattern allows nothing
        {"z-a", U"", U"amz"},                                               // a backward range names nothing
    };
    for (const Case& c : cases) {
        CharacterFilter filter(c.pattern);
        for (const char32_t* p = c.allowed; *p != 0; ++p) {
            EXPECT_TRUE(filter.allows(*p)) << c.pattern << " should allow U+" << std::hex << static_cast<unsigned>(*p);
        }
        for (const char32_t* p = c.refused; *p != 0; ++p) {
            EXPECT_FALSE(filter.allows(*p))
                << c.pattern << " should refuse U+" << std::hex << static_cast<unsigned>(*p);
        }
    }
}
