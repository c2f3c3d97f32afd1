/*
 * Type-erased access to fields rests on two templates in detail: toValue() turns a field into a
 * Value and fromValue() does the reverse, each choosing its branch from the field's declared type
 * at compile time. fieldsOf<T>() wraps them in lambdas that cast a plain Object to T and reach the
 * member through its pointer. The cast is unchecked, so a Field may be used only with objects that
 * really are of the class it was built for. A type that no branch covers, such as an enum, reads
 * as a default Value and refuses writes.
 */
#pragma once
// The public fields of a class, read and written by name as Values: what skin binding and saved records
// walk. A class lists its fields in one line (BOOST_DESCRIBE_CLASS inside it, or BOOST_DESCRIBE_STRUCT
// after it); fieldsOf<T>() turns that list, base classes' fields first, into this runtime form.

#include "runtime/core/Convert.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace runtime::core {

struct Field {
    std::string name;
    // The declared type, and for a Ref<U> field the class U (void otherwise).
    std::type_index type = typeid(void);
    std::type_index objectType = typeid(void);
    std::function<Value(const Object&)> get;
    // False when the value does not fit the field's type; the field then keeps its value.
    std::function<bool(Object&, const Value&)> set;
    // For a Ref<U> field: whether an object is a U.
    std::function<bool(const Object&)> accepts;

    // True for a shared_ptr field of any class, even one outside Object. For such a class accepts
    // is left empty, so test it before calling it.
    bool isReference() const { return objectType != std::type_index(typeid(void)); }
};

using FieldList = std::vector<Field>;

namespace detail {

template <class T>
struct IsRef : std::false_type {
};
// Ref<U> is an alias of std::shared_ptr<U>, so this specialization matches Ref fields.
template <class U>
struct IsRef<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};
template <class T>
struct IsVector : std::false_type {
};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {
    using Element = U;
};

template <class T>
Value toValue(const T& field)
{
    if constexpr (std::is_same_v<T, Value>) {
        return field;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Value(field);
    } else if constexpr (IsRef<T>::value) {
        if constexpr (std::is_base_of_v<Object, typename IsRef<T>::Element>) {
            // A null pointer becomes a null Value, so a cleared reference still reads as something
            // different from an unsupported type.
            return field ? Value(Ref<Object>(field)) : Value(nullptr);
        } else {
            return Value();
        }
    } else if constexpr (IsVector<T>::value) {
        Array items;
        items.reserve(field.size());
        for (const auto& item : field) {
            // Recursion converts each item by its own type, so vectors of vectors and of
            // references work too.
            items.push_back(toValue(item));
        }
        return Value(std::move(items));
    } else {
        return Value();
    }
}

// Converts first and assigns last: when the result is false, field still holds its old value.
template <class T>
bool fromValue(T& field, const Value& value)
{
    if constexpr (std::is_same_v<T, Value>) {
        field = value;
        // bool must be tested before the integers, because it also counts as an unsigned integral
        // type and would then be converted through a number.
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        field = value.toBoolean();
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        // The number is brought to 32 bits first and then cut to the field's width: 300 written to
        // an 8-bit signed field is stored as 44.
        field = static_cast<T>(convert::toInt32(value.toNumber()));
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        field = static_cast<T>(convert::toUint32(value.toNumber()));
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        field = static_cast<T>(value.toNumber());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Nothing clears the text instead of storing a word for it.
        field = value.isNothing() ? std::string() : value.toString();
        return true;
    } else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::Element;
        if constexpr (std::is_base_of_v<Object, U>) {
            // Nothing clears the reference and counts as success; an object of another class is
            // refused below.
            if (value.isNothing()) {
                field.reset();
                return true;
            }
            auto object = value.as<U>();
            if (!object) {
                return false;
            }
            field = std::move(object);
            return true;
        } else {
            return false;
        }
    } else if constexpr (IsVector<T>::value) {
        if (!value.isArray()) {
            return false;
        }
        // The items are gathered aside so that a failure halfway leaves the field alone: if the
        // third of three objects is not of the element class, the two already converted are
        // dropped and the old vector stays.
        T items;
        for (const Value& item : value.asArray()) {
            typename IsVector<T>::Element element{};
            if (!fromValue(element, item)) {
                return false;
            }
            items.push_back(std::move(element));
        }
        field = std::move(items);
        return true;
    } else {
        return false;
    }
}

} // namespace detail

template <class T>
FieldList fieldsOf()
{
    FieldList fields;
    // A class without a description gives an empty list, not an error.
    if constexpr (boost::describe::has_describe_members<T>::value) {
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Type = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
            Field field;
            field.name = member.name;
            field.type = typeid(Type);
            field.get = [](const Object& object) {
                // The lambda captures nothing: the member pointer is a static constant of the
                // descriptor's type, so decltype(member) is enough and the Field may outlive this
                // loop.
                return detail::toValue(static_cast<const T&>(object).*decltype(member)::pointer);
            };
            field.set = [](Object& object, const Value& value) {
                return detail::fromValue(static_cast<T&>(object).*decltype(member)::pointer, value);
            };
            if constexpr (detail::IsRef<Type>::value) {
                using U = typename detail::IsRef<Type>::Element;
                field.objectType = typeid(U);
                // dynamic_cast needs a polymorphic class; for others accepts stays empty.
                if constexpr (std::is_base_of_v<Object, U> && std::is_polymorphic_v<U>) {
                    field.accepts = [](const Object& object) { return dynamic_cast<const U*>(&object) != nullptr; };
                }
            }
            fields.push_back(std::move(field));
        });
    }
    return fields;
}

} // namespace runtime::core
