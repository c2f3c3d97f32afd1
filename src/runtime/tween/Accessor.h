#pragma once
// A numeric property of one class, read and written through two plain functions; a tween looks its
// properties up by name once and then steps through these.

namespace runtime::core {
class Object;
}

namespace runtime::tween {

struct Accessor {
    double (*get)(const core::Object& target) = nullptr;
    void (*set)(core::Object& target, double value) = nullptr;

    explicit operator bool() const { return get != nullptr && set != nullptr; }
};

} // namespace runtime::tween
