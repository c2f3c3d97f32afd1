#pragma once
// A shortcut to the shared-instance pool: one shared object per class, apart from the single-instance
// registry (the custom cursor is shared through it).

#include "tkit/data/SingletonPool.h"

namespace common::pool {

class SPP {
public:
    // The shared object of T, built with no arguments on first request.
    template <class T>
    static runtime::core::Ref<T> get()
    {
        return tkit::data::SingletonPool::getInstance()->get<T>();
    }

    // Makes `instance` the shared object of T.
    template <class T>
    static void map(const runtime::core::Ref<T>& instance)
    {
        tkit::data::SingletonPool::getInstance()->map<T>(instance);
    }
};

} // namespace common::pool
