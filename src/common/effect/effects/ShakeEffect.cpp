#include "common/effect/effects/ShakeEffect.h"

#include "runtime/core/TimerEvent.h"

#include <cmath>

namespace common::effect::effects {

using runtime::core::TimerEvent;

ShakeEffect::ShakeEffect(double xOffset, double yOffset, double damp)
    : xd(xOffset)
    , yd(yOffset)
    , damping(damp)
{
}

void ShakeEffect::doEffect()
{
    // A restart begins from wherever the target is now: the offset of that moment stays.
    lastX_ = 0;
    lastY_ = 0;
    steps_ = 0;
    factor_ = damping;
    if (!timer_) {
        timer_ = runtime::core::make<runtime::core::Timer>(kStepMs);
        timer_->addEventListener(TimerEvent::TIMER, {this, &ShakeEffect::onTick});
    }
    timer_->reset();
    timer_->start();
}

void ShakeEffect::onTick()
{
    Ref<DisplayObject> shaken = target();
    if (!shaken) {
        timer_->stop();
        BaseEffect::stopEffect();
        return;
    }
    // The offsets added are taken off again, so that someone else's move during the shake stays.
    undoOffsets(*shaken);
    if (steps_ > 0 && std::abs(lastX_) < kStopThreshold && std::abs(lastY_) < kStopThreshold) {
        timer_->stop();
        lastX_ = 0;
        lastY_ = 0;
        effectComplete();
        return;
    }
    const double sign = steps_ % 2 == 0 ? 1 : -1;
    lastX_ = sign * xd * factor_;
    lastY_ = sign * yd * factor_;
    shaken->setX(shaken->x() + lastX_);
    shaken->setY(shaken->y() + lastY_);
    factor_ *= damping;
    ++steps_;
}

void ShakeEffect::undoOffsets(DisplayObject& target) const
{
    target.setX(target.x() - lastX_);
    target.setY(target.y() - lastY_);
}

void ShakeEffect::stopEffect()
{
    if (!effecting()) {
        return;
    }
    timer_->stop();
    if (Ref<DisplayObject> shaken = target()) {
        undoOffsets(*shaken);
    }
    lastX_ = 0;
    lastY_ = 0;
    BaseEffect::stopEffect();
}

} // namespace common::effect::effects
