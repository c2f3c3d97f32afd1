#pragma once
// List helpers: removal by identity or by a field's value, replacement, loose membership, shuffles,
// insertion at an index and the values of an object.

#include "runtime/core/Convert.h"
#include "runtime/core/Fields.h"
#include "runtime/core/Value.h"

#include <algorithm>
#include <optional>
#include <vector>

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

    // The same on typed lists; elements are compared as the values their fields would hold.
    template <class T>
    static std::optional<T> remove(std::vector<T>& array, const T& obj)
    {
        auto it =
            std::find_if(array.begin(), array.end(), [&](const T& item) { return asValue(item) == asValue(obj); });
        if (it == array.end()) {
            return std::nullopt;
        }
        T removed = *it;
        array.erase(it);
        return removed;
    }
    template <class T>
    static std::vector<T> removeByValue(
        std::vector<T>& array, std::string_view paraname, const runtime::core::Value& value)
    {
        std::vector<T> collected;
        for (const T& item : array) {
            if (fieldEquals(asValue(item), paraname, value)) {
                collected.push_back(item);
            }
        }
        for (const T& item : collected) {
            remove(array, item);
        }
        return collected;
    }
    template <class T>
    static std::int32_t replaceByValue(
        std::vector<T>& array, std::string_view paraname, const runtime::core::Value& value, const T& newObj)
    {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (fieldEquals(asValue(array[i]), paraname, value)) {
                array[i] = newObj;
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    template <class T>
    static bool contain(const std::vector<T>& array, const runtime::core::Value& value)
    {
        return std::any_of(array.begin(), array.end(),
            [&](const T& item) { return runtime::core::convert::looseEquals(asValue(item), value); });
    }
    template <class T>
    static void pushByIndex(std::vector<T>& arr, std::int32_t index, const std::vector<T>& elements)
    {
        const auto at = static_cast<std::size_t>(std::max(index, 0));
        if (at > arr.size()) {
            arr.resize(at);
        }
        arr.insert(arr.begin() + static_cast<std::ptrdiff_t>(at), elements.begin(), elements.end());
    }

private:
    template <class T>
    static runtime::core::Value asValue(const T& item)
    {
        return runtime::core::detail::toValue(item);
    }
    // Whether the record's field `paraname` loosely equals `value`.
    static bool fieldEquals(
        const runtime::core::Value& record, std::string_view paraname, const runtime::core::Value& value);
};

} // namespace tkit::utils
