#pragma once
// Which characters a user may type into a field, from a pattern: characters and ranges ("a-z") are
// allowed; after a '^' they are excluded, and another '^' allows again; '\' takes the next character
// literally ("\-", "\^", "\\"). A pattern that starts with '^' allows everything it does not exclude;
// an empty pattern allows nothing. The last part of the pattern that names a character decides.

#include <string_view>
#include <vector>

namespace runtime::text {

class CharacterFilter {
public:
    explicit CharacterFilter(std::string_view pattern);

    bool allows(char32_t c) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool allow;
    };
    std::vector<Range> ranges_;
    bool allowByDefault_ = false;
};

} // namespace runtime::text
