#pragma once
// Braced variable names in texts replaced by their values from the variable tree, and expressions
// evaluated after that substitution.

#include "tkit/utils/math/BracedNamePattern.h"
#include "tkit/utils/math/parser/Parser.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tkit::utils::math {

// An expression that does not parse; the message is the parser's, then " exp:" and the expression.
class ExpressionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class MyMath {
public:
    // The pattern of a braced name.
    static inline const BracedNamePattern varReg{};

    // Replaces the leftmost braced name by its variable's text and searches again from the start, until
    // none is left. A name met again inside text that its own value brought in would never end: there
    // substitution stops, leaves the rest of the text as it is and writes one debug line. It does so too
    // after kMaxReplacements names more than the text holds braces, or where a value would make the text
    // grow by more than kMaxSubstitutedLength bytes: names that each hold two of the next double the text
    // per level without any cycle.
    static std::string checkStringVar(std::string_view exp);

    // The value of the expression once blanks are removed and braced names replaced, with the shared
    // parser; throws ExpressionError when it does not parse.
    static double exp(std::string_view exp);

    // Shared by every exp call; it knows no variable names.
    static inline ::tkit::utils::math::parser::Parser parser{std::vector<std::string>{}};

    static constexpr std::size_t kMaxReplacements = 1000;
    static constexpr std::size_t kMaxSubstitutedLength = std::size_t{1} << 16;
};

} // namespace tkit::utils::math
