#pragma once
// Finds braced variable names in a text: "{", one or more of A-Z, a-z, 0-9, "-", "_" and ".", then "}"
// when one follows directly. A scan of its own, in one pass and without recursion, so that a name of any
// length costs no stack.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tkit::utils::math {

class BracedNamePattern {
public:
    struct Match {
        // The matched bytes, braces included, are [start, end).
        std::size_t start = 0;
        std::size_t end = 0;
        // Within the searched text.
        std::string_view name;
    };

    // The leftmost braced name that starts at `from` or later.
    std::optional<Match> search(std::string_view text, std::size_t from = 0) const;

    static bool isNameCharacter(char c);
};

} // namespace tkit::utils::math
