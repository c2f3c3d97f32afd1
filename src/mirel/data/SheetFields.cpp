/*
 * Turns one loosely typed field of a row into a plain C++ value. Lone fields and list entries pass
 * through the same small readers, so an entry converts just as a field of its kind does, and the
 * list readers share one loop over entries().
 */
#include "mirel/data/SheetFields.h"

#include "runtime/core/Convert.h"

namespace mirel::data::fields {

using runtime::core::Array;
using runtime::core::Value;

namespace {

// Nothing is answered here, before toNumber is asked, so a missing number is a plain 0 for every
// caller.
double numberOf(const Value& value) { return value.isNothing() ? 0 : value.toNumber(); }

std::string textOf(const Value& value) { return value.isNothing() ? std::string() : value.toString(); }

template <class T, class Read>
std::vector<T> listOf(const Value& row, std::string_view key, Read read)
{
    std::vector<T> out;
    for (const Value& entry : entries(row[key])) {
        out.push_back(read(entry));
    }
    return out;
}

} // namespace

const Array& entries(const Value& list)
{
    // Static, so the reference handed out for a non-list stays valid after the call.
    static const Array none;
    return list.isArray() ? list.asArray() : none;
}

std::int32_t integer(const Value& row, std::string_view key)
{
    return runtime::core::convert::toInt32(numberOf(row[key]));
}

double number(const Value& row, std::string_view key) { return numberOf(row[key]); }

std::string text(const Value& row, std::string_view key) { return textOf(row[key]); }

bool flag(const Value& row, std::string_view key) { return row[key].toBoolean(); }

std::vector<std::int32_t> integers(const Value& row, std::string_view key)
{
    // A null entry becomes 0 and keeps its place, so positions still match the sheet.
    return listOf<std::int32_t>(
        row, key, [](const Value& entry) { return runtime::core::convert::toInt32(numberOf(entry)); });
}

std::vector<double> numbers(const Value& row, std::string_view key) { return listOf<double>(row, key, numberOf); }

std::vector<std::string> texts(const Value& row, std::string_view key) { return listOf<std::string>(row, key, textOf); }

std::vector<NamedValue> namedValues(const Value& row, std::string_view key)
{
    return listOf<NamedValue>(row, key, [](const Value& entry) {
        return NamedValue{text(entry, "name"), number(entry, "value")};
    });
}

} // namespace mirel::data::fields
