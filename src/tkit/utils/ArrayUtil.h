#pragma once
// List helpers: removal by identity or by a field's value, replacement, loose membership, shuffles,
// insertion at an index and the values of an object.

#include "runtime/core/Value.h"

#include <cstdint>
#include <string_view>

namespace tkit::utils {

class ArrayUtil {
public:
    // Removes the first element identical to `obj` (the same object, or the same primitive value) and
    // returns it; null when there is none.
    static runtime::core::Value remove(runtime::core::Array& array, const runtime::core::Value& obj);
    // Removes every record whose field `paraname` loosely equals `value`; returns them in list order.
    static runtime::core::Array removeByValue(
        runtime::core::Array& array, std::string_view paraname, const runtime::core::Value& value);
    // Puts `newObj` in place of the first record whose field loosely equals `value`; its index, or -1.
    static std::int32_t replaceByValue(runtime::core::Array& array, std::string_view paraname,
        const runtime::core::Value& value, const runtime::core::Value& newObj);
    // Whether some element loosely equals `value`.
    static bool contain(const runtime::core::Array& array, const runtime::core::Value& value);
    static runtime::core::Array randomArr(const runtime::core::Array& arr);
    // Inserts `elements` at `index`; past the end the slots in between stay undefined.
    static void pushByIndex(runtime::core::Array& arr, std::int32_t index, const runtime::core::Array& elements);
    // The values of an object's properties in their order (a list's elements for a list).
    static runtime::core::Array getArr(const runtime::core::Value& obj);
};

} // namespace tkit::utils
