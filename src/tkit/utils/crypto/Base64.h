#pragma once
// Byte buffers to Base64 text (standard alphabet, "=" padding) and back, optionally in lines of 76.

#include "runtime/core/Object.h"
#include "runtime/io/ByteArray.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tkit::utils::crypto {

class Base64 {
public:
    // Characters per line when line breaks are asked for.
    static constexpr std::size_t kLineLength = 76;

    // Every byte of the buffer from the first; afterwards its position stands at its end.
    static std::string Encode(runtime::io::ByteArray& bArr, bool linebreaks = false);
    static std::string Encode(const runtime::core::Ref<runtime::io::ByteArray>& bArr, bool linebreaks = false);
    static std::string encodeBytes(std::span<const std::uint8_t> bytes, bool linebreaks = false);

    // Skips whitespace and every character outside the alphabet; a group ending in "=" ends only that
    // group, and fewer than four characters left at the end are dropped. Read position 0.
    static runtime::core::Ref<runtime::io::ByteArray> Decode(std::string_view str);
    // The stricter reading of the object helpers: stops at the first "=" that ends a group, and two or
    // three characters left at the end still give their one or two bytes.
    static runtime::core::Ref<runtime::io::ByteArray> decodeToPad(std::string_view str);

    // Blank, tab, carriage return, line feed and form feed.
    static bool isWhitespace(std::string_view character);

private:
    static runtime::core::Ref<runtime::io::ByteArray> decode(std::string_view str, bool stopAtPad);

    // Whether the encoding in progress breaks lines; set by each Encode.
    static inline bool _linebreaks = false;
};

} // namespace tkit::utils::crypto
