/*
 * Keeps two separate records: the playing animations with their start times, which step moves by
 * the host's clock, and an index from target to its tweens. A tween enters the index when it is
 * made and the playing list when it is scheduled, so the index also finds tweens that are not
 * playing.
 */
#include "runtime/tween/TweenEngine.h"

#include "runtime/tween/Animation.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace runtime::tween {

namespace {
constexpr double kMillisecondsPerSecond = 1000;
}

TweenEngine& TweenEngine::instance()
{
    // Never destroyed: tweens still held elsewhere at exit ask it to forget them as they go.
    static TweenEngine& engine = *new TweenEngine;
    return engine;
}

void TweenEngine::schedule(core::Ref<Animation> animation, std::int64_t startMs)
{
    playing_.push_back({std::move(animation), startMs});
}

void TweenEngine::step(std::int64_t nowMs)
{
    // Callbacks may schedule animations and so reallocate playing_; the loop runs over a copy,
    // which also keeps its animations alive.
    std::vector<Playing> now = playing_;
    for (const Playing& entry : now) {
        // A callback of an earlier entry may have ended this one since the copy was made.
        if (!entry.animation->active()) {
            continue;
        }
        // Started at 500 and stepped at 2000, an animation is sought to 1.5 seconds. The time is
        // absolute, so a skipped frame causes no drift.
        double seconds = static_cast<double>(nowMs - entry.startMs) / kMillisecondsPerSecond;
        if (!onError_) {
            entry.animation->seek(seconds);
            continue;
        }
        try {
            entry.animation->seek(seconds);
        } catch (...) {
            onError_(std::current_exception());
        }
    }
    std::erase_if(playing_, [](const Playing& entry) { return !entry.animation->active(); });
}

std::vector<core::Ref<Animation>> TweenEngine::playing() const
{
    std::vector<core::Ref<Animation>> list;
    list.reserve(playing_.size());
    for (const Playing& entry : playing_) {
        if (entry.animation->active()) {
            list.push_back(entry.animation);
        }
    }
    return list;
}

// The index does not own its tweens; letGo and the destructor take them out through dismiss.
void TweenEngine::enlist(Tween* tween) { byTarget_[tween->key_].push_back(tween); }

void TweenEngine::dismiss(Tween* tween)
{
    auto it = byTarget_.find(tween->key_);
    if (it == byTarget_.end()) {
        return;
    }
    std::erase(it->second, tween);
    // Dropping empty lists keeps the index from growing with targets that have no tweens left.
    if (it->second.empty()) {
        byTarget_.erase(it);
    }
}

std::vector<core::Ref<Tween>> TweenEngine::tweensOf(const core::Object* target) const
{
    std::vector<core::Ref<Tween>> list;
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) {
        return list;
    }
    for (Tween* tween : it->second) {
        // Owning references let the caller end tweens while it walks the list.
        list.push_back(tween->self<Tween>());
    }
    return list;
}

} // namespace runtime::tween
