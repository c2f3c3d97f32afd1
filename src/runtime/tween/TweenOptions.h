#pragma once
// The settings of a tween besides its target, time and values, set in a chain:
//     TweenOptions().ease(Ease::linear).onComplete({this, &Panel::shown})

#include "runtime/tween/AnimationOptions.h"
#include "runtime/tween/Ease.h"

namespace runtime::tween {

class TweenOptions : public AnimationOptions<TweenOptions> {
public:
    TweenOptions& ease(Easing easing)
    {
        ease_ = easing == nullptr ? Ease::standard : easing;
        return *this;
    }
    // Whether the tween takes over the properties it shares with the target's other tweens (it does).
    TweenOptions& overwrite(bool takeOver)
    {
        overwrite_ = takeOver;
        return *this;
    }

    Easing ease() const { return ease_; }
    bool overwrite() const { return overwrite_; }

private:
    Easing ease_ = Ease::standard;
    bool overwrite_ = true;
};

} // namespace runtime::tween
