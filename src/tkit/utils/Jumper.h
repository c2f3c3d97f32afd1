#pragma once
// A gate that opens on the first call and then on every (N+1)-th, or, below 1, with that probability.

#include "runtime/core/Object.h"

namespace tkit::utils {

class Jumper : public runtime::core::Object {
public:
    explicit Jumper(double gate);

    // True when the gate opens on this call.
    bool jump();

    double value;
    // Calls counted since the gate last opened; unused in random mode.
    double curValue = 0;

private:
    bool _random;
};

} // namespace tkit::utils
