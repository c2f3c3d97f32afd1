/*
 * Converts, merges, copies and compares dynamic values, leaning on Mapper for named fields and on
 * the registry for whole classes. Tables turn into lists and back by way of a key field, with an
 * optional sort on another field. Copies take one of two routes: through JSON text for plain data,
 * or entry by entry with the class preserved. Equality goes through serialised bytes, so it
 * compares contents and not identity.
 */
#include "tkit/utils/ObjectUtil.h"

#include "runtime/core/Convert.h"
#include "runtime/core/Registry.h"
#include "runtime/io/ByteArray.h"
#include "tkit/data/Dictionary.h"
#include "tkit/data/Vector.h"
#include "tkit/utils/Mapper.h"
#include "tkit/utils/json/Json.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tkit::utils {

using runtime::core::Array;
using runtime::core::Registry;
using runtime::core::Value;

namespace {

std::string lowered(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    // Case is changed byte by byte.
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Strict weak order on one field by the sort flags.
bool before(const Value& a, const Value& b, std::string_view field, int options)
{
    const Value left = Mapper::property(a, field);
    const Value right = Mapper::property(b, field);
    // NUMERIC takes precedence, so CASEINSENSITIVE has no effect beside it. Options 18 (16 + 2)
    // sort numbers downwards; without NUMERIC the text "10" comes before "9".
    const bool descending = (options & ObjectUtil::DESCENDING) != 0;
    if ((options & ObjectUtil::NUMERIC) != 0) {
        const double x = left.toNumber();
        const double y = right.toNumber();
        return descending ? y < x : x < y;
    }
    std::string x = left.toString();
    std::string y = right.toString();
    if ((options & ObjectUtil::CASEINSENSITIVE) != 0) {
        x = lowered(std::move(x));
        y = lowered(std::move(y));
    }
    // Descending order swaps the operands instead of negating the result. Equal values thus stay
    // unordered both ways, which std::stable_sort requires.
    return descending ? y < x : x < y;
}

bool bytesOf(const Value& value, std::vector<std::uint8_t>& bytes)
{
    // A serialising failure is turned into false, so the caller need not handle exceptions.
    try {
        auto buffer = runtime::core::make<runtime::io::ByteArray>();
        buffer->writeObject(value);
        bytes = buffer->bytes();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

Value ObjectUtil::tableToObject(const Array& arr, std::string_view mainKey)
{
    Value table = Value::object();
    for (const Value& record : arr) {
        table.asObject().set(Mapper::property(record, mainKey).toString(), record);
    }
    return table;
}

Array ObjectUtil::tableToArray(
    const Value& obj, std::string_view sort, int options, bool saveKey, std::string_view saveMainKey)
{
    Array values;
    if (obj.isObject()) {
        for (const auto& [key, record] : obj.asObject()) {
            // The key is stored before sorting, so the list can also be sorted on saveMainKey. A
            // record that refuses the field is still listed.
            if (saveKey) {
                Mapper::setProperty(record, saveMainKey, Value(key));
            }
            values.push_back(record);
        }
    }
    if (!sort.empty()) {
        std::stable_sort(
            values.begin(), values.end(), [&](const Value& a, const Value& b) { return before(a, b, sort, options); });
    }
    return values;
}

Value ObjectUtil::combineObject(const Array& paras)
{
    Value combined = Value::object();
    for (const Value& part : paras) {
        // Parts that are neither plain objects nor live references, such as numbers or null, add
        // nothing.
        if (part.isObject()) {
            for (const auto& [key, item] : part.asObject()) {
                combined.asObject().set(key, item);
            }
        } else if (part.isReference() && part.asReference()) {
            if (const auto* fields = Registry::fields(*part.asReference())) {
                for (const auto& field : *fields) {
                    combined.asObject().set(field.name, field.get(*part.asReference()));
                }
            }
        }
    }
    return combined;
}

Value ObjectUtil::deepClone(const Value& obj) { return json::Json::decode(json::Json::encode(obj)); }

Value ObjectUtil::clone(const Value& obj)
{
    // Builds a new list, so adding to the copy does not lengthen the source.
    if (obj.isArray()) {
        return Value(Array(obj.asArray()));
    }
    if (obj.isObject()) {
        return Value(runtime::core::Dictionary(obj.asObject()));
    }
    // Primitives and null references have nothing to copy and are returned directly. Past this
    // point the reference can be dereferenced.
    if (!obj.isReference() || !obj.asReference()) {
        return obj;
    }
    // The framework's own keyed and typed lists carry their entries outside any field.
    if (auto dictionary = obj.as<tkit::data::Dictionary>()) {
        auto copy = runtime::core::make<tkit::data::Dictionary>();
        for (const auto& [key, item] : *dictionary) {
            copy->set(key, item);
        }
        return Value(copy);
    }
    if (auto vector = obj.as<tkit::data::Vector>()) {
        // The new list needs the element class at construction; the entries are then assigned in
        // one go.
        auto copy = runtime::core::make<tkit::data::Vector>(vector->elementClass());
        copy->items = vector->items;
        return Value(copy);
    }
    const auto& source = *obj.asReference();
    runtime::core::Ref<runtime::core::Object> copy;
    try {
        copy = Registry::create(Registry::nameOf(source));
    } catch (const std::exception&) {
        // a single instance, say, refuses a second construction
        return Value(nullptr);
    }
    // The registry must hand back exactly the source's dynamic class, since the field list used
    // below is taken from the source.
    if (!copy || typeid(*copy) != typeid(source)) {
        return Value(nullptr);
    }
    if (const auto* fields = Registry::fields(source)) {
        for (const auto& field : *fields) {
            field.set(*copy, field.get(source));
        }
    }
    return Value(copy);
}

bool ObjectUtil::isPrimitiveType(const Value& o) { return o.isBoolean() || o.isNumber() || o.isString(); }

bool ObjectUtil::equals(const Value& a, const Value& b)
{
    // Both sides must serialise. A value that cannot be written therefore does not even equal
    // itself.
    std::vector<std::uint8_t> left;
    std::vector<std::uint8_t> right;
    if (!bytesOf(a, left) || !bytesOf(b, right)) {
        return false;
    }
    return left == right;
}

} // namespace tkit::utils
