#pragma once
// A first-in-first-out pool of reusable objects of one class: what it hands out is taken from the
// objects dropped into it, oldest first, or made new when there are none.

#include "runtime/core/Object.h"
#include "tkit/interfaces/IReset.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace common::pool {

template <class T>
class BasePool : public runtime::core::Object {
public:
    // The oldest pooled object, taken out of the pool; a new one, built with no arguments, when empty.
    runtime::core::Ref<T> get()
    {
        if (_pool.empty()) {
            return runtime::core::make<T>();
        }
        runtime::core::Ref<T> taken = std::move(_pool.front());
        _pool.pop_front();
        return taken;
    }

    // Keeps an object of the pool's class (a subclass counts), reset first when it can be; any other
    // object is ignored. Nothing checks whether the object is pooled already.
    template <class U>
    void drop(const runtime::core::Ref<U>& obj)
    {
        auto typed = std::dynamic_pointer_cast<T>(obj);
        if (!typed) {
            return;
        }
        if (auto* resettable = dynamic_cast<tkit::interfaces::IReset*>(typed.get())) {
            resettable->reset();
        }
        _pool.push_back(std::move(typed));
    }

    std::size_t length() const { return _pool.size(); }

private:
    std::deque<runtime::core::Ref<T>> _pool;
};

} // namespace common::pool
