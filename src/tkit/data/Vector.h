#pragma once
// A list whose elements have one declared class, named by that class: the typed vector kind of
// serialized graphs.

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <string>

namespace tkit::data {

class Vector : public runtime::core::Object {
public:
    explicit Vector(std::string elementClass = "Object")
        : _elementClass(std::move(elementClass))
    {
    }

    // The dotted name of the element class, as in "Vector.<String>".
    const std::string& elementClass() const { return _elementClass; }
    std::string className() const { return "Vector.<" + _elementClass + ">"; }

    runtime::core::Array items;

private:
    std::string _elementClass;
};

} // namespace tkit::data
