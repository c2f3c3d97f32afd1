#pragma once
// A tween: numeric properties of one target moved from where they are to given values (or from given
// values to where they are) over a time in seconds, with an easing and callbacks. Properties are named
// ({"x", 100}, {"alpha", 0}, {"tint", 0xFF0000}) and looked up once, when the tween is made.
//
//     Tween::to(panel, 0.3, {{"alpha", 1}}, TweenOptions().ease(Ease::linear).onComplete({this, &Panel::shown}));
//
// A tween begins when it is played, or after its delay on the frame pulse: it then takes its start values
// and takes over, from the target's other running tweens, the properties it shares with them (a tween left
// with none is killed). Its callbacks run only on the frame pulse. While it plays it owns its target and
// its callbacks.

#include "runtime/tween/Animation.h"
#include "runtime/tween/Plugin.h"
#include "runtime/tween/Prop.h"
#include "runtime/tween/TweenOptions.h"

#include <vector>

namespace runtime::tween {

class Tween : public Animation {
public:
    using Options = TweenOptions;

    // Plays a tween to the values. Throws std::invalid_argument for a missing target, a negative time or a
    // property the target does not have.
    static core::Ref<Tween> to(core::Ref<core::Object> target, double seconds, Props props, Options options = {});
    // Sets the target to the values at once and plays a tween back to where it was.
    static core::Ref<Tween> from(core::Ref<core::Object> target, double seconds, Props props, Options options = {});
    // The same tweens, not yet played: for a sequence, or for play() later.
    static core::Ref<Tween> create(core::Ref<core::Object> target, double seconds, Props props, Options options = {});
    static core::Ref<Tween> createFrom(
        core::Ref<core::Object> target, double seconds, Props props, Options options = {});
    // Calls `callback` once, `seconds` from now, on the frame pulse.
    static core::Ref<Tween> delayedCall(double seconds, Action callback);
    static core::Ref<Tween> createCall(double seconds, Action callback);

    // Ends every live tween of the target (playing, waiting or in a sequence): killed, or completed.
    static void killTweensOf(const core::Object* target, bool complete = false);
    static void killDelayedCallsTo(const Action& callback);
    static std::vector<core::Ref<Tween>> tweensOf(const core::Object* target);

    Tween(core::Ref<core::Object> target, double seconds, const Options& options);
    ~Tween() override;

    double duration() const { return duration_; }
    double totalDuration() const override { return delay() + duration_; }
    // The target while the tween is live; nothing once it has ended.
    core::Object* target() const { return target_.get(); }

protected:
    void seek(double seconds) override;
    void letGo() override;

private:
    friend class TweenEngine;

    static core::Ref<Tween> make(
        core::Ref<core::Object> target, double seconds, Props props, const Options& options, bool reversed);
    // A tween played without a delay begins at once: its start is the target as it is now.
    void beginNow();
    void begin();
    // Gives up the properties that a later tween of the same target has taken over.
    void yield(const Tween& later);

    core::Ref<core::Object> target_;
    const core::Object* key_; // the target's identity, kept after the tween has let go of it
    double duration_;
    Easing ease_;
    bool overwrite_;
    Tracks tracks_;
    bool reversed_ = false;
    bool begun_ = false;
};

} // namespace runtime::tween
