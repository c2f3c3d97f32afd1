#include "tkit/utils/Serializer.h"

#include "runtime/core/Convert.h"
#include "runtime/core/Registry.h"
#include "runtime/io/ByteArray.h"
#include "runtime/io/IOError.h"
#include "tkit/data/Date.h"
#include "tkit/data/Dictionary.h"
#include "tkit/data/Vector.h"
#include "tkit/data/Xml.h"
#include "tkit/utils/ClassNotFoundError.h"
#include "tkit/utils/crypto/Base64.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <typeindex>

namespace tkit::utils {

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Object;
using runtime::core::Ref;
using runtime::core::Registry;
using runtime::core::Value;
using runtime::io::ByteArray;
using utils::crypto::Base64;

namespace {

constexpr std::string_view kVectorPrefix = "Vector.<";
// The package the runtime files its typed vectors under; names carry the vector without it.
constexpr std::string_view kVectorPackage = "net.tesmo.tkit.data.";
constexpr const char* kNotACandidate = "null isn't a legal utils.serialization candidate";

// The runtime's field setters convert any value to a number, a text or a Boolean; stored data must hold
// the kind itself (or nothing, for a text).
bool fitsLoosely(const runtime::core::Field& field, const Value& value)
{
    const std::type_index type = field.type;
    if (type == typeid(std::string)) {
        return value.isString() || value.isNothing();
    }
    if (type == typeid(bool)) {
        return value.isBoolean();
    }
    static const std::type_index kNumbers[] = {typeid(int), typeid(unsigned), typeid(long), typeid(unsigned long),
        typeid(long long), typeid(unsigned long long), typeid(short), typeid(unsigned short), typeid(float),
        typeid(double)};
    for (const auto& number : kNumbers) {
        if (type == number) {
            return value.isNumber();
        }
    }
    return true;
}

bool isVectorName(std::string_view name) { return name.substr(0, kVectorPrefix.size()) == kVectorPrefix; }

// The element class of "Vector.<X>".
std::string elementClassOf(std::string_view name)
{
    std::string_view inner = name.substr(kVectorPrefix.size());
    if (!inner.empty() && inner.back() == '>') {
        inner.remove_suffix(1);
    }
    return std::string(inner);
}

const void* identityOf(const Value& value)
{
    switch (value.type()) {
    case Value::Type::List:
        return value.arrayRef().get();
    case Value::Type::Map:
        return value.objectRef().get();
    case Value::Type::Reference:
        return value.asReference().get();
    default:
        return nullptr;
    }
}

} // namespace

std::string Serializer::clearClassName(std::string_view className)
{
    const std::string name = Registry::normalize(className);
    const std::string prefixed = std::string(kVectorPackage) + std::string(kVectorPrefix);
    // One pass, so that vectors of vectors nested deep cost no more than the length of their name.
    std::string cleaned;
    cleaned.reserve(name.size());
    std::size_t from = 0;
    for (std::size_t at = name.find(prefixed); at != std::string::npos; at = name.find(prefixed, from)) {
        cleaned.append(name, from, at - from);
        from = at + kVectorPackage.size();
    }
    cleaned.append(name, from);
    return cleaned.empty() ? "Object" : cleaned;
}

std::string Serializer::getNameClass(const Value& o)
{
    switch (o.type()) {
    case Value::Type::Undefined:
        return "void";
    case Value::Type::Null:
        return "null";
    case Value::Type::Boolean:
        return "Boolean";
    case Value::Type::Number: {
        double n = o.asNumber();
        bool whole = std::isfinite(n) && n == std::trunc(n) && n >= std::numeric_limits<std::int32_t>::min() &&
            n <= std::numeric_limits<std::int32_t>::max();
        return whole ? "int" : "Number";
    }
    case Value::Type::String:
        return "String";
    case Value::Type::List:
        return "Array";
    case Value::Type::Map:
        return "Object";
    case Value::Type::Reference:
        break;
    }
    const Ref<Object>& object = o.asReference();
    if (!object) {
        return "null";
    }
    return getClassByObject(object).name();
}

ClassInfo Serializer::getClassByObject(const Ref<Object>& o)
{
    if (!o) {
        return ClassInfo("null", nullptr, nullptr);
    }
    const Object& object = *o;
    const std::type_info& type = typeid(object);
    if (auto xml = std::dynamic_pointer_cast<data::Xml>(o)) {
        return ClassInfo(xml->isList() ? "XMLList" : "XML", &type, nullptr);
    }
    if (type == typeid(data::Date)) {
        return ClassInfo("Date", &type, [] { return Ref<Object>(make<data::Date>()); });
    }
    if (type == typeid(data::Vector)) {
        ClassInfo byName = getClassByName(std::static_pointer_cast<data::Vector>(o)->className());
        return ClassInfo(byName.name(), &type, [byName] { return byName.newInstance(); });
    }
    if (type == typeid(data::Dictionary)) {
        return ClassInfo(std::string(DICTIONARY_CLASS), &type, [] { return Ref<Object>(make<data::Dictionary>()); });
    }
    std::string name = clearClassName(Registry::nameOf(type));
    ClassInfo::Factory factory;
    if (Registry::isRegistered(type)) {
        factory = [name] { return Registry::create(name); };
    }
    return ClassInfo(name, &type, std::move(factory));
}

ClassInfo Serializer::getClassByName(std::string_view className)
{
    std::string name = clearClassName(className);
    if (isVectorName(name)) {
        std::string element = elementClassOf(name);
        return ClassInfo(name, &typeid(data::Vector), [element] { return Ref<Object>(make<data::Vector>(element)); });
    }
    if (name == DICTIONARY_CLASS) {
        return ClassInfo(name, &typeid(data::Dictionary), [] { return Ref<Object>(make<data::Dictionary>()); });
    }
    if (name == "Date") {
        return ClassInfo(name, &typeid(data::Date), [] { return Ref<Object>(make<data::Date>()); });
    }
    if (!Registry::has(name)) {
        throw ClassNotFoundError(name);
    }
    return ClassInfo(name, nullptr, [name] { return Registry::create(name); });
}

bool Serializer::setField(Object& object, std::string_view name, const Value& value)
{
    const runtime::core::FieldList* fields = Registry::fields(object);
    if (fields == nullptr) {
        return false;
    }
    for (const auto& field : *fields) {
        if (field.name == name) {
            if (!fitsLoosely(field, value) || !field.set(object, value)) {
                throw std::invalid_argument("the field " + field.name + " of " + Registry::nameOf(object) +
                    " cannot hold a value of the kind " + getNameClass(value));
            }
            return true;
        }
    }
    return false;
}

void Serializer::checkDepth(std::size_t depth)
{
    if (depth > kMaxDepth) {
        throw std::invalid_argument("a graph nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
}

void Serializer::reset()
{
    _writeTable.clear();
    _written.clear();
    _readTable.clear();
    _count = 0;
}

bool Serializer::isPlainScalar(const Value& value)
{
    return value.isNothing() || value.isBoolean() || value.isNumber() || value.isString();
}

Value Serializer::toSerializableObject(const Value& obj)
{
    reset();
    return write(obj, 0);
}

Value Serializer::write(const Value& value, std::size_t depth)
{
    checkDepth(depth);
    if (isPlainScalar(value)) {
        return value.isNothing() ? Value(nullptr) : value;
    }
    Ref<Object> object = value.isReference() ? value.asReference() : nullptr;
    if (value.isReference() && !object) {
        return nullptr;
    }
    std::string className = getNameClass(value);
    Value node = Value::object();
    node[CLASS_NAME] = className;
    if (auto date = std::dynamic_pointer_cast<data::Date>(object)) {
        node[VALUE] = date->getTime();
        return node;
    }
    if (auto xml = std::dynamic_pointer_cast<data::Xml>(object)) {
        node[VALUE] = xml->toXMLString();
        return node;
    }
    bool hasProperties = value.isObject() ||
        (object && !std::dynamic_pointer_cast<data::Vector>(object) &&
            !std::dynamic_pointer_cast<data::Dictionary>(object));
    const void* identity = identityOf(value);
    if (auto seen = _writeTable.find(identity); seen != _writeTable.end()) {
        node[ID_REF] = seen->second;
        if (hasProperties) {
            node[PROPERTIES_ORDER] = Value::array();
        }
        return node;
    }
    std::string id = std::to_string(++_count);
    node[ID] = id;
    _writeTable.emplace(identity, id);
    _written.push_back(value);

    const Array* items = value.isArray() ? &value.asArray() : nullptr;
    if (auto vector = std::dynamic_pointer_cast<data::Vector>(object)) {
        items = &vector->items;
    }
    if (items != nullptr) {
        node[VALUE] = writeItems(*items, depth + 1);
    } else if (auto dictionary = std::dynamic_pointer_cast<data::Dictionary>(object)) {
        Array pairs;
        pairs.reserve(dictionary->size());
        for (const auto& [key, item] : *dictionary) {
            pairs.push_back(Value(Array{write(key, depth + 1), write(item, depth + 1)}));
        }
        node[VALUE] = Value(std::move(pairs));
    } else {
        // The order goes in first, so that a property of the same name overwrites it in the node.
        Value order = Value::array();
        node[PROPERTIES_ORDER] = order;
        auto property = [&](const std::string& key, const Value& item) {
            order.asArray().emplace_back(key);
            node[key] = write(item, depth + 1);
        };
        if (value.isObject()) {
            for (const auto& [key, item] : value.asObject()) {
                property(key, item);
            }
        } else if (const runtime::core::FieldList* fields = Registry::fields(*object)) {
            for (const auto& field : *fields) {
                property(field.name, field.get(*object));
            }
        }
    }
    return node;
}

Value Serializer::writeItems(const Array& items, std::size_t depth)
{
    Array out;
    out.reserve(items.size());
    for (const Value& item : items) {
        out.push_back(write(item, depth));
    }
    return Value(std::move(out));
}

Value Serializer::toOriginalObject(const Value& obj)
{
    reset();
    return read(obj, 0);
}

Value Serializer::read(const Value& node, std::size_t depth)
{
    checkDepth(depth);
    if (isPlainScalar(node)) {
        return node.isNothing() ? Value(nullptr) : node;
    }
    if (!node.isObject()) {
        throw std::invalid_argument("not a serialized value: a " + getNameClass(node) + " outside a node");
    }
    const Value& ref = node[ID_REF];
    if (!ref.isNothing() && !ref.toString().empty()) {
        auto found = _readTable.find(ref.toString());
        return found == _readTable.end() ? Value(nullptr) : found->second;
    }
    std::string className = clearClassName(node[CLASS_NAME].isNothing() ? "" : node[CLASS_NAME].toString());
    auto enter = [&](const Value& made) {
        const Value& id = node[ID];
        if (!id.isNothing()) {
            _readTable[id.toString()] = made;
        }
    };
    auto forEachItem = [&](auto&& take) {
        const Value& items = node[VALUE];
        if (items.isArray()) {
            for (const Value& item : items.asArray()) {
                take(item);
            }
        }
    };
    auto forEachProperty = [&](auto&& take) {
        const Value& order = node[PROPERTIES_ORDER];
        if (order.isArray()) {
            for (const Value& name : order.asArray()) {
                std::string key = name.toString();
                take(key, read(node[key], depth + 1));
            }
        }
    };

    if (className == "Array") {
        Value list = Value::array();
        enter(list);
        forEachItem([&](const Value& item) { list.asArray().push_back(read(item, depth + 1)); });
        return list;
    }
    if (className == "Object") {
        Value plain = Value::object();
        enter(plain);
        forEachProperty([&](const std::string& key, Value item) { plain.asObject().set(key, std::move(item)); });
        return plain;
    }
    if (className == "XML" || className == "XMLList") {
        return Value(data::Xml::parse(node[VALUE].isNothing() ? "" : node[VALUE].toString(), className == "XMLList"));
    }
    if (className == "Date") {
        return Value(make<data::Date>(node[VALUE].toNumber()));
    }
    if (className == DICTIONARY_CLASS) {
        auto dictionary = make<data::Dictionary>();
        enter(Value(dictionary));
        forEachItem([&](const Value& pair) {
            if (pair.isArray() && pair.size() == 2) {
                Value key = read(pair[0], depth + 1);
                dictionary->set(key, read(pair[1], depth + 1));
            }
        });
        return Value(dictionary);
    }
    Ref<Object> made = getClassByName(className).newInstance();
    Value result(made);
    enter(result);
    if (auto vector = std::dynamic_pointer_cast<data::Vector>(made); vector && isVectorName(className)) {
        forEachItem([&](const Value& item) { vector->items.push_back(read(item, depth + 1)); });
    } else {
        forEachProperty([&](const std::string& key, const Value& item) { setField(*made, key, item); });
    }
    return result;
}

Value Serializer::clone(const Value& target) { return toOriginalObject(toSerializableObject(target)); }

std::string Serializer::base64EncodeObject(const Value& value)
{
    if (value.isNothing()) {
        throw std::invalid_argument(kNotACandidate);
    }
    ByteArray bytes;
    bytes.writeObject(value);
    return Base64::Encode(bytes);
}

Value Serializer::base64DecodeObject(std::string_view value)
{
    Ref<ByteArray> bytes = Base64::decodeToPad(value);
    try {
        return bytes->readObject();
    } catch (const std::out_of_range& error) {
        // Data cut short is bad data like any other.
        throw runtime::io::IOError(std::string("the encoded value is cut short: ") + error.what());
    }
}

std::string Serializer::base64EncodeString(std::string_view string)
{
    ByteArray bytes;
    bytes.writeUTFBytes(string);
    return Base64::Encode(bytes);
}

std::string Serializer::base64DecodeString(std::string_view string) { return Base64::decodeToPad(string)->toString(); }

std::string Serializer::compress(std::string_view str)
{
    ByteArray bytes;
    bytes.writeUTFBytes(str);
    bytes.compress();
    return Base64::Encode(bytes);
}

std::string Serializer::decompress(std::string_view str)
{
    Ref<ByteArray> bytes = Base64::decodeToPad(str);
    bytes->uncompress();
    return bytes->toString();
}

} // namespace tkit::utils
