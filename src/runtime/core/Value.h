#pragma once
// The one dynamic value, for data that really is dynamic: JSON, the variable tree, saved forms, the
// serializer, a list's data. Arrays and objects are shared by reference, as in a script language: copying
// a Value copies the reference; deepCopy() makes a new tree.

#include "runtime/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace runtime::core {

class Value;

using Array = std::vector<Value>;

// A string-keyed map that keeps the order in which keys were first set.
class Dictionary {
public:
    using Item = std::pair<std::string, Value>;

    bool has(std::string_view key) const;
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    // The value under key, or undefined.
    const Value& get(std::string_view key) const;
    Value& operator[](std::string_view key);
    void set(std::string_view key, Value value);
    bool erase(std::string_view key);
    void clear();

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    std::vector<std::string> keys() const;

private:
    void reindex();

    std::vector<Item> items_;
    std::unordered_map<std::string, std::size_t> index_;
};

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

class Value {
public:
    enum class Type { Undefined, Null, Boolean, Number, String, List, Map, Reference };

    Value() = default;
    Value(Undefined) {} // NOLINT(google-explicit-constructor)
    Value(Null)
        : data_(Null{})
    {
    } // NOLINT(google-explicit-constructor)
    Value(std::nullptr_t)
        : data_(Null{})
    {
    } // NOLINT(google-explicit-constructor)
    Value(bool b)
        : data_(b)
    {
    } // NOLINT(google-explicit-constructor)
    Value(double n)
        : data_(n)
    {
    } // NOLINT(google-explicit-constructor)
    Value(int n)
        : data_(static_cast<double>(n))
    {
    } // NOLINT(google-explicit-constructor)
    Value(unsigned n)
        : data_(static_cast<double>(n))
    {
    } // NOLINT(google-explicit-constructor)
    Value(std::int64_t n)
        : data_(static_cast<double>(n))
    {
    } // NOLINT(google-explicit-constructor)
    Value(std::uint64_t n)
        : data_(static_cast<double>(n))
    {
    } // NOLINT(google-explicit-constructor)
    Value(std::string s)
        : data_(std::move(s))
    {
    } // NOLINT(google-explicit-constructor)
    Value(std::string_view s)
        : data_(std::string(s))
    {
    } // NOLINT(google-explicit-constructor)
    Value(const char* s)
        : data_(std::string(s))
    {
    } // NOLINT(google-explicit-constructor)
    Value(Array a)
        : data_(std::make_shared<Array>(std::move(a)))
    {
    } // NOLINT(google-explicit-constructor)
    Value(Dictionary d)
        : data_(std::make_shared<Dictionary>(std::move(d)))
    {
    } // NOLINT(google-explicit-constructor)
    Value(Ref<Array> a)
        : data_(std::move(a))
    {
    } // NOLINT(google-explicit-constructor)
    Value(Ref<Dictionary> d)
        : data_(std::move(d))
    {
    } // NOLINT(google-explicit-constructor)
    // An object of the program itself (a record in a list's data, a display object).
    Value(Ref<Object> o)
        : data_(std::move(o))
    {
    } // NOLINT(google-explicit-constructor)
    template <std::derived_from<Object> T>
    Value(Ref<T> o)
        : data_(Ref<Object>(std::move(o)))
    {
    } // NOLINT(google-explicit-constructor)

    static Value array() { return Value(Array{}); }
    static Value object() { return Value(Dictionary{}); }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    // Null or undefined.
    bool isNothing() const { return isUndefined() || isNull(); }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::List; }
    bool isObject() const { return type() == Type::Map; }
    bool isReference() const { return type() == Type::Reference; }

    // Exact reads: they throw std::bad_variant_access when the value is of another type.
    bool asBoolean() const { return std::get<bool>(data_); }
    double asNumber() const { return std::get<double>(data_); }
    const std::string& asString() const { return std::get<std::string>(data_); }
    Array& asArray() const { return *std::get<Ref<Array>>(data_); }
    Dictionary& asObject() const { return *std::get<Ref<Dictionary>>(data_); }
    const Ref<Array>& arrayRef() const { return std::get<Ref<Array>>(data_); }
    const Ref<Dictionary>& objectRef() const { return std::get<Ref<Dictionary>>(data_); }
    const Ref<Object>& asReference() const { return std::get<Ref<Object>>(data_); }
    template <class T>
    Ref<T> as() const
    {
        return isReference() ? std::dynamic_pointer_cast<T>(asReference()) : nullptr;
    }

    // Loose reads, by the rules of the one conversion file (Convert.h).
    bool toBoolean() const;
    double toNumber() const;
    std::int32_t toInt() const;
    std::uint32_t toUint() const;
    std::string toString() const;

    // Member access on objects; undefined for any other type or a missing key.
    const Value& operator[](std::string_view key) const;
    // Creates the key on an object; throws on any other type.
    Value& operator[](std::string_view key);
    const Value& operator[](std::size_t index) const;
    bool has(std::string_view key) const;
    std::size_t size() const;

    // Strict equality: same type and value; arrays, objects and references by identity.
    bool operator==(const Value& other) const;
    // Deep copy of arrays and objects; references stay shared.
    Value deepCopy() const;

private:
    std::variant<Undefined, Null, bool, double, std::string, Ref<Array>, Ref<Dictionary>, Ref<Object>> data_;
};

} // namespace runtime::core
