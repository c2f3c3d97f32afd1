#pragma once
// One shared object of an ordinary class, kept apart from the single-instance registry: what the custom
// cursor is shared through. The pool itself is a single instance.

#include "tkit/utils/core/Singleton.h"

#include <typeindex>
#include <unordered_map>

namespace tkit::data {

class SingletonPool : public utils::core::Singleton {
public:
    static Ref<SingletonPool> getInstance() { return getInstanceOrCreate<SingletonPool>(); }

    // The pooled object of T, built with no arguments and kept on first request.
    template <class T>
    Ref<T> get()
    {
        auto& slot = _pool[std::type_index(typeid(T))];
        if (!slot) {
            slot = runtime::core::make<T>();
        }
        return std::static_pointer_cast<T>(slot);
    }
    // Keeps `instance` as the pooled object of T, replacing any other.
    template <class T>
    void map(const Ref<T>& instance)
    {
        _pool[std::type_index(typeid(T))] = instance;
    }

private:
    std::unordered_map<std::type_index, Ref<runtime::core::Object>> _pool;
};

} // namespace tkit::data
