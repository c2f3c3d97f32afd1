#pragma once
// The animations that play on the frame pulse. The host steps it once a frame with the clock; it owns
// every playing animation and knows the tweens of every target, for take-overs and killTweensOf.

#include "runtime/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

namespace runtime::core {
class Object;
}

namespace runtime::tween {

class Animation;
class Tween;

class TweenEngine {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    static TweenEngine& instance();

    // Moves every playing animation to `nowMs`. Animations played during the step first move in the next
    // one. An exception from a callback goes to the error handler and the other animations still move;
    // without a handler it propagates.
    void step(std::int64_t nowMs);
    std::size_t playingCount() const { return playing_.size(); }
    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

private:
    friend class Animation;
    friend class Tween;

    struct Playing {
        core::Ref<Animation> animation;
        std::int64_t startMs;
    };

    TweenEngine() = default;
    void schedule(core::Ref<Animation> animation, std::int64_t startMs);
    std::vector<core::Ref<Animation>> playing() const;
    // Live tweens by their target, so that a target's tweens are found without a search.
    void enlist(Tween* tween);
    void dismiss(Tween* tween);
    std::vector<core::Ref<Tween>> tweensOf(const core::Object* target) const;

    std::vector<Playing> playing_;
    std::unordered_map<const core::Object*, std::vector<Tween*>> byTarget_;
    ErrorHandler onError_;
};

} // namespace runtime::tween
