#pragma once
// The base of the display effects: started on one display object with an optional completion callback,
// running until it ends by itself or is stopped.

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Tween.h"

namespace common::effect {

using runtime::core::Ref;
using runtime::display::DisplayObject;

class BaseEffect : public runtime::core::Object {
public:
    using Complete = runtime::core::Callback<void()>;

    // Keeps the target and the callback, marks the effect running and runs its own start step. While it
    // runs the effect owns both, as pending work does.
    void startEffect(const Ref<DisplayObject>& target, const Complete& onComplete = {});
    // Ends the effect without calling the callback; each effect ends its own work as well.
    virtual void stopEffect();
    bool effecting() const { return effecting_; }

protected:
    // The effect's own start step, run by startEffect.
    virtual void doEffect() {}
    // Called by an effect that ends by itself: not running any more, then the callback once.
    void effectComplete();
    // The target of the last start; once the effect has ended it is kept only while someone else keeps it.
    Ref<DisplayObject> target() const { return target_.lock(); }
    // Kills a running tween of the effect, whose completion then never runs, and forgets it.
    static void killTween(Ref<runtime::tween::Tween>& tween);

private:
    void release();

    runtime::core::WeakRef<DisplayObject> target_;
    Ref<DisplayObject> holding_;
    Complete onComplete_;
    bool effecting_ = false;
};

} // namespace common::effect
