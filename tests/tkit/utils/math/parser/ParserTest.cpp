/*
 * Checks the expression parser in its separate steps: parse turns text into a postfix token list,
 * simplify folds the constant parts, and eval runs the list on a stack with values for the
 * variables. A failed parse returns an empty list and leaves its reason in success and errormsg,
 * which the next parse resets. MyMath::exp is tested on top of this: it substitutes names first
 * and throws ExpressionError where the parser only sets its flags. The helpers spelled and value
 * make token lists and results easy to compare.
 */
#include "tkit/utils/math/parser/Parser.h"

#include "common/center/ParaCenter.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "tkit/utils/math/MyMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using tkit::utils::math::ExpressionError;
using tkit::utils::math::MyMath;
using tkit::utils::math::parser::Parser;
using tkit::utils::math::parser::Token;

namespace {

// A postfix list written out: numbers by value, operations by their text.
std::string spelled(const Parser::Tokens& tokens, const std::vector<std::string>& names = {})
{
    // An operation token carries only its place in a table, so the order here must match the
    // parser's own; a shifted entry would spell the wrong operation.
    static const char* const two[] = {
        "min", "max", "pyt", "+", "-", "*", "/", "%", "^", ">", ">=", "<", "<=", "==", "!=", "||", "&&"};
    static const char* const one[] = {"sin", "cos", "tan", "asin", "acos", "atan", "sqrt", "log", "abs", "ceil",
        "floor", "round", "random", "fac", "!"};
    std::string out;
    for (const Token& token : tokens) {
        if (!out.empty()) {
            out += ' ';
        }
        switch (token.type_) {
        case Token::kNumber:
            out += runtime::core::convert::numberToString(token.number_);
            break;
        case Token::kFunction1:
            out += one[token.index_];
            break;
        case Token::kFunction2:
            out += two[token.index_];
            break;
        default:
            // What remains is a variable, whose index_ is its place in names. at() throws when
            // names is too short, instead of reading past the end.
            out += names.at(token.index_);
        }
    }
    return out;
}

double value(const std::string& expr)
{
    Parser parser({});
    const auto tokens = parser.parse(expr);
    // The check does not stop the helper: after a failed parse the list is empty and eval gives
    // NaN.
    EXPECT_TRUE(parser.success) << expr << ": " << parser.errormsg;
    return parser.eval(tokens, {});
}

} // namespace

TEST(Parser, BuildsPostfixLists)
{
    // A leading minus is written as -1 and a multiplication that comes after the power, so "-2^2"
    // is -(2^2). Powers group from the left, and PI and E are plain numbers by the time the list
    // is built.
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3", "1 2 3 * +"},
        {"(1+2)*3", "1 2 + 3 *"},
        {"-2^2", "-1 2 2 ^ *"},
        {"2^-3", "2 -1 3 * ^"},
        {"max(1+2,3)", "1 2 + 3 max"},
        {"sin(1)+2", "1 sin 2 +"},
        {"2^3^2", "2 3 ^ 2 ^"},
        {"PI*E", "3.141592653589793 2.718281828459045 *"},
    };
    Parser parser({});
    for (auto [expr, postfix] : cases) {
        EXPECT_EQ(spelled(parser.parse(expr)), postfix) << expr;
        EXPECT_TRUE(parser.success);
        EXPECT_EQ(parser.errormsg, "");
    }
}

TEST(Parser, EvaluatesWithItsPrioritiesAndLimits)
{
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"8/4/2", 1},
        {"3-2-1", 0},
        {"10%3", 1},
        {"-7%2", -1},
        {"7%-2", 1},
        {"2^3^2", 64},
        {"2*3%4", 6},
        {"6/2*3", 9},
        {"1||0&&0", 0},
        {"1<2==1", 1},
        {"1&&2", 0},
        {"2&&2", 0},
        {"1||5", 1},
        {"!(5)", 5},
        {"!(0)", 1},
        {"!(1)", 0},
        {"-2^2", -4},
        {"2^-3", 0.125},
        {"2/-3", -2.0 / 3},
        {"-(1+2)", -3},
        {"1--2", 3},
        {"--3", 3},
        {"max(1+2,3)", 3},
        {"pyt(3,4)", 5},
        {"2^max(1,2)", 4},
        {"min(1,2)+max(3,4)*2", 9},
        {"fac(5)", 120},
        {"fac(0)", 1},
        {"fac(2.7)", 2},
        {"fac(-2.5)", -3},
        {"round(-2.5)", -2},
        {"round(2.5)", 3},
        {"1/*c*/+2", 3},
        {"1/*x", 1},
        {"1/*/+2", 3},
        {"1.2.3+1", 2.2},
        {".5*2", 1},
        {"3>=3", 1},
        {"3!=3", 0},
        {"abs(-4)+sqrt(9)", 7},
        {"floor(2.7)+ceil(2.1)", 5},
        {"1 + 2", 3},
    };
    for (auto [expr, expected] : cases) {
        EXPECT_DOUBLE_EQ(value(expr), expected) << expr;
    }
    EXPECT_TRUE(std::isinf(value("1/0")));
    EXPECT_TRUE(std::isnan(value("0/0")));
    // NaN is unequal to itself here too, as in IEEE arithmetic.
    EXPECT_EQ(value("0/0!=0/0"), 1);
    EXPECT_EQ(value("0/0==0/0"), 0);
    const double drawn = value("random(4)");
    // The draw is random, so only its range is checked: 0 may come up, 4 may not.
    EXPECT_TRUE(drawn >= 0 && drawn < 4);
}

TEST(Parser, AHugeFactorialIsInfiniteAtOnce)
{
    // 170! is the largest factorial a double can hold; tgamma(171) is the same value.
    EXPECT_DOUBLE_EQ(value("fac(170)"), std::tgamma(171.0));
    EXPECT_TRUE(std::isinf(value("fac(171)")));
    // Multiplying up to this number step by step would practically never end, so the result has to
    // be settled as soon as it overflows.
    EXPECT_TRUE(std::isinf(value("fac(1000000000000000)")));
    EXPECT_TRUE(std::isinf(value("fac(1/0)")));
}

TEST(Parser, ReportsTheColumnAndTheDetail)
{
    // For a misplaced token the column is that of its last character: in "2 PI" it is 4. For an
    // unknown character it is the number of characters before it, hence 1 for the "e" of "1e5" and
    // 0 for an empty text. A wrong number of arguments shows up only at the end, so "max(1,2,3)"
    // reports column 10. A blank may stand between tokens, a tab may not.
    const std::pair<const char*, const char*> cases[] = {
        {"min(sin(1),2)", "解析错误 [column 11]: 意外的 \",\""},
        {"max(1,(2))", "解析错误 [column 7]: 意外的 \"(\""},
        {"max(1,sin(2))", "解析错误 [column 9]: 意外的函数"},
        {"max(1)", "解析错误 [column 6]: parity"},
        {"max(1,2,3)", "解析错误 [column 10]: parity"},
        {"sin 1", "解析错误 [column 5]: 意外的数字"},
        {"+3", "解析错误 [column 1]: 意外的操作符"},
        {"1e5", "解析错误 [column 1]: 未知的字符"},
        {"PIX", "解析错误 [column 2]: 未知的字符"},
        {"(1", "解析错误 [column 2]: 不匹配的 \"()\""},
        {"sin()", "解析错误 [column 5]: 意外的 \")\""},
        {"", "解析错误 [column 0]: parity"},
        {"1+", "解析错误 [column 2]: parity"},
        {"2 PI", "解析错误 [column 4]: 意外的常数"},
        {"1\t+1", "解析错误 [column 1]: 未知的字符"},
        {"1=1", "解析错误 [column 1]: 未知的字符"},
        {"sin-1", "解析错误 [column 4]: 意外的操作符"},
    };
    std::vector<std::string> lines;
    auto previous = runtime::core::Log::setSink(
        [&lines](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    Parser parser({});
    // One parser takes all the cases, so an error left over from the one before would show in the
    // next message.
    for (auto [expr, message] : cases) {
        EXPECT_TRUE(parser.parse(expr).empty()) << expr;
        EXPECT_FALSE(parser.success) << expr;
        EXPECT_EQ(parser.errormsg, message) << expr;
    }
    // The sink refers to the local lines, so it must be replaced before this test returns.
    runtime::core::Log::setSink(previous);
    EXPECT_EQ(lines.size(), std::size(cases)) << "each error on the debug output";
    parser.parse("1");
    EXPECT_TRUE(parser.success) << "a new parse starts clean";
    EXPECT_EQ(parser.errormsg, "");
}

TEST(Parser, VariablesEvaluateByPlaceAndSimplifyFoldsAroundThem)
{
    // Variables are known by place: x is 0 and yy is 1, and eval takes its values in the same
    // order.
    const std::vector<std::string> names = {"x", "yy"};
    Parser parser(names);
    const auto tokens = parser.parse("x+1*2");
    EXPECT_EQ(spelled(tokens, names), "x 1 2 * +");
    // Only 1*2 can be worked out without x, so the list shrinks from five tokens to three.
    EXPECT_EQ(spelled(parser.simplify(tokens), names), "x 2 +");
    EXPECT_EQ(parser.eval(tokens, {5}), 7);
    EXPECT_TRUE(std::isnan(parser.eval(parser.parse("yy*2"), {5}))) << "no value for yy";
    // sin(0) folds to 0 and max(2,3) to 3. The sum with 0 stays, as yy is unknown and no algebra
    // is applied.
    EXPECT_EQ(spelled(parser.simplify(parser.parse("sin(0)+max(2,3)*yy")), names), "0 3 yy * +");
    EXPECT_EQ(parser.parse("x yy").size(), 0u);
    EXPECT_EQ(parser.errormsg, "解析错误 [column 4]: 意外的变量");
    EXPECT_TRUE(std::isnan(parser.eval({}, {})));
    // Place 3 is "+", which wants two numbers where the stack has none.
    EXPECT_TRUE(std::isnan(parser.eval({Token(Token::kFunction2, 3)}, {}))) << "pops from an empty stack";
    // A list made by hand that names no operation of the tables gives NaN and folds to NaN.
    const Parser::Tokens unknown = {Token(Token::kNumber, 0, 0, 2), Token(Token::kFunction1, 99),
        Token(Token::kNumber, 0, 0, 3), Token(Token::kFunction2, 99)};
    EXPECT_TRUE(std::isnan(parser.eval(unknown, {})));
    const auto folded = parser.simplify(unknown);
    // Everything in the list is constant, so it folds to a single number token.
    ASSERT_EQ(folded.size(), 1u);
    EXPECT_TRUE(std::isnan(folded[0].number_));
}

TEST(MyMathExp, SubstitutesThenEvaluates)
{
    // A text value, which becomes part of the expression before it is parsed.
    common::center::ParaCenter::setValue("p", "3", false);
    EXPECT_EQ(MyMath::exp("{p} * 2"), 6);
    // Blanks are taken out before parsing, so they may stand even between a function and its
    // bracket.
    EXPECT_EQ(MyMath::exp(" max ( {p} , 10 ) "), 10);
    try {
        // The unset name becomes an empty text, leaving "*2", and the parser meets an operator
        // where a number should begin.
        MyMath::exp("{unset} * 2");
        FAIL() << "parsed";
    } catch (const ExpressionError& error) {
        // The message joins the parser's error and the expression as it was parsed, after
        // substitution and without blanks.
        EXPECT_EQ(std::string(error.what()), "解析错误 [column 1]: 意外的操作符 exp:*2");
    }
    try {
        MyMath::exp("1 +");
        FAIL() << "parsed";
    } catch (const ExpressionError& error) {
        EXPECT_EQ(std::string(error.what()), "解析错误 [column 2]: parity exp:1+");
    }
}

TEST(Parser, DeepAndLongInputEndsInAResultOrAnError)
{
    Parser parser({});
    constexpr std::size_t kDepth = 100000;
    std::string deep(kDepth, '(');
    // So far 100,000 brackets are open and none is closed.
    deep += '1';
    EXPECT_TRUE(parser.parse(deep).empty()) << "unbalanced";
    deep.append(kDepth, ')');
    // The same text, now balanced. Nesting this deep must not cost a stack frame per bracket.
    EXPECT_EQ(parser.eval(parser.parse(deep), {}), 1);
    std::string sum = "1";
    for (int i = 0; i < 100000; ++i) {
        sum += "+1";
    }
    // The first 1 and the 100,000 added ones.
    EXPECT_EQ(parser.eval(parser.parse(sum), {}), 100001);
    // Signs with no number behind them are an error, however many there are.
    EXPECT_TRUE(parser.parse(std::string(kDepth, '-')).empty());
}
