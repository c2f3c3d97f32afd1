/*
 * Each start replaces any tween still held with a new linear one, and onFaded settles the final
 * opacity and visibility before the completion callback runs.
 */
#include "common/effect/effects/AlphaEffect.h"

namespace common::effect::effects {

namespace {
constexpr double kMsPerSecond = 1000;
}

AlphaEffect::AlphaEffect(double timeMs, double toAlpha, bool showAndHide)
    : time(timeMs / kMsPerSecond)
    , alpha(toAlpha)
    , autoVisible(showAndHide)
{
}

void AlphaEffect::doEffect()
{
    killTween(tween_);
    Ref<DisplayObject> faded = target();
    // Shown before the tween starts, or a hidden object would fade in unseen.
    if (autoVisible && alpha > 0) {
        faded->setVisible(true);
    }
    tween_ = runtime::tween::Tween::to(faded, time, {{"alpha", alpha}},
        runtime::tween::TweenOptions().ease(runtime::tween::Ease::linear).onComplete({this, &AlphaEffect::onFaded}));
}

void AlphaEffect::onFaded()
{
    tween_.reset();
    if (Ref<DisplayObject> faded = target()) {
        // Tests the goal, not the tweened opacity, so rounding cannot miss the 0.
        if (autoVisible && alpha == 0) {
            faded->setVisible(false);
        }
        faded->setAlpha(alpha);
    }
    effectComplete();
}

void AlphaEffect::stopEffect()
{
    killTween(tween_);
    BaseEffect::stopEffect();
}

} // namespace common::effect::effects
