#pragma once
// A linear fade of a display object's opacity, which can also show it at the start of a fade in and hide
// it at the end of a fade out.

#include "common/effect/BaseEffect.h"
#include "runtime/tween/Tween.h"

namespace common::effect::effects {

class AlphaEffect : public BaseEffect {
public:
    // `time` in milliseconds.
    explicit AlphaEffect(double timeMs = 900, double toAlpha = 0, bool showAndHide = true);

    // Stops the fade where it is; the callback is not called.
    void stopEffect() override;

    // Seconds.
    double time;
    double alpha;
    bool autoVisible;

protected:
    void doEffect() override;

private:
    void onFaded();

    Ref<runtime::tween::Tween> tween_;
};

} // namespace common::effect::effects
