#pragma once
// Braced variable names in texts replaced by their values from the variable tree, and expressions
// evaluated after that substitution.

#include <cstddef>
#include <regex>
#include <string>
#include <string_view>

namespace tkit::utils::math {

class MyMath {
public:
    // "{" and one or more of A-Z, a-z, 0-9, "-", "_", "."; then "}" when one follows. The name is group 1.
    static inline const std::regex varReg{R"(\{([A-Za-z0-9_.\-]+)\}?)"};

    // Replaces the leftmost braced name by its variable's text and searches again from the start, until
    // none is left. A name met again inside text that its own value brought in would never end: there
    // substitution stops, leaves the rest of the text as it is and writes one debug line. It does so too
    // after kMaxReplacements names, or where the text would outgrow kMaxSubstitutedLength bytes: names
    // that each hold two of the next double the text per level without any cycle.
    static std::string checkStringVar(std::string_view exp);

    static constexpr std::size_t kMaxReplacements = 1000;
    static constexpr std::size_t kMaxSubstitutedLength = std::size_t{1} << 16;
};

} // namespace tkit::utils::math
