#pragma once
// One named value a tween moves a property to (or from): {"x", 100}, {"alpha", 0}, {"tint", 0xFF0000}.

#include <string>
#include <vector>

namespace runtime::tween {

struct Prop {
    std::string name;
    double value;
};

using Props = std::vector<Prop>;

} // namespace runtime::tween
