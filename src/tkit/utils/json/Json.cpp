/*
 * Passes encoding and decoding straight to the runtime's JSON functions, and copies a value by
 * writing it as text and parsing that.
 */
#include "tkit/utils/json/Json.h"

#include "runtime/core/Json.h"

namespace tkit::utils::json {

std::string Json::encode(const runtime::core::Value& obj) { return runtime::core::json::stringify(obj); }

runtime::core::Value Json::decode(std::string_view str) { return runtime::core::json::parse(str); }

runtime::core::Value Json::toObject(const runtime::core::Value& o) { return decode(encode(o)); }

} // namespace tkit::utils::json
