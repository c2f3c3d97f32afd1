#pragma once
// What a class of our own implements so that tweens can move its numeric properties by name.

#include "runtime/tween/Accessor.h"

#include <optional>
#include <string_view>

namespace runtime::tween {

class Tweenable {
public:
    virtual ~Tweenable() = default;
    // The property of that name, or nothing when the class has none.
    virtual std::optional<Accessor> tweenProperty(std::string_view name) const = 0;
};

} // namespace runtime::tween
