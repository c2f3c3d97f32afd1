/*
 * Keeps three tables that add() fills together: factories by name, and names and field lists by
 * type. Names pass through normalize() both when stored and when looked up, so either spelling
 * finds the same class. The tables are made on first use.
 */
#include "runtime/core/Registry.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>

namespace runtime::core {

Registry::Tables& Registry::tables()
{
    static Tables instance;
    return instance;
}

std::string Registry::normalize(std::string_view qualifiedName)
{
    std::string result;
    result.reserve(qualifiedName.size());
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        // Only a pair of colons becomes a dot; a single one is kept, so "a:b" stays as it is.
        if (qualifiedName[i] == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += qualifiedName[i];
        }
    }
    return result;
}

void Registry::add(std::string_view qualifiedName, const std::type_info& type, Factory factory, FieldList fields)
{
    std::string name = normalize(qualifiedName);
    // The name is copied as a key here before the next line moves it away. Adding the same name
    // again replaces its factory.
    tables().factories[name] = std::move(factory);
    tables().names[std::type_index(type)] = std::move(name);
    tables().fields[std::type_index(type)] = std::move(fields);
}

const FieldList* Registry::fields(const std::type_info& type)
{
    auto& all = tables().fields;
    auto it = all.find(std::type_index(type));
    // The pointer stays valid as more classes are added, because an unordered_map does not move
    // its elements.
    return it == all.end() ? nullptr : &it->second;
}

const FieldList* Registry::fields(std::string_view qualifiedName)
{
    const std::string name = normalize(qualifiedName);
    // The names are keyed by type, so finding one by name walks the table.
    for (const auto& [type, registered] : tables().names) {
        if (registered == name) {
            auto found = tables().fields.find(type);
            return found == tables().fields.end() ? nullptr : &found->second;
        }
    }
    return nullptr;
}

Ref<Object> Registry::create(std::string_view qualifiedName)
{
    auto& factories = tables().factories;
    auto it = factories.find(normalize(qualifiedName));
    return it == factories.end() ? nullptr : it->second();
}

bool Registry::has(std::string_view qualifiedName) { return tables().factories.count(normalize(qualifiedName)) != 0; }

bool Registry::isRegistered(const std::type_info& type) { return tables().names.count(std::type_index(type)) != 0; }

std::string Registry::nameOf(std::type_index type)
{
    auto& names = tables().names;
    auto it = names.find(type);
    if (it != names.end()) {
        return it->second;
    }
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return normalize(status == 0 && demangled ? demangled.get() : type.name());
}

std::vector<std::string> Registry::names()
{
    std::vector<std::string> result;
    for (const auto& [name, factory] : tables().factories) {
        result.push_back(name);
    }
    // The table has no order of its own.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace runtime::core
