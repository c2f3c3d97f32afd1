#pragma once
// The class registry: qualified class names to factories, and back from a class to its name. Each
// library fills it from one explicit registration function; nothing registers itself statically.
// A qualified name is the package path and the class name joined by dots; "::" is accepted too.

#include "runtime/core/Fields.h"
#include "runtime/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace runtime::core {

class Registry {
public:
    using Factory = std::function<Ref<Object>()>;

    // Registers T under its qualified name, constructed with no arguments through make<T>().
    template <class T>
    static void add(std::string_view qualifiedName)
    {
        add(
            qualifiedName, typeid(T), [] { return Ref<Object>(make<T>()); }, fieldsOf<T>());
    }
    static void add(std::string_view qualifiedName, const std::type_info& type, Factory factory, FieldList fields = {});

    // The public fields a registered class listed, or null for a class never registered.
    static const FieldList* fields(const std::type_info& type);
    static const FieldList* fields(const Object& object) { return fields(typeid(object)); }
    // Of a class by its qualified name, without making one.
    static const FieldList* fields(std::string_view qualifiedName);

    // A new object of the named class, or null when no class has that name.
    static Ref<Object> create(std::string_view qualifiedName);
    static bool has(std::string_view qualifiedName);
    // The qualified name of a class, or its compiler name when it was never registered.
    static std::string nameOf(const std::type_info& type) { return nameOf(std::type_index(type)); }
    static std::string nameOf(std::type_index type);
    static std::string nameOf(const Object& object) { return nameOf(typeid(object)); }
    static bool isRegistered(const std::type_info& type);
    // The registered names, sorted.
    static std::vector<std::string> names();

    // "a::b::C" and "a.b::C" become "a.b.C".
    static std::string normalize(std::string_view qualifiedName);

private:
    struct Tables {
        std::unordered_map<std::string, Factory> factories;
        std::unordered_map<std::type_index, std::string> names;
        std::unordered_map<std::type_index, FieldList> fields;
    };
    static Tables& tables();
};

} // namespace runtime::core
