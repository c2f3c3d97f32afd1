/*
 * Scans for an opening brace and takes the name characters behind it, moving on to the next brace
 * when there are none.
 */
#include "tkit/utils/math/BracedNamePattern.h"

namespace tkit::utils::math {

bool BracedNamePattern::isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.';
}

std::optional<BracedNamePattern::Match> BracedNamePattern::search(std::string_view text, std::size_t from) const
{
    for (std::size_t open = text.find('{', from); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && isNameCharacter(text[end])) {
            ++end;
        }
        // In "{{a}}" the brace at 0 has no name behind it, so the search goes on at 1 and returns
        // [1, 4) with the name "a"; the last "}" stays outside.
        if (end == open + 1) {
            continue;
        }
        const std::string_view name = text.substr(open + 1, end - open - 1);
        if (end < text.size() && text[end] == '}') {
            ++end;
        }
        return Match{open, end, name};
    }
    return std::nullopt;
}

} // namespace tkit::utils::math
