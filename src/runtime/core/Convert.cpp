/*
 * Converts between text, numbers and Value under loose script rules, and cuts doubles to 32 bits.
 * The text functions do the parsing and formatting; the Value overloads pick a case by type and
 * hand strings and numbers to them. Lists recurse into their items, and looseEquals() is built on
 * toNumber() and toString(), so a change to either also changes what compares equal. Text that
 * cannot be read gives NaN rather than an error. The converters are function-local statics, built
 * on first use and then shared.
 */
#include "runtime/core/Convert.h"

#include "runtime/core/Value.h"

#include <double-conversion/double-conversion.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace runtime::core::convert {

namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr int kMaxFixedDigits = 20;

const double_conversion::DoubleToStringConverter& shortestConverter()
{
    // Script-style: exponent from 1e21 up and below 1e-6, "e+" for positive exponents.
    static const double_conversion::DoubleToStringConverter converter(
        double_conversion::DoubleToStringConverter::EMIT_POSITIVE_EXPONENT_SIGN, "Infinity", "NaN", 'e', -6, 21, 6, 0);
    return converter;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Narrows the view without copying, so the result is valid only as long as the caller's text. Text
// made of white space alone becomes empty, which toNumber() reads as 0 and parseInt() as NaN.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    // Lies above the largest radix, 36, so a caller's single test against its radix rejects both
    // foreign characters and digits that are too large.
    return 99;
}

} // namespace

std::string numberToString(double value)
{
    if (value == 0) {
        return "0"; // also for -0
    }
    char buffer[64];
    double_conversion::StringBuilder builder(buffer, sizeof buffer);
    shortestConverter().ToShortest(value, &builder);
    return builder.Finalize();
}

std::string toFixed(double value, int digits)
{
    // Digits outside the range are clamped, not refused: -3 becomes 0 and 50 becomes 20.
    if (digits < 0 || digits > kMaxFixedDigits) {
        digits = digits < 0 ? 0 : kMaxFixedDigits;
    }
    // From 1e21 up the shortest form takes over, with its exponent. This also bounds the text
    // below: a sign, 21 whole digits, a point and 20 decimals make 43 characters, well within the
    // buffer.
    if (std::isnan(value) || std::isinf(value) || std::fabs(value) >= 1e21) {
        return numberToString(value);
    }
    char buffer[128];
    double_conversion::StringBuilder builder(buffer, sizeof buffer);
    static const double_conversion::DoubleToStringConverter converter(
        double_conversion::DoubleToStringConverter::NO_FLAGS, "Infinity", "NaN", 'e', -7, 21, 6, 0);
    converter.ToFixed(value, digits, &builder);
    return builder.Finalize();
}

// Works on the magnitude without its fraction and puts the sign back at the end. Radix 10 and a
// radix out of range give the ordinary decimal text, where a fraction is kept.
std::string toRadix(double value, int radix)
{
    if (radix == 10 || radix < 2 || radix > 36 || std::isnan(value) || std::isinf(value)) {
        return numberToString(value);
    }
    bool negative = value < 0;
    double whole = std::floor(std::fabs(value));
    std::string digits;
    // Takes the lowest digit first and inserts each one in front: 255 in radix 16 gives 15, then
    // 15, so "ff". The test stands at the end so that 0 still yields one digit.
    do {
        int digit = static_cast<int>(std::fmod(whole, radix));
        digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[digit]);
        whole = std::floor(whole / radix);
    } while (whole > 0);
    return negative ? "-" + digits : digits;
}

double toNumber(std::string_view text)
{
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    // Needs at least one character after the prefix, so a bare "0x" goes on to the decimal
    // converter and ends as NaN. One bad digit spoils the whole text, unlike in parseInt(). "0x1F"
    // runs 1, then 1 * 16 + 15 = 31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double result = 0;
        for (char c : text.substr(2)) {
            int digit = digitValue(c);
            if (digit >= 16) {
                return std::numeric_limits<double>::quiet_NaN();
            }
            result = result * 16 + digit;
        }
        return result;
    }
    static const double_conversion::StringToDoubleConverter converter(
        double_conversion::StringToDoubleConverter::NO_FLAGS, 0.0, std::numeric_limits<double>::quiet_NaN(), "Infinity",
        "NaN");
    int processed = 0;
    double result = converter.StringToDouble(text.data(), static_cast<int>(text.size()), &processed);
    // The converter must have consumed the whole text; a number followed by something else, as in
    // "12px", is NaN here, while parseFloat() accepts it.
    if (processed != static_cast<int>(text.size())) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return result;
}

double parseFloat(std::string_view text)
{
    text = trim(text);
    static const double_conversion::StringToDoubleConverter converter(
        double_conversion::StringToDoubleConverter::ALLOW_TRAILING_JUNK, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::quiet_NaN(), "Infinity", nullptr);
    int processed = 0;
    return converter.StringToDouble(text.data(), static_cast<int>(text.size()), &processed);
}

// Reads digits until the first one that does not fit the radix: "12px" goes 1, 12, then stops at
// 'p', whose value 25 is not below 10. The sum is kept in a double, so long input loses precision
// instead of overflowing an integer.
double parseInt(std::string_view text, int radix)
{
    text = trim(text);
    bool negative = false;
    // The sign comes off before the prefix test, so "-0x1F" is read as hexadecimal and gives -31.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if ((radix == 0 || radix == 16) && text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        radix = 16;
    }
    if (radix == 0) {
        radix = 10;
    }
    if (radix < 2 || radix > 36) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double result = 0;
    std::size_t used = 0;
    for (char c : text) {
        int digit = digitValue(c);
        if (digit >= radix) {
            break;
        }
        result = result * radix + digit;
        ++used;
    }
    // Tells "no digits" apart from a real 0: "0" gives 0, while "", "-" and "0x" give NaN.
    if (used == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -result : result;
}

double toNumber(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case Value::Type::Null:
        return 0;
    case Value::Type::Boolean:
        return value.asBoolean() ? 1 : 0;
    case Value::Type::Number:
        return value.asNumber();
    case Value::Type::String:
        return toNumber(value.asString());
    case Value::Type::List:
        // A list of one item counts as that item, at any nesting, so a list holding a list holding
        // "5" gives 5. An empty list is 0, and two or more items give NaN.
        return value.asArray().empty()    ? 0
            : value.asArray().size() == 1 ? toNumber(value.asArray()[0])
                                          : std::numeric_limits<double>::quiet_NaN();
    case Value::Type::Map:
    case Value::Type::Reference:
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool toBoolean(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
        return false;
    case Value::Type::Boolean:
        return value.asBoolean();
    case Value::Type::Number:
        return value.asNumber() != 0 && !std::isnan(value.asNumber());
    case Value::Type::String:
        // Only the length matters, so "0" and "false" are both true.
        return !value.asString().empty();
    case Value::Type::Reference:
        return value.asReference() != nullptr;
    case Value::Type::List:
    case Value::Type::Map:
        return true;
    }
    return false;
}

std::string toString(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        return "undefined";
    case Value::Type::Null:
        return "null";
    case Value::Type::Boolean:
        return value.asBoolean() ? "true" : "false";
    case Value::Type::Number:
        return numberToString(value.asNumber());
    case Value::Type::String:
        return value.asString();
    case Value::Type::List: {
        std::string result;
        bool first = true;
        for (const Value& item : value.asArray()) {
            if (!first) {
                result += ',';
            }
            first = false;
            // An item that is nothing adds no text but keeps its comma: 1, nothing, 2 becomes
            // "1,,2". Nested lists are joined the same way, so their borders vanish in the result.
            if (!item.isNothing()) {
                result += toString(item);
            }
        }
        return result;
    }
    case Value::Type::Map:
    case Value::Type::Reference:
        return value.isReference() && value.asReference() == nullptr ? "null" : "[object Object]";
    }
    return {};
}

// Reinterprets the wrapped unsigned value, so the upper half of the range comes out negative:
// 4294967295 becomes -1.
std::int32_t toInt32(double value) { return static_cast<std::int32_t>(toUint32(value)); }

std::uint32_t toUint32(double value)
{
    if (std::isnan(value) || std::isinf(value)) {
        return 0;
    }
    double truncated = std::trunc(value);
    double wrapped = std::fmod(truncated, kTwoTo32);
    // The remainder keeps the sign of its input, and casting a negative double to an unsigned type
    // is undefined. Adding 2^32 brings it into range first: -1 becomes 4294967295.
    if (wrapped < 0) {
        wrapped += kTwoTo32;
    }
    return static_cast<std::uint32_t>(wrapped);
}

std::int32_t clampToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are tested before the cast, which is undefined for a double outside the 32-bit
    // range. The infinities end here too, and 3e9 gives 2147483647.
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

bool looseEquals(const Value& a, const Value& b)
{
    using T = Value::Type;
    // Must come before the conversions: toNumber() turns null into 0, so without this test null
    // would equal 0 and false.
    if (a.isNothing() || b.isNothing()) {
        return a.isNothing() && b.isNothing();
    }
    if (a.type() == b.type()) {
        if (a.isNumber()) {
            return a.asNumber() == b.asNumber(); // NaN is unequal to itself
        }
        return a == b;
    }
    bool aPrimitive = a.type() == T::Boolean || a.type() == T::Number || a.type() == T::String;
    bool bPrimitive = b.type() == T::Boolean || b.type() == T::Number || b.type() == T::String;
    if (aPrimitive && bPrimitive) {
        // Mixed primitives meet as numbers: true equals "1", and "" equals 0. Text that is no
        // number becomes NaN and equals nothing here.
        return toNumber(a) == toNumber(b);
    }
    if (aPrimitive != bPrimitive) {
        // An array or object against a primitive compares by its text.
        const Value& object = aPrimitive ? b : a;
        const Value& primitive = aPrimitive ? a : b;
        if (object.isReference()) {
            return false;
        }
        // The object becomes text and the comparison starts over, now between two primitives: a
        // list holding 5 against the number 5 becomes "5" against 5, then 5 against 5.
        return looseEquals(Value(toString(object)), primitive);
    }
    return false;
}

} // namespace runtime::core::convert
