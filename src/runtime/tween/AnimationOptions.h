#pragma once
// The settings every animation has, set in a chain: a delay and three callbacks. Each kind of animation
// adds its own on top (TweenOptions, SequenceOptions).

#include "runtime/core/Callback.h"

namespace runtime::tween {

template <class Self>
class AnimationOptions {
public:
    using Action = core::Callback<void()>;

    Self& delay(double seconds)
    {
        delay_ = seconds;
        return self();
    }
    Self& onStart(Action action)
    {
        onStart_ = std::move(action);
        return self();
    }
    // Runs after every step, the last one included.
    Self& onUpdate(Action action)
    {
        onUpdate_ = std::move(action);
        return self();
    }
    Self& onComplete(Action action)
    {
        onComplete_ = std::move(action);
        return self();
    }

    double delay() const { return delay_; }
    const Action& onStart() const { return onStart_; }
    const Action& onUpdate() const { return onUpdate_; }
    const Action& onComplete() const { return onComplete_; }

private:
    Self& self() { return static_cast<Self&>(*this); }

    double delay_ = 0;
    Action onStart_;
    Action onUpdate_;
    Action onComplete_;
};

} // namespace runtime::tween
