/*
 * Reads and writes object properties by name, using the field lists that the registry keeps per
 * class. A lookup by name underlies the single-property access and the filling methods, which
 * treat plain objects by their keys and registered objects by their fields. Type texts are derived
 * separately, from the declared C++ type of a field. Names that the target lacks are passed over,
 * so data may carry more than the target knows.
 */
#include "tkit/utils/Mapper.h"

#include "runtime/core/Registry.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tkit::utils {

using runtime::core::Field;
using runtime::core::Object;
using runtime::core::Ref;
using runtime::core::Registry;
using runtime::core::Value;

namespace {

constexpr std::string_view kRuntimePackage = "runtime.";
constexpr std::string_view kHousePrefix = "net.tesmo.";
constexpr std::string_view kStdPackage = "std.";
// Lists of any element type are the plain list type.
constexpr std::string_view kVectorName = "std.vector<";

// A dotted qualified name with "::" before the class name, as type texts write it.
std::string packageForm(const std::string& dotted)
{
    // Only the last dot changes: "runtime.display.Sprite" becomes "runtime.display::Sprite". A
    // name without a dot has no package and stays as it is.
    auto dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(0, dot) + "::" + dotted.substr(dot + 1);
}

bool isSigned(std::type_index type)
{
    return type == typeid(int) || type == typeid(long) || type == typeid(long long) || type == typeid(short) ||
        type == typeid(signed char);
}

bool isUnsigned(std::type_index type)
{
    return type == typeid(unsigned) || type == typeid(unsigned long) || type == typeid(unsigned long long) ||
        type == typeid(unsigned short) || type == typeid(unsigned char);
}

// The qualified name of a class from its compiler name: the runtime's own classes keep their package,
// every other class of ours lies under the house prefix, as the registry names them.
std::string qualifiedName(std::type_index type)
{
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free and not
    // delete. If demangling fails, the raw compiler name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = Registry::normalize(status == 0 && demangled ? demangled.get() : type.name());
    // The prefix is added only to dotted names outside the runtime and std packages; a name
    // without a dot, such as a built-in type, is returned bare.
    if (name.rfind(kRuntimePackage, 0) == 0 || name.rfind(kStdPackage, 0) == 0 || name.find('.') == std::string::npos) {
        return name;
    }
    return std::string(kHousePrefix) + name;
}

} // namespace

std::string Mapper::typeText(const Field& field)
{
    const std::type_index type = field.type;
    // References come first because their class is in objectType, while the tests below look at
    // the field's own type.
    if (field.isReference()) {
        return packageForm(qualifiedName(field.objectType));
    }
    if (type == typeid(Value)) {
        return "*";
    }
    if (type == typeid(bool)) {
        return "Boolean";
    }
    if (isSigned(type)) {
        return "int";
    }
    if (isUnsigned(type)) {
        return "uint";
    }
    if (type == typeid(double) || type == typeid(float)) {
        return "Number";
    }
    if (type == typeid(std::string)) {
        return "String";
    }
    // What is left is a list or a class held by value. Comparing just the start of the name
    // catches a vector of any element type.
    const std::string name = qualifiedName(type);
    if (name.rfind(kVectorName, 0) == 0) {
        return "Array";
    }
    return packageForm(name);
}

Value Mapper::getVariablesMapObj(const Object& target)
{
    Value map = Value::object();
    if (const auto* fields = Registry::fields(target)) {
        for (const Field& f : *fields) {
            map.asObject().set(f.name, typeText(f));
        }
    }
    return map;
}

Value Mapper::getVariablesMapObj(const Ref<Object>& target)
{
    return target ? getVariablesMapObj(*target) : Value::object();
}

const Field* Mapper::field(const Object& target, std::string_view name)
{
    if (const auto* fields = Registry::fields(target)) {
        // A linear search by name. The returned pointer leads into the registry's own list, so the
        // caller must not free it.
        for (const Field& f : *fields) {
            if (f.name == name) {
                return &f;
            }
        }
    }
    return nullptr;
}

Value Mapper::property(const Value& record, std::string_view name)
{
    if (record.isObject()) {
        return record[name];
    }
    if (record.isReference() && record.asReference()) {
        if (const Field* f = field(*record.asReference(), name)) {
            return f->get(*record.asReference());
        }
    }
    return Value();
}

bool Mapper::setProperty(const Value& record, std::string_view name, const Value& value)
{
    if (record.isObject()) {
        record.asObject().set(name, value);
        return true;
    }
    // A null reference falls through to false. Otherwise the field's own setter decides, and its
    // verdict is passed on to the caller.
    if (record.isReference() && record.asReference()) {
        if (const Field* f = field(*record.asReference(), name)) {
            return f->set(*record.asReference(), value);
        }
    }
    return false;
}

void Mapper::fillVariables(Object& target, const Value& data)
{
    if (!data.isObject()) {
        return;
    }
    for (const auto& [name, value] : data.asObject()) {
        if (value.isNothing()) {
            continue;
        }
        if (const Field* f = field(target, name)) {
            // The setter's result is dropped, so one refused value does not stop the remaining
            // ones.
            f->set(target, value);
        }
    }
}

void Mapper::fillVariables(const Value& target, const Value& data)
{
    if (target.isReference() && target.asReference()) {
        fillVariables(*target.asReference(), data);
        return;
    }
    if (!target.isObject() || !data.isObject()) {
        return;
    }
    for (const auto& [name, value] : data.asObject()) {
        // The test for an existing key keeps the target's shape: data can change its entries but
        // not add new ones.
        if (!value.isNothing() && target.has(name)) {
            target.asObject().set(name, value);
        }
    }
}

void Mapper::fillParaments(Object& target, const Object& dataTarget, bool fillNumberZero)
{
    const auto* fields = Registry::fields(dataTarget);
    if (fields == nullptr) {
        return;
    }
    for (const Field& source : *fields) {
        const Field* into = field(target, source.name);
        if (into == nullptr) {
            continue;
        }
        const Value value = source.get(dataTarget);
        // The target's current value decides the kind, not its declared type. If it holds 5, a
        // source of 0 leaves the 5 unless fillNumberZero is set, and a source text "7" is skipped
        // because it is not a number.
        if (into->get(target).isNumber()) {
            if (!value.isNumber() || (value.asNumber() == 0 && !fillNumberZero)) {
                continue;
            }
        } else if (value.isNull()) {
            continue;
        }
        into->set(target, value);
    }
}

} // namespace tkit::utils
