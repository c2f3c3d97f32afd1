/*
 * Lets a target that implements Tweenable supply its own accessors: the lookup given to
 * takeNumbers asks the object itself, and other targets leave the props untouched.
 */
#include "runtime/tween/TweenablePlugin.h"

#include "runtime/core/Object.h"
#include "runtime/tween/NumberTrack.h"
#include "runtime/tween/Tweenable.h"

namespace runtime::tween {

void TweenablePlugin::build(core::Object& target, Props& props, Tracks& tracks) const
{
    const auto* tweenable = dynamic_cast<const Tweenable*>(&target);
    if (tweenable == nullptr) {
        return;
    }
    takeNumbers(target, props, tracks, [&](std::string_view name) { return tweenable->tweenProperty(name); });
}

} // namespace runtime::tween
