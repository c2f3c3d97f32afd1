#pragma once
// Conversions between UTF-8 and code points. Fields count in code points, so a text is decoded once on
// the way in; broken bytes become U+FFFD instead of failing, and no half character can ever be shown.

#include <string>
#include <string_view>

namespace runtime::text {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Every ill-formed sequence (stray continuation bytes, overlong forms, surrogates, cut-off
    // sequences) becomes one U+FFFD.
    static std::u32string decode(std::string_view bytes);
    // Code points that are not characters (surrogates, values past U+10FFFF) are written as U+FFFD.
    static std::string encode(std::u32string_view text);
    static std::string encode(char32_t c) { return encode(std::u32string_view(&c, 1)); }
};

} // namespace runtime::text
