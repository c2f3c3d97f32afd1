#pragma once
// Reflective maps of an object's public fields with their type texts, and filling fields from data.

#include "runtime/core/Fields.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace tkit::utils {

class Mapper {
public:
    // Each public field of the object's class and its bases, mapped to its type text: a class as its
    // dotted package, "::" and its name ("runtime.display::Sprite"), a plain type by its plain name
    // ("int", "uint", "Number", "Boolean", "String", "Array"), "*" for a field of any value. An object
    // whose class lists no fields gives an empty map.
    static runtime::core::Value getVariablesMapObj(const runtime::core::Object& target);
    static runtime::core::Value getVariablesMapObj(const runtime::core::Ref<runtime::core::Object>& target);

    // Sets each property of `data` that is neither null nor undefined and that `target` has (a public
    // field, or a key of a plain object); the others are ignored.
    static void fillVariables(runtime::core::Object& target, const runtime::core::Value& data);
    static void fillVariables(const runtime::core::Value& target, const runtime::core::Value& data);

    // Copies the public fields of `dataTarget` that `target` also has: into a number field only a
    // number, and 0 only with `fillNumberZero`; into any other field anything but null.
    static void fillParaments(
        runtime::core::Object& target, const runtime::core::Object& dataTarget, bool fillNumberZero = false);

    // The type text of a declared field type (see getVariablesMapObj).
    static std::string typeText(const runtime::core::Field& field);

    // A property of a record: a key of a plain object, or a public field of a registered object;
    // undefined when there is none.
    static runtime::core::Value property(const runtime::core::Value& record, std::string_view name);
    // Sets a property the same way; false when the record has no such field or the value does not fit.
    static bool setProperty(
        const runtime::core::Value& record, std::string_view name, const runtime::core::Value& value);
    // The public field `name` of the object's class, or null.
    static const runtime::core::Field* field(const runtime::core::Object& target, std::string_view name);
};

} // namespace tkit::utils
