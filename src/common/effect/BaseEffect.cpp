#include "common/effect/BaseEffect.h"

namespace common::effect {

void BaseEffect::startEffect(const Ref<DisplayObject>& target, const Complete& onComplete)
{
    target_ = target;
    holding_ = target;
    onComplete_ = onComplete.owning();
    effecting_ = true;
    doEffect();
}

void BaseEffect::stopEffect() { release(); }

void BaseEffect::effectComplete()
{
    // The callback is taken first, so that it may start this effect again.
    Complete callback = std::move(onComplete_);
    release();
    if (callback) {
        callback();
    }
}

void BaseEffect::killTween(Ref<runtime::tween::Tween>& tween)
{
    if (tween) {
        tween->kill();
        tween.reset();
    }
}

void BaseEffect::release()
{
    onComplete_ = {};
    holding_.reset();
    effecting_ = false;
}

} // namespace common::effect
