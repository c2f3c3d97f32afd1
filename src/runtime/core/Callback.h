#pragma once
// A callable that compares: made from an object and one of its member functions, from a free
// function, or from a lambda. Two callbacks are equal when both halves are, which gives "adding the same
// listener twice adds nothing" and removal by function. A callback on an object holds it weakly and
// lapses with it; owning() gives a copy that keeps the object alive, for pending work.
//
//     button->addEventListener(MouseEvent::CLICK, {this, &StaffPanel::closeHandler});
//
// A member function may take fewer arguments than the callback passes (none at all), or a derived class
// of an argument that is a reference to a polymorphic class (an event handler taking MouseEvent&).

#include "runtime/core/Object.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace runtime::core {

namespace detail {

// The identity of a callback: which object, and which function of it.
struct CallbackKey {
    static constexpr std::size_t kFunctionBytes = 16;

    const void* object = nullptr;
    const std::type_info* functionType = nullptr;
    std::array<unsigned char, kFunctionBytes> function{};

    bool operator==(const CallbackKey& other) const
    {
        if (object != other.object || function != other.function) {
            return false;
        }
        if (functionType == other.functionType) {
            return true;
        }
        return functionType != nullptr && other.functionType != nullptr && *functionType == *other.functionType;
    }

    std::size_t hash() const
    {
        std::size_t h = std::hash<const void*>{}(object);
        for (unsigned char byte : function) {
            h = h * 131U + byte;
        }
        return h;
    }

    template <class F>
    static CallbackKey of(const void* object, F function)
    {
        static_assert(sizeof(F) <= kFunctionBytes, "function pointer too large for a callback key");
        static_assert(std::is_trivially_copyable_v<F>);
        CallbackKey key;
        key.object = object;
        key.functionType = &typeid(F);
        std::memcpy(key.function.data(), &function, sizeof(F));
        return key;
    }

    // A key no other callback has: for lambdas, which cannot be compared.
    static CallbackKey unique()
    {
        static std::atomic<std::size_t> counter{0};
        return of(nullptr, counter.fetch_add(1) + 1);
    }
};

// One argument as the handler's parameter type takes it: as it is, or cast down to a derived class.
template <class Param, class Arg>
decltype(auto) adaptArgument(Arg&& arg)
{
    if constexpr (std::is_convertible_v<Arg&&, Param>) {
        return std::forward<Arg>(arg);
    } else {
        static_assert(std::is_reference_v<Param>, "only reference arguments can be cast down");
        return dynamic_cast<Param>(arg);
    }
}

template <class R, class... Params, class Fn, class... Args>
R callWith(Fn&& fn, Args&&... args)
{
    if constexpr (sizeof...(Params) == 0) {
        return static_cast<R>(fn());
    } else {
        static_assert(sizeof...(Params) == sizeof...(Args), "the handler takes none or all of the arguments");
        return static_cast<R>(fn(adaptArgument<Params>(std::forward<Args>(args))...));
    }
}

template <class... Params>
struct ParameterList {
};

template <class T>
struct IsFunction : std::false_type {
};
template <class Signature>
struct IsFunction<std::function<Signature>> : std::true_type {
};

// A lambda or function object that a callback can wrap (not a function pointer, not a callback).
template <class F, class Self, class... Args>
concept LambdaFor = std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
    !std::is_member_function_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Self>;

} // namespace detail

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {} // NOLINT(google-explicit-constructor): an empty callback

    // A member function of an object made by make(); the object is held weakly.
    template <class T, class C, class R2, class... Params>
    Callback(T* receiver, R2 (C::*function)(Params...)) // NOLINT(google-explicit-constructor)
        : Callback(receiver, function, detail::ParameterList<Params...>{})
    {
    }
    template <class T, class C, class R2, class... Params>
    Callback(T* receiver, R2 (C::*function)(Params...) const) // NOLINT(google-explicit-constructor)
        : Callback(receiver, function, detail::ParameterList<Params...>{})
    {
    }

    // A free or static function; it never lapses.
    template <class R2, class... Params>
    Callback(R2 (*function)(Params...)) // NOLINT(google-explicit-constructor)
        : key_(detail::CallbackKey::of(nullptr, function))
        , call_(share([function](Args... args) -> R {
            return detail::callWith<R, Params...>(function, std::forward<Args>(args)...);
        }))
    {
    }

    // A lambda: equal only to its own copies.
    template <detail::LambdaFor<Callback, Args...> F>
    Callback(F&& function) // NOLINT(google-explicit-constructor)
        : key_(detail::CallbackKey::unique())
        , call_(share(std::forward<F>(function)))
    {
    }

    // A lambda that lapses with an owner object.
    template <class T, detail::LambdaFor<Callback, Args...> F>
    Callback(T* owner, F&& function)
        : key_(detail::CallbackKey::unique())
        , life_(lifeOf(owner))
        , bound_(true)
        , call_(share(std::forward<F>(function)))
    {
    }

    // Calls the function unless its object is gone; the object is kept alive for the call.
    R operator()(Args... args) const
    {
        if (!call_) {
            return R();
        }
        if (bound_) {
            std::shared_ptr<const void> keep = hold_ ? hold_ : life_.lock();
            if (!keep) {
                return R();
            }
            return (*call_)(std::forward<Args>(args)...);
        }
        return (*call_)(std::forward<Args>(args)...);
    }

    bool empty() const { return !call_; }
    explicit operator bool() const { return alive(); }
    // False once the object of a member-function callback is gone.
    bool alive() const { return call_ && (!bound_ || hold_ || !life_.expired()); }

    // A copy that keeps the object alive until it is dropped: running timers, tweens and loads own
    // their receivers.
    Callback owning() const
    {
        Callback copy = *this;
        if (bound_ && !hold_) {
            copy.hold_ = life_.lock();
        }
        return copy;
    }
    // A copy that holds the object weakly again.
    Callback weak() const
    {
        Callback copy = *this;
        copy.hold_.reset();
        return copy;
    }

    bool operator==(const Callback& other) const { return key_ == other.key_; }
    bool operator==(std::nullptr_t) const { return empty(); }
    std::size_t hash() const { return key_.hash(); }

private:
    // Either kind of member function, with the parameters it takes.
    template <class T, class Member, class... Params>
    Callback(T* receiver, Member function, detail::ParameterList<Params...> /*parameters*/)
        : key_(detail::CallbackKey::of(static_cast<const void*>(receiver), function))
        , life_(lifeOf(receiver))
        , bound_(true)
        , call_(share([receiver, function](Args... args) -> R {
            return detail::callWith<R, Params...>(
                [&](auto&&... a) -> decltype(auto) { return (receiver->*function)(std::forward<decltype(a)>(a)...); },
                std::forward<Args>(args)...);
        }))
    {
    }

    template <class T>
    static std::weak_ptr<const void> lifeOf(T* receiver)
    {
        if (receiver == nullptr) {
            throw std::invalid_argument("a callback needs an object");
        }
        std::weak_ptr<const void> life;
        if constexpr (std::is_base_of_v<Object, T>) {
            life = static_cast<const Object*>(receiver)->weak_from_this();
        } else {
            life = receiver->weak_from_this();
        }
        if (life.expired()) {
            // The object is not owned yet: bind listeners in constructed(), not in a constructor.
            throw std::logic_error("a callback on an object that make() has not finished");
        }
        return life;
    }

    detail::CallbackKey key_;
    std::weak_ptr<const void> life_;
    std::shared_ptr<const void> hold_;
    bool bound_ = false;
    // Shared by the copies, which a dispatch makes of every listener it runs: a copy makes nothing.
    using Function = std::function<R(Args...)>;
    template <class F>
    static std::shared_ptr<const Function> share(F&& function)
    {
        if constexpr (detail::IsFunction<std::decay_t<F>>::value) {
            if (!function) {
                return nullptr; // an empty function makes an empty callback
            }
        }
        return std::make_shared<const Function>(std::forward<F>(function));
    }

    std::shared_ptr<const Function> call_;
};

} // namespace runtime::core

template <class Signature>
struct std::hash<runtime::core::Callback<Signature>> {
    std::size_t operator()(const runtime::core::Callback<Signature>& callback) const { return callback.hash(); }
};
