#pragma once
// Keyed tables to lists and back, merged objects, deep and shallow copies, and equality by serialised
// bytes.

#include "runtime/core/Value.h"

#include <string_view>

namespace tkit::utils {

class ObjectUtil {
public:
    // Sort flags of tableToArray, combined by addition.
    static constexpr int CASEINSENSITIVE = 1;
    static constexpr int DESCENDING = 2;
    static constexpr int NUMERIC = 16;

    // Each record under the text of its field `mainKey`; of equal keys the later record wins.
    static runtime::core::Value tableToObject(const runtime::core::Array& arr, std::string_view mainKey = "id");
    // The table's values; with `saveKey` each record first receives its key in the field `saveMainKey`;
    // with a `sort` field the list is sorted on it by the flags in `options`.
    static runtime::core::Array tableToArray(const runtime::core::Value& obj, std::string_view sort = "",
        int options = 0, bool saveKey = false, std::string_view saveMainKey = "mainKey");
    // One new plain object with the properties of each object in turn, later ones overwriting.
    static runtime::core::Value combineObject(const runtime::core::Array& paras);
    // A copy as plain data, through JSON text.
    static runtime::core::Value deepClone(const runtime::core::Value& obj);
    // A shallow copy: primitives as they are; lists, plain objects, dictionaries and typed lists entry by
    // entry; a registered object as a new object of its class with its public fields copied. An object
    // whose class cannot be made by name gives null.
    static runtime::core::Value clone(const runtime::core::Value& obj);
    static bool isPrimitiveType(const runtime::core::Value& o);
    // Whether the two values serialise to the same bytes.
    static bool equals(const runtime::core::Value& a, const runtime::core::Value& b);
};

} // namespace tkit::utils
