/*
 * Keeps the table behind the templates of the header, keyed by the exact runtime class. An object
 * enters it either through constructed(), which refuses a second one of its class, or through
 * mappingIns, which replaces without asking.
 */
#include "tkit/utils/core/Singleton.h"

#include "runtime/core/Registry.h"

namespace tkit::utils::core {

std::unordered_map<std::type_index, Ref<Object>>& Singleton::registry()
{
    // Built on first use, so it is ready even for a service made during static initialisation.
    static std::unordered_map<std::type_index, Ref<Object>> table;
    return table;
}

Ref<Object> Singleton::entry(const std::type_info& type)
{
    auto& table = registry();
    auto found = table.find(std::type_index(type));
    return found == table.end() ? nullptr : found->second;
}

void Singleton::mappingIns(const std::type_info& type, const Ref<Object>& object)
{
    if (object) {
        registry()[std::type_index(type)] = object;
    } else {
        removeIns(type); // an entry that holds nothing counts as absent
    }
}

void Singleton::removeIns(const std::type_info& type) { registry().erase(std::type_index(type)); }

std::string Singleton::notOfClass(const std::type_info& type, const Object& found)
{
    return runtime::core::Registry::nameOf(type) + " is registered with an object of " +
        runtime::core::Registry::nameOf(found);
}

void Singleton::destory() { removeIns(typeid(*this)); }

void Singleton::constructed()
{
    Object::constructed();
    const std::type_info& type = typeid(*this);
    // Checked before the table is touched, so a refused second object leaves the first one
    // registered.
    if (entry(type)) {
        throw IllegalOperationError(runtime::core::Registry::nameOf(type) + kOnlyOnce);
    }
    registry()[std::type_index(type)] = self();
}

} // namespace tkit::utils::core
