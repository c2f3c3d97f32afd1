#include "common/effect/effects/FlashEffect.h"

namespace common::effect::effects {

namespace {
constexpr double kMsPerSecond = 1000;
}

FlashEffect::FlashEffect(double timeMs, std::uint32_t tint, double strength)
    : time(timeMs / kMsPerSecond)
    , color(tint)
    , amount(strength)
{
}

void FlashEffect::doEffect()
{
    killTween(t);
    // Tinted at once, then back to the colours it had.
    t = runtime::tween::Tween::from(target(), time, {{"tint", static_cast<double>(color)}, {"tintAmount", amount}},
        runtime::tween::TweenOptions().onComplete({this, &FlashEffect::onFaded}));
}

void FlashEffect::onFaded()
{
    t.reset();
    effectComplete();
}

void FlashEffect::stopEffect()
{
    if (!effecting() || !t) {
        return;
    }
    t->complete();
}

} // namespace common::effect::effects
