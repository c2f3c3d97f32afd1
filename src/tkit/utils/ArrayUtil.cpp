/*
 * Works on lists of dynamic values, mostly by handing over to the typed templates in the header.
 * Removal of a single element compares strictly, while matching by field or membership compares
 * loosely.
 */
#include "tkit/utils/ArrayUtil.h"

#include "runtime/core/Convert.h"
#include "tkit/utils/Mapper.h"
#include "tkit/utils/Random.h"

#include <algorithm>

namespace tkit::utils {

using runtime::core::Array;
using runtime::core::Value;

bool ArrayUtil::fieldEquals(const Value& record, std::string_view paraname, const Value& value)
{
    return runtime::core::convert::looseEquals(Mapper::property(record, paraname), value);
}

Value ArrayUtil::remove(Array& array, const Value& obj)
{
    auto it = std::find(array.begin(), array.end(), obj);
    if (it == array.end()) {
        return Value(nullptr);
    }
    // Copied out first, since erase invalidates the iterator.
    Value removed = *it;
    array.erase(it);
    return removed;
}

Array ArrayUtil::removeByValue(Array& array, std::string_view paraname, const Value& value)
{
    // The explicit <Value> picks the template; without it the call would choose this same overload
    // and recurse without end.
    return removeByValue<Value>(array, paraname, value);
}

std::int32_t ArrayUtil::replaceByValue(Array& array, std::string_view paraname, const Value& value, const Value& newObj)
{
    return replaceByValue<Value>(array, paraname, value, newObj);
}

bool ArrayUtil::contain(const Array& array, const Value& value) { return contain<Value>(array, value); }

Array ArrayUtil::randomArr(const Array& arr) { return Random::randomArr(arr); }

void ArrayUtil::pushByIndex(Array& arr, std::int32_t index, const Array& elements)
{
    // A negative index inserts at the front; index 5 in a list of 3 first grows it to 5.
    pushByIndex<Value>(arr, index, elements);
}

Array ArrayUtil::getArr(const Value& obj)
{
    // Stays empty for anything that is neither an object nor a list.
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
