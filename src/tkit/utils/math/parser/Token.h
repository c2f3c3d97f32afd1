#pragma once
// One entry of a parsed expression in postfix order: a number, a function or operator, or a variable.

#include <cstdint>

namespace tkit::utils::math::parser {

class Token {
public:
    static constexpr std::uint32_t kNumber = 0;
    static constexpr std::uint32_t kFunction1 = 1;
    // A two-argument function or an infix operator.
    static constexpr std::uint32_t kFunction2 = 2;
    static constexpr std::uint32_t kVariable = 3;

    explicit Token(std::uint32_t type, std::uint32_t index = 0, std::int32_t prio = 0, double number = 0)
        : type_(type)
        , index_(index)
        , prio_(prio)
        , number_(number)
    {
    }

    bool operator==(const Token&) const = default;

    std::uint32_t type_;
    // The operation's place in its table, or the variable's place in the parser's list.
    std::uint32_t index_;
    // With the parenthesis offset; operators and functions only.
    std::int32_t prio_;
    double number_;
};

} // namespace tkit::utils::math::parser
