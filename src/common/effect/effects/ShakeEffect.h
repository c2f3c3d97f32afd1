#pragma once
// A damped shake of a display object's position, one step every 30 ms, each step the other way round and
// smaller by the damping factor, until the offsets are too small to see.

#include "common/effect/BaseEffect.h"
#include "runtime/core/Timer.h"

namespace common::effect::effects {

class ShakeEffect : public BaseEffect {
public:
    static constexpr double kStepMs = 30;
    // An axis whose offset is smaller than this, in pixels, is still.
    static constexpr double kStopThreshold = 0.5;

    explicit ShakeEffect(double xOffset = 10, double yOffset = 0, double damp = 0.8);

    // Ends the shake with the target back where the last offsets found it; the callback is not called.
    void stopEffect() override;

    double xd;
    double yd;
    double damping;

protected:
    void doEffect() override;

private:
    void onTick();
    void undoOffsets(DisplayObject& target) const;

    Ref<runtime::core::Timer> timer_;
    double lastX_ = 0;
    double lastY_ = 0;
    int steps_ = 0;
    double factor_ = 0;
};

} // namespace common::effect::effects
