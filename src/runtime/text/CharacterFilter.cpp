/*
 * Turns the pattern into an ordered list of allow and exclude ranges, which a lookup scans from
 * the back so that the latest match wins.
 */
#include "runtime/text/CharacterFilter.h"

#include "runtime/text/Utf8.h"

#include <string>

namespace runtime::text {

CharacterFilter::CharacterFilter(std::string_view pattern)
{
    std::u32string p = Utf8::decode(pattern);
    bool allow = true;
    // The '^' is not consumed here: the loop below reads it again and turns `allow` off.
    if (!p.empty() && p[0] == U'^') {
        allowByDefault_ = true;
    }
    // Reads one character at i, honouring the escape; sets `literal` when it was escaped.
    auto read = [&p](std::size_t& i, bool& literal) {
        literal = false;
        if (p[i] == U'\\' && i + 1 < p.size()) {
            literal = true;
            ++i;
        }
        return p[i++];
    };
    std::size_t i = 0;
    while (i < p.size()) {
        bool literal = false;
        char32_t first = read(i, literal);
        if (!literal && first == U'^') {
            allow = !allow;
            continue;
        }
        char32_t last = first;
        if (i + 1 < p.size() && p[i] == U'-') {
            std::size_t j = i + 1;
            bool endLiteral = false;
            char32_t end = read(j, endLiteral);
            // With "a-^b", i stays on the '-', which is then read as a character of its own before
            // '^' switches the mode.
            if (endLiteral || end != U'^') {
                last = end;
                i = j;
            }
        }
        // A reversed range such as "z-a" adds nothing.
        if (first <= last) {
            ranges_.push_back({first, last, allow});
        }
    }
}

bool CharacterFilter::allows(char32_t c) const
{
    for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it) {
        if (c >= it->first && c <= it->last) {
            return it->allow;
        }
    }
    return allowByDefault_;
}

} // namespace runtime::text
