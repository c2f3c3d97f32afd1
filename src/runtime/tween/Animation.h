#pragma once
// Something that plays on the frame pulse for a while: a tween, a delayed call or a sequence of them.
// A played animation belongs to the TweenEngine until it ends, and owns what it works on, its callbacks
// included, until then.

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/tween/AnimationOptions.h"

namespace runtime::tween {

class Animation : public core::Object {
public:
    using Action = core::Callback<void()>;

    // Seconds from the beginning to the end, delay included.
    virtual double totalDuration() const = 0;
    double delay() const { return delay_; }

    // Plays it on the frame pulse from now. Throws std::logic_error when it is already playing or
    // belongs to a sequence.
    void play();
    // Stops it where it is; its completion never runs.
    void kill();
    // Jumps to the end at once; its completion runs.
    void complete();
    // True until it has ended, by itself, by complete() or by kill().
    bool active() const { return !ended_; }

protected:
    friend class Sequence;
    friend class TweenEngine;

    // Throws std::invalid_argument for a negative or non-finite delay.
    template <class Options>
    explicit Animation(const AnimationOptions<Options>& options)
        : delay_(checkedSeconds(options.delay(), "a delay"))
        , onStart_(options.onStart().owning())
        , onUpdate_(options.onUpdate().owning())
        , onComplete_(options.onComplete().owning())
    {
    }

    static double checkedSeconds(double seconds, const char* what);

    // Moves it to `seconds` after its beginning; reaching the end completes it. Seeking only moves
    // forward in time.
    virtual void seek(double seconds) = 0;
    // Drops what it holds once it has ended; an override calls this one too.
    virtual void letGo();
    // Marks it as taken by the engine or a sequence; throws when it already is.
    void place();

    // The start callback, once; false when the callback ended the animation.
    bool announceStart();
    // The update callback; false when the callback ended the animation.
    bool announceUpdate();
    // Ends it as done: lets go, then runs the completion.
    void finish();
    const Action& completion() const { return onComplete_; }

    bool ended_ = false;

private:
    double delay_;
    Action onStart_;
    Action onUpdate_;
    Action onComplete_;
    bool placed_ = false;
    bool started_ = false;
};

} // namespace runtime::tween
