/*
 * Turns three bytes at a time into four characters of six bits each, and back. Both public
 * decoders share one loop and differ only in the stopAtPad flag: Decode reads through padding and
 * goes on with the next group, while decodeToPad ends there and also uses an unfinished last
 * group. Encoding keeps its line-break choice in a static member, which each call to encodeBytes
 * sets anew.
 */
#include "tkit/utils/crypto/Base64.h"

#include <array>

namespace tkit::utils::crypto {

using runtime::core::make;
using runtime::core::Ref;
using runtime::io::ByteArray;

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kNotInAlphabet = -1;
constexpr std::size_t kGroupChars = 4;
constexpr std::size_t kGroupBytes = 3;

constexpr std::array<int, 256> makeDecodeTable()
{
    std::array<int, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return table;
}
constexpr std::array<int, 256> kDecode = makeDecodeTable();

} // namespace

std::string Base64::Encode(ByteArray& bArr, bool linebreaks)
{
    bArr.setPosition(0);
    std::string text = encodeBytes(bArr.bytes(), linebreaks);
    bArr.setPosition(bArr.length());
    return text;
}

std::string Base64::Encode(const Ref<ByteArray>& bArr, bool linebreaks) { return Encode(*bArr, linebreaks); }

std::string Base64::encodeBytes(std::span<const std::uint8_t> bytes, bool linebreaks)
{
    _linebreaks = linebreaks;
    std::string out;
    std::size_t groups = (bytes.size() + kGroupBytes - 1) / kGroupBytes;
    out.reserve(groups * kGroupChars + (_linebreaks ? groups * kGroupChars / kLineLength : 0));
    std::size_t lineCount = 0;
    for (std::size_t i = 0; i < bytes.size(); i += kGroupBytes) {
        std::size_t left = bytes.size() - i;
        // The single byte 0x4D gives the word 0x4D0000, whose two highest groups of six bits are
        // 19 and 16: "TQ", followed by two pads.
        std::uint32_t word = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (left > 1) {
            word |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        }
        if (left > 2) {
            word |= bytes[i + 2];
        }
        out += kAlphabet[(word >> 18) & 0x3F];
        out += kAlphabet[(word >> 12) & 0x3F];
        out += left > 1 ? kAlphabet[(word >> 6) & 0x3F] : kPad;
        out += left > 2 ? kAlphabet[word & 0x3F] : kPad;
        if (_linebreaks) {
            lineCount += kGroupChars;
            // The count meets the limit exactly because 76 is a multiple of four: nineteen groups,
            // or 57 bytes, fill a line. A full last line gets its line feed too.
            if (lineCount == kLineLength) {
                out += '\n';
                lineCount = 0;
            }
        }
    }
    return out;
}

Ref<ByteArray> Base64::Decode(std::string_view str) { return decode(str, false); }

Ref<ByteArray> Base64::decodeToPad(std::string_view str) { return decode(str, true); }

Ref<ByteArray> Base64::decode(std::string_view str, bool stopAtPad)
{
    auto result = make<ByteArray>();
    std::vector<std::uint8_t>& out = result->bytes();
    out.reserve(str.size() / kGroupChars * kGroupBytes + kGroupBytes);
    std::array<int, kGroupChars> group{};
    std::size_t count = 0;
    // A pad counts as a character of its group but carries no bits.
    auto flush = [&](std::size_t chars) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < kGroupChars; ++k) {
            // A pad is stored as -1 and must enter as zero, or its sign bits would fill the word.
            // Places at or past chars may still hold the previous group's digits and count as zero
            // too.
            word = (word << 6) | static_cast<std::uint32_t>(k < chars && group[k] > 0 ? group[k] : 0);
        }
        out.push_back(static_cast<std::uint8_t>(word >> 16));
        if (chars > 2 && group[2] != kNotInAlphabet) {
            out.push_back(static_cast<std::uint8_t>(word >> 8));
        }
        if (chars > 3 && group[3] != kNotInAlphabet) {
            out.push_back(static_cast<std::uint8_t>(word));
        }
    };
    for (char c : str) {
        // Read through unsigned char, since a byte above 127 would be a negative index where char
        // is signed.
        int digit = kDecode[static_cast<unsigned char>(c)];
        if (digit == kNotInAlphabet && c != kPad) {
            continue;
        }
        if (stopAtPad && c == kPad) {
            // Only a pad in a group's third or fourth place ends the text; elsewhere it is noise.
            if (count < 2) {
                continue;
            }
            break;
        }
        group[count++] = digit;
        if (count == kGroupChars) {
            flush(kGroupChars);
            count = 0;
        }
    }
    // One leftover character holds six bits, less than a byte, so it is dropped even here; "TQ"
    // without its pads still gives 0x4D.
    if (stopAtPad && count >= 2) {
        flush(count);
    }
    result->setPosition(0);
    return result;
}

bool Base64::isWhitespace(std::string_view character)
{
    return character == " " || character == "\t" || character == "\r" || character == "\n" || character == "\f";
}

} // namespace tkit::utils::crypto
