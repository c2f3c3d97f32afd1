#pragma once
// JSON text to values and back, and deep copies made of plain data only.

#include "runtime/core/Value.h"

#include <string>
#include <string_view>

namespace tkit::utils::json {

class Json {
public:
    // Compact JSON text. Objects of the program are written as null. Throws std::invalid_argument for a
    // value that holds itself.
    static std::string encode(const runtime::core::Value& obj);
    // Throws runtime::core::json::ParseError for text that is not JSON.
    static runtime::core::Value decode(std::string_view str);
    // decode(encode(o)): nothing of the copy is shared, with the source or within itself.
    static runtime::core::Value toObject(const runtime::core::Value& o);
};

} // namespace tkit::utils::json
