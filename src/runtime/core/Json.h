#pragma once
// The JSON text codec: values to text and back, by the rules a script's JSON object follows, so that
// sheets, stories and saved records read and write as their authors expect.

#include "runtime/core/Value.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace runtime::core::json {

// Text that is not JSON; position is the byte offset where reading stopped.
class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& message, std::size_t position)
        : std::runtime_error(message)
        , position_(position)
    {
    }
    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

// Reads one JSON value (RFC 8259). Numbers become doubles, objects keep the order of their keys (a
// repeated key keeps its first place and its last value). Throws ParseError.
Value parse(std::string_view text);

// Writes a value as JSON. With indent > 0 (at most 10) members go on lines of their own. Numbers are
// written as the script writes them; NaN, the infinities and references to program objects become null;
// undefined members are left out and undefined items become null. Bytes that are not UTF-8 become
// U+FFFD. Throws std::invalid_argument for a value that contains itself, or that is nested deeper than
// parse() reads.
std::string stringify(const Value& value, int indent = 0);

} // namespace runtime::core::json
