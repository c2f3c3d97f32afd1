#include "common/effect/effects/FlashEffect.h"

#include "runtime/geom/ColorTransform.h"

namespace common::effect::effects {

namespace {

constexpr double kMsPerSecond = 1000;

// The target's colours moved towards `rgb` by `amount`; its opacity as it was.
runtime::geom::ColorTransform tinted(runtime::geom::ColorTransform transform, std::uint32_t rgb, double amount)
{
    constexpr int kRedShift = 16;
    constexpr int kGreenShift = 8;
    constexpr std::uint32_t kChannel = 0xFF;
    transform.redMultiplier = transform.greenMultiplier = transform.blueMultiplier = 1 - amount;
    transform.redOffset = amount * ((rgb >> kRedShift) & kChannel);
    transform.greenOffset = amount * ((rgb >> kGreenShift) & kChannel);
    transform.blueOffset = amount * (rgb & kChannel);
    return transform;
}

} // namespace

FlashEffect::FlashEffect(double timeMs, std::uint32_t tint, double strength)
    : time(timeMs / kMsPerSecond)
    , color(tint)
    , amount(strength)
{
}

void FlashEffect::doEffect()
{
    killTween(t);
    // Tinted at once, whatever is left of an earlier flash, then the strength falls to nothing.
    Ref<DisplayObject> flashed = target();
    flashed->setColorTransform(tinted(flashed->colorTransform(), color, amount));
    t = runtime::tween::Tween::to(
        flashed, time, {{"tintAmount", 0}}, runtime::tween::TweenOptions().onComplete({this, &FlashEffect::onFaded}));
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
