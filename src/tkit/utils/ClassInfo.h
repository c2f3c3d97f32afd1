#pragma once
// A class found by its qualified name or from one of its objects: its name, its type and how to make one
// with no arguments.

#include "runtime/core/Object.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace tkit::utils {

class ClassInfo {
public:
    using Factory = std::function<runtime::core::Ref<runtime::core::Object>()>;

    ClassInfo() = default;
    ClassInfo(std::string name, const std::type_info* type, Factory factory)
        : _name(std::move(name))
        , _type(type)
        , _factory(std::move(factory))
    {
    }

    // The dotted qualified name.
    const std::string& name() const { return _name; }
    // The type, or null for a class known only by name.
    const std::type_info* type() const { return _type; }
    bool canCreate() const { return static_cast<bool>(_factory); }
    // A new object built with no arguments; throws ClassNotFoundError for a class that cannot be made.
    runtime::core::Ref<runtime::core::Object> newInstance() const;

    bool operator==(const ClassInfo& other) const;

private:
    std::string _name;
    const std::type_info* _type = nullptr;
    Factory _factory;
};

} // namespace tkit::utils
