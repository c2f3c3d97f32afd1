/*
 * Turns expression text into a postfix list in one pass from left to right, and computes values
 * from such lists. parse checks each token against the kinds that may come next, writes operands
 * straight to output_ and holds operators and functions in stack_ until a weaker or equal
 * operator, a comma or the end releases them. Parentheses leave no token; they only raise the
 * priority of what stands inside. Tokens carry table indexes, so eval and simplify compute through
 * the same tables by way of apply1 and apply2. parse keeps its state in members and resets it on
 * entry, so one object can run one parse at a time, while eval and simplify change no member.
 */
#include "tkit/utils/math/parser/Parser.h"

#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tkit::utils::math::parser {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The higher priority binds tighter, and "/" and "%" stand above "*": 7*5%3 is 7*(5%3) = 14, not
// 35%3 = 2. Comparisons (1) stand above logic (0), so 1<2&&3<4 needs no parentheses. "||" and "&&"
// share one priority and group from the left: 1||0&&0 is (1||0)&&0 = 0.
struct Operation2 {
    std::string_view text;
    std::int32_t priority;
    double (*apply)(double, double);
};

// Comparisons must give exactly 1 for true, because "||" and "&&" count no other number as true:
// (3>2)&&1 is 1, but 5&&1 is 0.
double truth(bool value) { return value ? 1 : 0; }

// Two-argument functions (0 to 2) and infix operators (3 to 16), by index.
constexpr std::array<Operation2, 17> kOperations2{{
    {"min", 5, [](double a, double b) { return a < b ? a : b; }},
    {"max", 5, [](double a, double b) { return a > b ? a : b; }},
    {"pyt", 5, [](double a, double b) { return std::sqrt(a * a + b * b); }},
    {"+", 2, [](double a, double b) { return a + b; }},
    {"-", 2, [](double a, double b) { return a - b; }},
    {"*", 3, [](double a, double b) { return a * b; }},
    {"/", 4, [](double a, double b) { return a / b; }},
    {"%", 4, [](double a, double b) { return std::fmod(a, b); }},
    {"^", 5, [](double a, double b) { return std::pow(a, b); }},
    {">", 1, [](double a, double b) { return truth(a > b); }},
    {">=", 1, [](double a, double b) { return truth(a >= b); }},
    {"<", 1, [](double a, double b) { return truth(a < b); }},
    {"<=", 1, [](double a, double b) { return truth(a <= b); }},
    {"==", 1, [](double a, double b) { return truth(a == b); }},
    {"!=", 1, [](double a, double b) { return truth(a != b); }},
    {"||", 0, [](double a, double b) { return truth(a == 1 || b == 1); }},
    {"&&", 0, [](double a, double b) { return truth(a == 1 && b == 1); }},
}};
// The table's order matters: parse looks for infix operators from this index on and for functions
// below it, and Parser::kMultiply is the place of "*". As index 0 is a function, parse can also
// use 0 for "no operator found".
constexpr std::uint32_t kFirstInfix = 3;
constexpr std::uint32_t kFunctions2 = 3;

// Works on the floor of its argument: 3.7 gives 3! = 6, and 0 gives 1 because the loop does not
// run. A negative argument gives its floor, so -2.5 gives -3.
double factorial(double a)
{
    const double n = std::floor(a);
    // Written as a negation so that NaN is caught here; a test for n < 0 would let NaN through to
    // the end and return 1.
    if (!(n >= 0)) {
        return n; // negative, or NaN
    }
    // Besides giving the overflowed result directly, this bounds the loop: for a huge n, i would
    // stop growing once adding 1 no longer changes a double.
    if (n > Parser::kLargestFiniteFactorial) {
        return std::numeric_limits<double>::infinity();
    }
    double product = 1;
    for (double i = 2; i <= n; ++i) {
        product *= i;
    }
    return product;
}

struct Operation1 {
    std::string_view text;
    double (*apply)(double);
};

// "!" is read as a function, so it needs an opening after it; it swaps 0 and 1 and returns other
// numbers unchanged. "round" takes halves upwards: -2.5 gives -2, where std::round would give -3.
constexpr std::array<Operation1, 15> kOperations1{{
    {"sin", [](double a) { return std::sin(a); }},
    {"cos", [](double a) { return std::cos(a); }},
    {"tan", [](double a) { return std::tan(a); }},
    {"asin", [](double a) { return std::asin(a); }},
    {"acos", [](double a) { return std::acos(a); }},
    {"atan", [](double a) { return std::atan(a); }},
    {"sqrt", [](double a) { return std::sqrt(a); }},
    {"log", [](double a) { return std::log(a); }},
    {"abs", [](double a) { return std::fabs(a); }},
    {"ceil", [](double a) { return std::ceil(a); }},
    {"floor", [](double a) { return std::floor(a); }},
    {"round", [](double a) { return std::floor(a + 0.5); }},
    {"random", [](double a) { return runtime::core::Random::global().next() * a; }},
    {"fac", factorial},
    {"!", [](double a) { return a == 1 ? 0
                             : a == 0  ? 1
                                       : a; }},
}};

struct Constant {
    std::string_view text;
    double value;
};
constexpr std::array<Constant, 2> kConstants{{{"E", std::numbers::e}, {"PI", std::numbers::pi}}};

// The kinds of token that may come next.
enum Allowed : unsigned {
    kOperand = 1, // a number, constant or variable
    kInfix = 2,
    kOpening = 4, // "(" or a function name
    kClosing = 8,
    kComma = 16,
    kSign = 32,
};
// Holds at the start and also after "(", an infix operator or a sign. Only a minus counts as a
// sign, so "+5" is refused.
constexpr unsigned kAfterStart = kOperand | kOpening | kSign;
constexpr unsigned kAfterOperand = kInfix | kClosing | kComma;
// No comma may come directly after ")": max((1),2) stops at the comma.
constexpr unsigned kAfterClosing = kInfix | kClosing;
// Neither "(" nor a function name may come directly after a comma: max(1,(2)) stops at the inner
// parenthesis.
constexpr unsigned kAfterComma = kOperand | kSign;
// A function name is an opening too, so "sin cos(0)" is accepted and means sin(cos(0)).
constexpr unsigned kAfterFunction = kOpening;

constexpr std::string_view kUnexpectedOperator = "意外的操作符";
constexpr std::string_view kUnexpectedNumber = "意外的数字";
constexpr std::string_view kUnexpectedOpening = "意外的 \"(\"";
constexpr std::string_view kUnexpectedClosing = "意外的 \")\"";
constexpr std::string_view kUnexpectedComma = "意外的 \",\"";
constexpr std::string_view kUnexpectedConstant = "意外的常数";
constexpr std::string_view kUnexpectedFunction = "意外的函数";
constexpr std::string_view kUnexpectedVariable = "意外的变量";
constexpr std::string_view kUnknownCharacter = "未知的字符";
constexpr std::string_view kUnbalanced = "不匹配的 \"()\"";
constexpr std::string_view kParity = "parity";

// A list made by hand may name an operation that no table has: it gives NaN like impossible arithmetic.
double apply1(std::uint32_t index, double a)
{
    return index < kOperations1.size() ? kOperations1[index].apply(a) : kNaN;
}
double apply2(std::uint32_t index, double a, double b)
{
    return index < kOperations2.size() ? kOperations2[index].apply(a, b) : kNaN;
}

// Neither a sign nor an exponent belongs to a number: "1E3" reads as 1 followed by the constant E,
// which is refused there.
bool isNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

double pop(std::vector<double>& stack)
{
    if (stack.empty()) {
        return kNaN;
    }
    const double top = stack.back();
    stack.pop_back();
    return top;
}

} // namespace

Parser::Parser(std::vector<std::string> varnames)
    : varnames_(std::move(varnames))
{
}

// Returns false so that admit can pass it on. Both lists are cleared, so nothing half read is
// left.
bool Parser::fail(std::size_t column, std::string_view detail)
{
    success = false;
    errormsg = "解析错误 [column " + std::to_string(column) + "]: " + std::string(detail);
    runtime::core::trace(errormsg);
    output_.clear();
    stack_.clear();
    return false;
}

bool Parser::matches(std::string_view name) const { return text_.substr(position_).starts_with(name); }

// Equal priorities leave as well, which groups operators from the left: 8-3-2 is (8-3)-2 = 3, and
// 2^3^2 is (2^3)^2 = 64.
void Parser::popDownTo(std::int32_t floor)
{
    while (!stack_.empty() && stack_.back().prio_ >= floor) {
        output_.push_back(stack_.back());
        stack_.pop_back();
    }
}

// For 2+3*4 the "+" (2) stays on the stack when "*" (3) comes, which gives 2 3 4 * +. For (2+3)*4
// the "+" has priority 12 and leaves when "*" comes, which gives 2 3 + 4 *.
Parser::Tokens Parser::parse(std::string_view expr)
{
    text_ = expr;
    position_ = 0;
    offset_ = 0;
    success = true;
    errormsg.clear();
    output_.clear();
    stack_.clear();
    unsigned allowed = kAfterStart;

    // Tests the token that ends just before position_ against what may come.
    auto admit = [&](unsigned kind, std::string_view detail, unsigned next) {
        // position_ is already past the token, so the reported column is that of the token's last
        // byte, counted from one: "2 3" fails at column 3.
        if ((allowed & kind) == 0) {
            return fail(position_, detail);
        }
        allowed = next;
        return true;
    };

    while (position_ < text_.size()) {
        // 1. An operator: the two-character forms first.
        std::uint32_t op = 0;
        // With the short forms first, ">" would take half of ">=" and leave "=", which is no
        // token. "!=" is also caught here, before "!" can match as a function.
        for (std::uint32_t i = kFirstInfix; i < kOperations2.size(); ++i) {
            const std::string_view text = kOperations2[i].text;
            if (text.size() == 2 && matches(text)) {
                op = i;
                break;
            }
        }
        if (op == 0) {
            for (std::uint32_t i = kFirstInfix; i < kOperations2.size(); ++i) {
                const std::string_view text = kOperations2[i].text;
                if (text.size() == 1 && matches(text)) {
                    op = i;
                    break;
                }
            }
        }
        if (op != 0) {
            const std::string_view text = kOperations2[op].text;
            if (text == "/" && position_ + 1 < text_.size() && text_[position_ + 1] == '*') {
                const std::size_t close = text_.find("*/", position_ + 1);
                position_ = close == std::string_view::npos ? text_.size() : close + 2;
                continue;
            }
            position_ += text.size();
            // A sign becomes "-1 *". Its priority 4 lies below "^", so -2^2 is -(2^2) = -4. It is
            // pushed without releasing anything, because the operators before it still wait for
            // this operand: 2^-1 becomes 2 -1 1 * ^ = 0.5.
            if (text == "-" && (allowed & kSign) != 0) {
                output_.emplace_back(Token::kNumber, 0, 0, -1.0);
                stack_.emplace_back(Token::kFunction2, kMultiply, kSignPriority + offset_);
                allowed = kAfterStart;
                continue;
            }
            if (!admit(kInfix, kUnexpectedOperator, kAfterStart)) {
                return {};
            }
            lastPriority_ = kOperations2[op].priority + offset_;
            lastIndex_ = op;
            popDownTo(lastPriority_);
            stack_.emplace_back(Token::kFunction2, op, lastPriority_);
            continue;
        }
        // 2. A number.
        if (isNumberCharacter(text_[position_])) {
            const std::size_t start = position_;
            while (position_ < text_.size() && isNumberCharacter(text_[position_])) {
                ++position_;
            }
            if (!admit(kOperand, kUnexpectedNumber, kAfterOperand)) {
                return {};
            }
            const double value = runtime::core::convert::parseFloat(text_.substr(start, position_ - start));
            output_.emplace_back(Token::kNumber, 0, 0, value);
            continue;
        }
        // 3 to 5. Parentheses and the comma.
        const char c = text_[position_];
        if (c == '(' || c == ')' || c == ',') {
            ++position_;
            if (c == '(') {
                if (!admit(kOpening, kUnexpectedOpening, kAfterStart)) {
                    return {};
                }
                // The step of 10 is larger than the highest priority, 5, so the weakest operator
                // inside (0 + 10) still goes before the strongest outside.
                offset_ += kParenthesisOffset;
            } else if (c == ')') {
                if (!admit(kClosing, kUnexpectedClosing, kAfterClosing)) {
                    return {};
                }
                offset_ -= kParenthesisOffset;
            } else {
                if (!admit(kComma, kUnexpectedComma, kAfterComma)) {
                    return {};
                }
                // Completes the argument just read but leaves its function waiting, whose priority
                // is offset_ - 5. In min(1+2,3) the "+" has 12 and leaves at floor 10, while min
                // has 5 and stays, giving 1 2 + 3 min.
                popDownTo(offset_);
            }
            continue;
        }
        // 6. A constant.
        bool taken = false;
        for (const Constant& constant : kConstants) {
            // Names match as prefixes without a word boundary, and constants and functions are
            // tried before variables. A variable whose name begins with "E" is therefore read as
            // the constant first.
            if (matches(constant.text)) {
                position_ += constant.text.size();
                if (!admit(kOperand, kUnexpectedConstant, kAfterOperand)) {
                    return {};
                }
                output_.emplace_back(Token::kNumber, 0, 0, constant.value);
                taken = true;
                break;
            }
        }
        // 7 and 8. Function names, one-argument ones first.
        for (std::uint32_t i = 0; !taken && i < kOperations1.size(); ++i) {
            if (matches(kOperations1[i].text)) {
                position_ += kOperations1[i].text.size();
                if (!admit(kOpening, kUnexpectedFunction, kAfterFunction)) {
                    return {};
                }
                stack_.emplace_back(Token::kFunction1, i, kFunctionPriority + offset_);
                taken = true;
            }
        }
        for (std::uint32_t i = 0; !taken && i < kFunctions2; ++i) {
            if (matches(kOperations2[i].text)) {
                position_ += kOperations2[i].text.size();
                if (!admit(kOpening, kUnexpectedFunction, kAfterFunction)) {
                    return {};
                }
                stack_.emplace_back(Token::kFunction2, i, kFunctionPriority + offset_);
                taken = true;
            }
        }
        // 9. A variable.
        for (std::uint32_t i = 0; !taken && i < varnames_.size(); ++i) {
            // The first name in the list that fits wins, so a name that begins with another must
            // stand before it. An empty name would match without moving position_, hence the test.
            if (!varnames_[i].empty() && matches(varnames_[i])) {
                position_ += varnames_[i].size();
                if (!admit(kOperand, kUnexpectedVariable, kAfterOperand)) {
                    return {};
                }
                output_.emplace_back(Token::kVariable, i);
                taken = true;
            }
        }
        if (taken) {
            continue;
        }
        // 10. A blank; anything else is no token at all.
        if (c == ' ') {
            ++position_;
            continue;
        }
        fail(position_, kUnknownCharacter);
        return {};
    }
    if (offset_ != 0) {
        fail(text_.size(), kUnbalanced);
        return {};
    }
    popDownTo(std::numeric_limits<std::int32_t>::min());
    // A valid list has one token more than its operations take operands. "min(1)" has 2 tokens
    // where 3 are expected; the empty text has 0 where 1 is expected.
    std::size_t expected = 1;
    for (const Token& token : output_) {
        expected += token.type_ == Token::kFunction2 ? 2 : token.type_ == Token::kFunction1 ? 1 : 0;
    }
    if (output_.size() != expected) {
        fail(text_.size(), kParity);
        return {};
    }
    // A member is not moved implicitly on return, so without the move the list would be copied.
    // The next parse clears output_ before using it.
    return std::move(output_);
}

double Parser::eval(const Tokens& pexpression, const std::vector<double>& values) const
{
    std::vector<double> stack;
    // A token adds at most one value, so the stack never outgrows the list.
    stack.reserve(pexpression.size());
    for (const Token& token : pexpression) {
        switch (token.type_) {
        case Token::kNumber:
            stack.push_back(token.number_);
            break;
        case Token::kVariable:
            stack.push_back(token.index_ < values.size() ? values[token.index_] : kNaN);
            break;
        case Token::kFunction1:
            stack.push_back(apply1(token.index_, pop(stack)));
            break;
        default: {
            // The right operand was pushed last and comes off first: 8 2 / gives b = 2, a = 8 and
            // the result 4.
            const double b = pop(stack);
            const double a = pop(stack);
            stack.push_back(apply2(token.index_, a, b));
        }
        }
    }
    // The empty list that parse returns on error evaluates to NaN.
    return stack.empty() ? kNaN : stack.front();
}

// pending holds the run of numbers on top of the evaluation stack, so an operation can be folded
// when enough of them are there. x 2 3 * + becomes x 6 +, but x 2 + 3 + stays as it is, since the
// first "+" finds only one number.
Parser::Tokens Parser::simplify(const Tokens& parsedexpression) const
{
    Tokens result;
    Tokens pending;
    auto flush = [&] {
        result.insert(result.end(), pending.begin(), pending.end());
        pending.clear();
    };
    for (const Token& token : parsedexpression) {
        if (token.type_ == Token::kNumber) {
            pending.push_back(token);
        } else if (token.type_ == Token::kFunction2 && pending.size() >= 2) {
            const double b = pending.back().number_;
            pending.pop_back();
            const double a = pending.back().number_;
            pending.back() = Token(Token::kNumber, 0, 0, apply2(token.index_, a, b));
        } else if (token.type_ == Token::kFunction1 && !pending.empty()) {
            pending.back() = Token(Token::kNumber, 0, 0, apply1(token.index_, pending.back().number_));
        } else {
            // The operands are not all known, so the waiting numbers must go out before this token
            // to keep the postfix order.
            flush();
            result.push_back(token);
        }
    }
    flush();
    return result;
}

} // namespace tkit::utils::math::parser
