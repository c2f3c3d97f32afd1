/*
 * Repairs bad input before handing it to the utf8 library's unchecked routines, which do no
 * validation of their own.
 */
#include "runtime/text/Utf8.h"

#include <utf8.h>

namespace runtime::text {

std::u32string Utf8::decode(std::string_view bytes)
{
    std::string valid;
    valid.reserve(bytes.size());
    // utf8to32 below trusts its input, so this pass has to come first.
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(valid), kReplacement);
    std::u32string out;
    out.reserve(valid.size());
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string Utf8::encode(std::u32string_view text)
{
    constexpr char32_t kLastCodePoint = 0x10FFFF;
    constexpr char32_t kSurrogateFirst = 0xD800;
    constexpr char32_t kSurrogateLast = 0xDFFF;
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // The unchecked append would encode a bad value as it stands: 0x110000 has to become
        // 0xFFFD here, which is written as the three bytes EF BF BD.
        if (c > kLastCodePoint || (c >= kSurrogateFirst && c <= kSurrogateLast)) {
            c = kReplacement;
        }
        utf8::unchecked::append(c, std::back_inserter(out));
    }
    return out;
}

} // namespace runtime::text
