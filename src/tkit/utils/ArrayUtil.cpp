#include "tkit/utils/ArrayUtil.h"

#include "runtime/core/Convert.h"
#include "tkit/utils/Mapper.h"
#include "tkit/utils/Random.h"

#include <algorithm>

namespace tkit::utils {

using runtime::core::Array;
using runtime::core::Value;
using runtime::core::convert::looseEquals;

Value ArrayUtil::remove(Array& array, const Value& obj)
{
    auto it = std::find(array.begin(), array.end(), obj);
    if (it == array.end()) {
        return Value(nullptr);
    }
    Value removed = *it;
    array.erase(it);
    return removed;
}

Array ArrayUtil::removeByValue(Array& array, std::string_view paraname, const Value& value)
{
    Array collected;
    for (const Value& item : array) {
        if (looseEquals(Mapper::property(item, paraname), value)) {
            collected.push_back(item);
        }
    }
    for (const Value& item : collected) {
        remove(array, item);
    }
    return collected;
}

std::int32_t ArrayUtil::replaceByValue(Array& array, std::string_view paraname, const Value& value, const Value& newObj)
{
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (looseEquals(Mapper::property(array[i], paraname), value)) {
            array[i] = newObj;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool ArrayUtil::contain(const Array& array, const Value& value)
{
    return std::any_of(array.begin(), array.end(), [&](const Value& item) { return looseEquals(item, value); });
}

Array ArrayUtil::randomArr(const Array& arr) { return Random::randomArr(arr); }

void ArrayUtil::pushByIndex(Array& arr, std::int32_t index, const Array& elements)
{
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    if (at > arr.size()) {
        arr.resize(at);
    }
    arr.insert(arr.begin() + static_cast<std::ptrdiff_t>(at), elements.begin(), elements.end());
}

Array ArrayUtil::getArr(const Value& obj)
{
    Array values;
    if (obj.isObject()) {
        for (const auto& [key, item] : obj.asObject()) {
            values.push_back(item);
        }
    } else if (obj.isArray()) {
        values = obj.asArray();
    }
    return values;
}

} // namespace tkit::utils
