#include "common/utils/QoObject.h"

#include "tkit/data/Dictionary.h"
#include "tkit/utils/ClassNotFoundError.h"
#include "tkit/utils/Mapper.h"
#include "tkit/utils/Serializer.h"

#include <optional>
#include <stdexcept>

namespace common::utils {

using runtime::core::Array;
using runtime::core::Object;
using runtime::core::Ref;
using runtime::core::Registry;
using runtime::core::Value;
using tkit::utils::Mapper;
using tkit::utils::Serializer;

namespace {

constexpr const char* kLeadsBack = "a saved record cannot hold a value that leads back to itself";

std::string tooDeep() { return "a saved form nested deeper than " + std::to_string(QoObject::kMaxDepth) + " levels"; }

// What the conversion in progress is inside of: catches values that lead back to themselves, and
// nesting too deep to walk.
std::unordered_set<const void*>& openValues()
{
    static std::unordered_set<const void*> open;
    return open;
}

class Visit {
public:
    explicit Visit(const void* identity)
        : _identity(identity)
    {
        if (openValues().size() >= QoObject::kMaxDepth) {
            throw std::invalid_argument(tooDeep());
        }
        if (_identity != nullptr && !openValues().insert(_identity).second) {
            throw std::invalid_argument(kLeadsBack);
        }
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    ~Visit()
    {
        if (_identity != nullptr) {
            openValues().erase(_identity);
        }
    }

private:
    const void* _identity;
};

// The reading side has no identities to follow; only its depth is counted.
std::size_t& readDepth()
{
    static std::size_t depth = 0;
    return depth;
}

class ReadLevel {
public:
    ReadLevel()
    {
        if (readDepth() >= QoObject::kMaxDepth) {
            throw std::invalid_argument(tooDeep());
        }
        ++readDepth();
    }
    ReadLevel(const ReadLevel&) = delete;
    ReadLevel& operator=(const ReadLevel&) = delete;
    ~ReadLevel() { --readDepth(); }
};

// A dictionary's entries under the texts of their keys.
template <class Convert>
Value keyedByText(const tkit::data::Dictionary& dictionary, Convert convert)
{
    Value plain = Value::object();
    for (const auto& [key, item] : dictionary) {
        plain.asObject().set(key.toString(), convert(item));
    }
    return plain;
}

} // namespace

std::unordered_set<std::string>& QoObject::recordNames()
{
    static std::unordered_set<std::string> names;
    return names;
}

bool QoObject::isRecordClass(std::string_view className)
{
    return recordNames().count(Serializer::clearClassName(className)) != 0;
}

Value QoObject::toObject() const
{
    ___classTypeName = Serializer::clearClassName(Registry::nameOf(*this));
    if (Registry::fields(*this) == nullptr) {
        throw std::logic_error("the record class " + ___classTypeName + " is not registered");
    }
    Visit visit(this);
    Value form = Value::object();
    const Value variables = Mapper::getVariablesMapObj(*this);
    for (const auto& [name, type] : variables.asObject()) {
        form.asObject().set(name, toQoObj(Mapper::field(*this, name)->get(*this)));
    }
    return form;
}

Value QoObject::toQoObj(const Value& o)
{
    if (o.isNothing() || o.isBoolean() || o.isNumber() || o.isString()) {
        return o;
    }
    if (o.isArray()) {
        Visit visit(o.arrayRef().get());
        Array items;
        items.reserve(o.size());
        for (const Value& item : o.asArray()) {
            items.push_back(toQoObj(item));
        }
        return Value(std::move(items));
    }
    if (o.isObject()) {
        Visit visit(o.objectRef().get());
        Value form = Value::object();
        for (const auto& [key, item] : o.asObject()) {
            form.asObject().set(key, toQoObj(item));
        }
        return form;
    }
    const Ref<Object>& object = o.asReference();
    if (auto serial = std::dynamic_pointer_cast<tkit::interfaces::ISerial>(object)) {
        // A record guards itself in toObject; other serial objects are guarded here.
        std::optional<Visit> visit;
        if (!std::dynamic_pointer_cast<QoObject>(object)) {
            visit.emplace(object.get());
        }
        return serial->toObject();
    }
    if (auto dictionary = std::dynamic_pointer_cast<tkit::data::Dictionary>(object)) {
        Visit visit(object.get());
        return keyedByText(*dictionary, toQoObj);
    }
    return nullptr;
}

Value QoObject::readQoObj(const Value& o)
{
    ReadLevel level;
    if (o.isObject() && o.asObject().has(CLASS_TYPE_NAME) && !o[CLASS_TYPE_NAME].isNothing()) {
        std::string name = o[CLASS_TYPE_NAME].toString();
        // Stored data may name only a record class; anything else is as unknown as a misspelt name.
        if (!isRecordClass(name)) {
            throw tkit::utils::ClassNotFoundError(Serializer::clearClassName(name));
        }
        auto record = std::dynamic_pointer_cast<QoObject>(Serializer::getClassByName(name).newInstance());
        if (!record) {
            throw tkit::utils::ClassNotFoundError(Serializer::clearClassName(name));
        }
        record->readObject(o);
        return Value(record);
    }
    if (o.isNothing() || o.isBoolean() || o.isNumber() || o.isString()) {
        return o;
    }
    if (o.isArray()) {
        Array items;
        items.reserve(o.size());
        for (const Value& item : o.asArray()) {
            items.push_back(readQoObj(item));
        }
        return Value(std::move(items));
    }
    if (o.isObject()) {
        Value plain = Value::object();
        for (const auto& [key, item] : o.asObject()) {
            plain.asObject().set(key, readQoObj(item));
        }
        return plain;
    }
    if (auto dictionary = o.as<tkit::data::Dictionary>()) {
        return keyedByText(*dictionary, readQoObj);
    }
    return nullptr;
}

void QoObject::readObject(const Value& obj)
{
    if (!obj.isObject()) {
        return;
    }
    for (const auto& [key, item] : obj.asObject()) {
        Serializer::setField(*this, key, readQoObj(item));
    }
}

} // namespace common::utils
