#pragma once
// Makes and reads the texts of the system: durations, timestamps and byte sizes, font and bold mark-up,
// sizes and colours, replacement and cutting, and a compressed Base64 form of a text.

#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tkit::utils {

class Paster {
public:
    // The first "dd", "hh", "mm" and "ss" of the pattern filled in; days are split off only when the
    // pattern has "dd", and a field the pattern lacks is not carried into the smaller ones. A negative
    // count reads as 0.
    static std::string secondFormat(
        std::int32_t second, std::string_view formatString = "hh:mm:ss", bool fixzero = true);
    // The local date and time of `time` seconds since 1970: "yy" the full year, "MM" and "dd" without a
    // leading zero, "hh", "mm" and "ss" with one when fixZero is on.
    static std::string timestampFormat(
        double time, std::string_view formatString = "yy-MM-dd hh:mm:ss", bool fixZero = true);
    // Font mark-up with the colour and size attributes that are given (null or undefined: not given),
    // inside bold mark-up when bold is on.
    static std::string font(std::string_view text, const runtime::core::Value& color = nullptr,
        const runtime::core::Value& size = nullptr, bool bold = false);
    // "1.5MB", "120 KB", "300b" or "300" in bytes; 0 for a text that does not read as a number.
    static std::int32_t sizeFormat(std::string_view size);
    // A short size text: "2MB", "2.5KB", "1024B".
    static std::string byteTrans(double n);
    // Every non-overlapping occurrence from the left replaced; the inserted text is not searched again.
    // An empty `obj` occurs nowhere.
    static std::string replace(std::string_view str, std::string_view obj, std::string_view rpl);
    // The bytes before `start`, then `rstr`, then the bytes from `end` on; indices outside the text count
    // as 0 or as its length.
    static std::string stringCutReplace(
        std::string_view str, std::string_view rstr, std::int64_t start, std::int64_t end);
    // "#ff6600" and "ff6600" alike, as a 32-bit signed integer; 0 without hexadecimal digits.
    static std::int32_t parseColor(std::string_view s);
    // The UTF-8 bytes compressed with zlib, as Base64 without line breaks, and back.
    static std::string s2base64(std::string_view value);
    static std::string base642s(std::string_view value);

    static constexpr std::string_view kBadCompressedCode = "[Paster][Base64]The code to uncompress is not valid.";
};

} // namespace tkit::utils
