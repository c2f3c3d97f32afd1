#pragma once
// Loose reads of one field of a sheet row, by the rules of the one conversion file: a field that is
// missing, null or of another form reads as 0, the empty text or an empty list, since rows are not
// validated.

#include "mirel/data/NamedValue.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::data::fields {

std::int32_t integer(const runtime::core::Value& row, std::string_view key);
double number(const runtime::core::Value& row, std::string_view key);
std::string text(const runtime::core::Value& row, std::string_view key);
bool flag(const runtime::core::Value& row, std::string_view key);

std::vector<std::int32_t> integers(const runtime::core::Value& row, std::string_view key);
std::vector<double> numbers(const runtime::core::Value& row, std::string_view key);
std::vector<std::string> texts(const runtime::core::Value& row, std::string_view key);
// A list of {"name", "value"} objects.
std::vector<NamedValue> namedValues(const runtime::core::Value& row, std::string_view key);

// The entries of a list, or none when the value is not a list.
const runtime::core::Array& entries(const runtime::core::Value& list);

} // namespace mirel::data::fields
