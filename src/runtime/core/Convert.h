#pragma once
// The loose conversions, all in one place: number to text, text to number, loose equality and the cut of
// a double to 32 bits. They follow the rules of a script language, so data written by hand (sheets, stories,
// settings) reads the way its authors expect.

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime::core {
class Value;
}

namespace runtime::core::convert {

// Shortest text that reads back as the same double: "1", "0.1", "1e+21", "NaN", "-Infinity".
std::string numberToString(double value);
// Fixed notation with the given digits after the point (0 to 20), rounded half away from zero.
std::string toFixed(double value, int digits);
// The text in a radix from 2 to 36, for whole numbers.
std::string toRadix(double value, int radix);

// Whole-text conversion: surrounding white space is ignored, "" is 0, "0x1F" is hexadecimal,
// "Infinity" is read, anything else that is not a number is NaN.
double toNumber(std::string_view text);
inline double toNumber(const char* text) { return toNumber(std::string_view(text)); }
inline double toNumber(const std::string& text) { return toNumber(std::string_view(text)); }
// The leading number of a text, as a script's parseFloat: "12px" is 12, "px" is NaN.
double parseFloat(std::string_view text);
// The leading integer of a text in a radix (0: decimal, or hexadecimal after "0x"), NaN when none.
double parseInt(std::string_view text, int radix = 0);

double toNumber(const Value& value);
bool toBoolean(const Value& value);
std::string toString(const Value& value);

// The cut of a double to 32 bits, defined for every input: NaN and the infinities give 0, other values
// are truncated toward zero and wrapped modulo 2^32.
std::int32_t toInt32(double value);
std::uint32_t toUint32(double value);
// Truncation toward zero that stops at the 32-bit limits instead of wrapping; NaN gives 0.
std::int32_t clampToInt32(double value);

// Loose equality: null equals undefined, numbers compare with texts and Booleans by value.
bool looseEquals(const Value& a, const Value& b);

} // namespace runtime::core::convert
