#pragma once
// One property of a tween's target on its way from a start to an end state.

#include <string_view>

namespace runtime::tween {

class Track {
public:
    virtual ~Track() = default;

    // The property it drives; a later tween of the same target that drives the same key takes it over.
    virtual std::string_view key() const = 0;
    // A tween to the given values: the state of the target when the tween begins is the start.
    virtual void captureStart() = 0;
    // A tween from the given values: they become the start, the target's present state the end.
    virtual void reverse() = 0;
    // Writes the state at `progress` of the way, 0 the start and 1 the end (easing may overshoot).
    virtual void render(double progress) = 0;
};

} // namespace runtime::tween
