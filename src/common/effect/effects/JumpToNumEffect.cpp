/*
 * Counts the number shown in a text field towards `end` by tweening the effect's own `start`
 * member. tweenProperty gives the tween access to that member, each update writes it to the field
 * through show(), and onCounted reports the end to the base class.
 */
#include "common/effect/effects/JumpToNumEffect.h"

#include "runtime/core/Convert.h"

#include <cmath>
#include <stdexcept>

namespace common::effect::effects {

namespace {

constexpr double kMsPerSecond = 1000;

JumpToNumEffect& asEffect(runtime::core::Object& object) { return dynamic_cast<JumpToNumEffect&>(object); }

const JumpToNumEffect& asEffect(const runtime::core::Object& object)
{
    return dynamic_cast<const JumpToNumEffect&>(object);
}

} // namespace

JumpToNumEffect::JumpToNumEffect(double timeMs, double to, int decimals)
    : time(timeMs)
    , end(to)
    , fix(decimals)
{
}

std::optional<runtime::tween::Accessor> JumpToNumEffect::tweenProperty(std::string_view name) const
{
    // The name has to match the key handed to the tween in doEffect.
    if (name != "start") {
        return std::nullopt;
    }
    return runtime::tween::Accessor{[](const runtime::core::Object& effect) { return asEffect(effect).start; },
        [](runtime::core::Object& effect, double value) { asEffect(effect).start = value; }};
}

void JumpToNumEffect::doEffect()
{
    text = runtime::core::cast<runtime::text::TextField>(target());
    if (!text) {
        // startEffect has already marked the effect as running and taken the callback, so both are
        // released before the throw.
        BaseEffect::stopEffect();
        throw std::invalid_argument(kNotTextField);
    }
    killTween(t);
    // An empty text, or one that is no number, counts from 0.
    const double shown = runtime::core::convert::toNumber(text->text());
    start = std::isfinite(shown) ? shown : 0;
    // `time` stays in milliseconds and is converted here: 1500 becomes 1.5 seconds.
    t = runtime::tween::Tween::to(self(), time / kMsPerSecond, {{"start", end}},
        runtime::tween::TweenOptions()
            .onUpdate({this, &JumpToNumEffect::show})
            .onComplete({this, &JumpToNumEffect::onCounted}));
}

void JumpToNumEffect::show()
{
    if (text) {
        // With fix 2, a start of 12.5 is shown as 12.50.
        text->setText(runtime::core::convert::toFixed(start, fix));
    }
}

void JumpToNumEffect::onCounted()
{
    t.reset();
    effectComplete();
}

void JumpToNumEffect::stopEffect()
{
    killTween(t);
    BaseEffect::stopEffect();
}

} // namespace common::effect::effects
