#pragma once
// The one frame loop both hosts run. Each pump lets the mixer post the ends of sounds, delivers the results
// of background work and fires the timer ticks that are due; when a frame is due at the stage's frame rate
// it also runs the frame: enter-frame, the tween step, then the host's drawing. Every exception from game code
// stops at the loop's boundary: it is logged, counted, and the loop goes on with the next event.

#include "runtime/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace runtime::display {
class Stage;
}

namespace runtime::host {

class Loop {
public:
    using Step = std::function<void()>;

    explicit Loop(core::Ref<display::Stage> stage);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The host's drawing and presenting, at the end of each frame.
    void setPresent(Step present) { present_ = std::move(present); }
    // Runs before queued results are delivered; the headless host waits for background jobs there.
    void setBeforeDrain(Step beforeDrain) { beforeDrain_ = std::move(beforeDrain); }

    // Runs what is due at the clock's present time. Returns true when a frame ran.
    bool pump();
    // The clock time of the next frame, and of the next thing due at all (a frame or a timer tick).
    std::int64_t nextFrameDue() const;
    std::int64_t nextWake() const;

    // Runs a piece of game code (an input event, a notice) inside the boundary.
    void guard(std::string_view where, const Step& step);

    std::uint64_t frameCount() const { return frames_; }
    // Exceptions caught at the boundary so far.
    std::size_t errors() const { return errors_; }
    const core::Ref<display::Stage>& stage() const { return stage_; }

private:
    void report(std::string_view where, std::exception_ptr error);
    void deliverQueued();
    void runFrame();
    double frameInterval() const;

    core::Ref<display::Stage> stage_;
    Step present_;
    Step beforeDrain_;
    // When the last frame was due; the next one is due a frame interval later, at the rate of that moment.
    double lastFrameDue_;
    std::uint64_t frames_ = 0;
    std::size_t errors_ = 0;
};

} // namespace runtime::host
