#pragma once
// Reads an arithmetic, comparison and logic expression into a postfix list of tokens, folds what can be
// computed in advance and evaluates the list.

#include "tkit/utils/math/parser/Token.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tkit::utils::math::parser {

class Parser {
public:
    using Tokens = std::vector<Token>;

    // The names the expressions may use, by place; fixed for the parser's life.
    explicit Parser(std::vector<std::string> varnames);

    // The postfix list; on error the empty list, with success false and errormsg
    // "解析错误 [column N]: <detail>" (also written to the debug output).
    Tokens parse(std::string_view expr);
    // The value of a postfix list, with one number per variable by its place (NaN for a missing one).
    double eval(const Tokens& pexpression, const std::vector<double>& values) const;
    // Every operation whose operands are all numbers computed in advance.
    Tokens simplify(const Tokens& parsedexpression) const;

    bool success = false;
    std::string errormsg;

    // Priorities, before the parenthesis offset.
    static constexpr std::int32_t kFunctionPriority = 5;
    static constexpr std::int32_t kSignPriority = 4;
    static constexpr std::int32_t kParenthesisOffset = 10;
    static constexpr std::uint32_t kMultiply = 5;
    // Above this every factorial is infinite.
    static constexpr double kLargestFiniteFactorial = 170;

private:
    bool fail(std::size_t column, std::string_view detail);
    // Moves operators from the stack to the output, top first, while their priority reaches `floor`.
    void popDownTo(std::int32_t floor);
    bool matches(std::string_view name) const;

    std::vector<std::string> varnames_;
    // Working state of one parse.
    std::string_view text_;
    std::size_t position_ = 0;
    std::int32_t offset_ = 0;
    std::int32_t lastPriority_ = 0;
    std::uint32_t lastIndex_ = 0;
    Tokens output_;
    Tokens stack_;
};

} // namespace tkit::utils::math::parser
