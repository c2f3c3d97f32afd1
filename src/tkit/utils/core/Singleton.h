#pragma once
// The single-instance registry: one process-wide table from a class to its one instance, and the base
// class whose objects register themselves there on construction and refuse a second one. Services reach
// their instance through a static accessor over getInstanceOrCreate.

#include "runtime/core/Object.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace tkit::utils::core {

using runtime::core::Object;
using runtime::core::Ref;

// A second instance of a single-instance class.
class IllegalOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Singleton : public Object {
public:
    template <class T>
    using Ref = runtime::core::Ref<T>;

    // The registered instance of T, built with no arguments and registered on first use. Throws
    // IllegalOperationError when mappingIns left an object of another class under T.
    template <class T>
    static Ref<T> getInstanceOrCreate()
    {
        if (auto found = entry(typeid(T))) {
            if (auto typed = std::dynamic_pointer_cast<T>(found)) {
                return typed;
            }
            throw IllegalOperationError(notOfClass(typeid(T), *found));
        }
        return create<T>();
    }
    // A new instance of T registered in place of any entry; for a class derived from Singleton that has
    // an entry, the construction fails with the registration error and the entry stays.
    template <class T>
    static Ref<T> create()
    {
        Ref<T> made = runtime::core::make<T>();
        if constexpr (!std::is_base_of_v<Singleton, T>) {
            mappingIns(typeid(T), made);
        }
        return made;
    }
    // Drops the entry; the instance is neither told nor disposed.
    template <class T>
    static void removeIns()
    {
        removeIns(typeid(T));
    }
    template <class T>
    static bool hasIns()
    {
        return entry(typeid(T)) != nullptr;
    }
    // Registers `object` under T, replacing any entry, without a check of its class.
    template <class T>
    static void mappingIns(const Ref<Object>& object)
    {
        mappingIns(typeid(T), object);
    }

    static Ref<Object> entry(const std::type_info& type);
    static void mappingIns(const std::type_info& type, const Ref<Object>& object);
    static void removeIns(const std::type_info& type);

    // Drops the entry of this object's own class, whichever object it holds now.
    void destory();

    // The text after the qualified class name in the registration error.
    static constexpr const char* kOnlyOnce = " 只允许实例化一次！";

protected:
    // Registers this object under its most derived class, before the derived classes' own steps run;
    // throws IllegalOperationError when that class has an entry already.
    void constructed() override;

private:
    static std::unordered_map<std::type_index, Ref<Object>>& registry();
    static std::string notOfClass(const std::type_info& type, const Object& found);
};

} // namespace tkit::utils::core
