#pragma once
// The base of every object with identity: it lives in a shared_ptr, is made by make<T>(), and gets a
// second construction phase in which `this` may be handed out and overrides may be called.

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace runtime::core {

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using WeakRef = std::weak_ptr<T>;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() { counter().fetch_add(1, std::memory_order_relaxed); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { counter().fetch_sub(1, std::memory_order_relaxed); }

    // How many objects are alive now: what a leak shows up in.
    static std::size_t live() { return counter().load(std::memory_order_relaxed); }

    // A typed shared_ptr to this object; valid once make() has returned or during constructed().
    template <class T = Object>
    Ref<T> self()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T = Object>
    Ref<const T> self() const
    {
        return std::static_pointer_cast<const T>(shared_from_this());
    }

protected:
    // Second phase of construction, run by make() once the object is owned. An override calls its base
    // class's version first, so the chain runs base class first, as constructors do, but with the
    // object whole: a base may call a derived override here.
    virtual void constructed() {}

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    static std::atomic<std::size_t>& counter()
    {
        static std::atomic<std::size_t> count{0};
        return count;
    }
};

// Builds T (the constructor only stores), then runs the constructed() chain.
template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    static_assert(std::is_base_of_v<Object, T>, "make<T> builds Objects");
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).constructed();
    return object;
}

template <class T, class U>
Ref<T> cast(const Ref<U>& from)
{
    return std::dynamic_pointer_cast<T>(from);
}

} // namespace runtime::core
