/*
 * Moves one target's tracks from their start to their end as seek is called with the time. The
 * factories that take a target go through make, which resolves the props into tracks and enlists
 * the tween with the engine. The tween begins once, in beginNow or in the first seek at or past
 * the delay, and there captures its starts and takes shared keys from the target's other running
 * tweens. A delayed call is the same class without target or tracks, and it is not enlisted.
 */
#include "runtime/tween/Tween.h"

#include "runtime/tween/Plugins.h"
#include "runtime/tween/TweenEngine.h"

#include <algorithm>
#include <stdexcept>

namespace runtime::tween {

// key_ is read from target_ because the parameter has been moved from by then; this relies on
// target_ being declared before key_.
Tween::Tween(core::Ref<core::Object> target, double seconds, const Options& options)
    : Animation(options)
    , target_(std::move(target))
    , key_(target_.get())
    , duration_(checkedSeconds(seconds, "a tween's time"))
    , ease_(options.ease())
    , overwrite_(options.overwrite())
{
}

// The engine's index holds plain pointers, so a tween has to leave it before its memory goes.
// After letGo there is nothing left to remove and the call does nothing.
Tween::~Tween() { TweenEngine::instance().dismiss(this); }

core::Ref<Tween> Tween::make(
    core::Ref<core::Object> target, double seconds, Props props, const Options& options, bool reversed)
{
    if (!target) {
        throw std::invalid_argument("a tween needs a target");
    }
    auto tween = core::make<Tween>(std::move(target), seconds, options);
    tween->tracks_ = Plugins::resolve(*tween->target_, std::move(props));
    if (reversed) {
        tween->reversed_ = true;
        // A reversed tween fixes both ends here and shows the given values at once, even if it is
        // played later or has a delay. begin must not capture again, or it would take these given
        // values for the target's own state.
        for (const auto& track : tween->tracks_) {
            track->reverse();
            track->render(0);
        }
    }
    TweenEngine::instance().enlist(tween.get());
    return tween;
}

core::Ref<Tween> Tween::create(core::Ref<core::Object> target, double seconds, Props props, Options options)
{
    return make(std::move(target), seconds, std::move(props), options, false);
}

core::Ref<Tween> Tween::createFrom(core::Ref<core::Object> target, double seconds, Props props, Options options)
{
    return make(std::move(target), seconds, std::move(props), options, true);
}

core::Ref<Tween> Tween::to(core::Ref<core::Object> target, double seconds, Props props, Options options)
{
    auto tween = create(std::move(target), seconds, std::move(props), std::move(options));
    tween->play();
    tween->beginNow();
    return tween;
}

core::Ref<Tween> Tween::from(core::Ref<core::Object> target, double seconds, Props props, Options options)
{
    auto tween = createFrom(std::move(target), seconds, std::move(props), std::move(options));
    tween->play();
    tween->beginNow();
    return tween;
}

core::Ref<Tween> Tween::createCall(double seconds, Action callback)
{
    // With a time of 0, seek reaches progress 1 as soon as the delay has passed, so the completion
    // callback serves as the delayed call. make is bypassed because it refuses a missing target.
    return core::make<Tween>(nullptr, 0, Options().delay(seconds).onComplete(std::move(callback)));
}

core::Ref<Tween> Tween::delayedCall(double seconds, Action callback)
{
    auto call = createCall(seconds, std::move(callback));
    call->play();
    return call;
}

void Tween::killTweensOf(const core::Object* target, bool complete)
{
    if (target == nullptr) {
        return;
    }
    // The list is a copy of owning references, so tweens may leave the engine's index while the
    // loop runs.
    for (const auto& tween : TweenEngine::instance().tweensOf(target)) {
        if (complete) {
            tween->complete();
        } else {
            tween->kill();
        }
    }
}

void Tween::killDelayedCallsTo(const Action& callback)
{
    for (const auto& animation : TweenEngine::instance().playing()) {
        auto call = core::cast<Tween>(animation);
        // A null key_ marks a delayed call. target() would not do, since it is also null for an
        // ordinary tween that has let go.
        if (call && call->key_ == nullptr && call->completion() == callback) {
            call->kill();
        }
    }
}

std::vector<core::Ref<Tween>> Tween::tweensOf(const core::Object* target)
{
    return TweenEngine::instance().tweensOf(target);
}

void Tween::beginNow()
{
    if (delay() == 0 && !begun_) {
        begin();
    }
}

void Tween::begin()
{
    begun_ = true;
    if (!reversed_) {
        for (const auto& track : tracks_) {
            track->captureStart();
        }
    }
    if (!overwrite_ || key_ == nullptr || tracks_.empty()) {
        return;
    }
    // Only tweens that have begun yield. One still waiting keeps its tracks and does its own
    // take-over when it begins.
    for (const auto& other : TweenEngine::instance().tweensOf(key_)) {
        if (other.get() != this && other->begun_ && other->active()) {
            other->yield(*this);
        }
    }
}

void Tween::yield(const Tween& later)
{
    // A tween of "x" and "alpha" that meets a later one of "alpha" goes on with "x" alone.
    std::erase_if(tracks_, [&](const auto& mine) {
        return std::any_of(later.tracks_.begin(), later.tracks_.end(),
            [&](const auto& theirs) { return theirs->key() == mine->key(); });
    });
    if (tracks_.empty()) {
        kill();
    }
}

void Tween::seek(double seconds)
{
    if (ended_ || seconds < delay()) {
        return;
    }
    // Callbacks run below may drop the last outside reference; this one keeps the tween alive
    // until seek returns.
    core::Ref<Tween> keep = self<Tween>();
    if (!begun_) {
        begin();
    }
    if (!announceStart()) {
        return;
    }
    // The delay counts as part of the time: with a delay of 1 and a duration of 2, second 2 is
    // progress 0.5. A duration of 0 goes straight to 1 instead of dividing by zero.
    double progress = duration_ > 0 ? std::clamp((seconds - delay()) / duration_, 0.0, 1.0) : 1.0;
    // The easing is not asked at the end, so the last render lands exactly on the end values
    // whatever the function returns for 1.
    double eased = progress >= 1 ? 1.0 : ease_(progress);
    for (const auto& track : tracks_) {
        track->render(eased);
    }
    if (announceUpdate() && progress >= 1) {
        finish();
    }
}

void Tween::letGo()
{
    // Tracks can refer to the target without owning it, as the tint track does, so they are
    // cleared before the reference to the target is given up.
    TweenEngine::instance().dismiss(this);
    tracks_.clear();
    target_.reset();
    Animation::letGo();
}

} // namespace runtime::tween
