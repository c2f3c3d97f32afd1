/*
 * Keeps the life cycle that animations share: place() claims one, a derived seek() drives the
 * announce calls, and finish() or kill() ends it through letGo().
 */
#include "runtime/tween/Animation.h"

#include "runtime/core/Clock.h"
#include "runtime/tween/TweenEngine.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace runtime::tween {

double Animation::checkedSeconds(double seconds, const char* what)
{
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument(std::string(what) + " must be a finite number of seconds, 0 or more");
    }
    return seconds;
}

void Animation::place()
{
    if (placed_) {
        throw std::logic_error("an animation plays in one place only: on its own or in one sequence");
    }
    placed_ = true;
}

void Animation::play()
{
    // Claiming comes first, so a second play() throws before anything is scheduled.
    place();
    TweenEngine::instance().schedule(self<Animation>(), core::Clock::now());
}

void Animation::complete()
{
    if (ended_) {
        return;
    }
    // A callback run by seek() may drop the last outside reference; this one keeps the object
    // alive until the call returns.
    core::Ref<core::Object> keep = self();
    seek(totalDuration());
}

void Animation::kill()
{
    if (ended_) {
        return;
    }
    ended_ = true;
    letGo();
}

bool Animation::announceStart()
{
    if (!started_) {
        // Set before the call, so a callback that seeks again does not start it twice.
        started_ = true;
        onStart_();
    }
    return !ended_;
}

bool Animation::announceUpdate()
{
    onUpdate_();
    return !ended_;
}

void Animation::finish()
{
    // With ended_ set first, kill() or complete() from the completion does nothing. The callback
    // is moved out because letGo() clears the member.
    ended_ = true;
    Action done = std::move(onComplete_);
    letGo();
    done();
}

void Animation::letGo()
{
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
}

} // namespace runtime::tween
