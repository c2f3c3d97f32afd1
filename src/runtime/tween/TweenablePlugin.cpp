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
    std::erase_if(props, [&](const Prop& prop) {
        std::optional<Accessor> accessor = tweenable->tweenProperty(prop.name);
        if (!accessor || !*accessor) {
            return false;
        }
        tracks.push_back(std::make_unique<NumberTrack>(target, prop.name, *accessor, prop.value));
        return true;
    });
}

} // namespace runtime::tween
