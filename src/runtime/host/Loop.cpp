#include "runtime/host/Loop.h"

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/core/TimerScheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace runtime::host {

namespace {
constexpr double kMillisecondsPerSecond = 1000;
}

Loop::Loop(core::Ref<display::Stage> stage)
    : stage_(std::move(stage))
    , lastFrameDue_(static_cast<double>(core::Clock::now()) - frameInterval()) // the first pump draws
{
    core::TimerScheduler::instance().setErrorHandler([this](std::exception_ptr e) { report("a timer", e); });
    tween::TweenEngine::instance().setErrorHandler([this](std::exception_ptr e) { report("a tween", e); });
}

Loop::~Loop()
{
    core::TimerScheduler::instance().setErrorHandler(nullptr);
    tween::TweenEngine::instance().setErrorHandler(nullptr);
}

double Loop::frameInterval() const
{
    // The stage holds its rate within its bounds; timers and queued work go on at their own times.
    double rate = stage_ ? stage_->frameRate() : display::Stage::kMinFrameRate;
    return kMillisecondsPerSecond / rate;
}

std::int64_t Loop::nextFrameDue() const
{
    return static_cast<std::int64_t>(std::ceil(lastFrameDue_ + frameInterval()));
}

std::int64_t Loop::nextWake() const
{
    std::int64_t wake = nextFrameDue();
    if (auto tick = core::TimerScheduler::instance().nextDue()) {
        wake = std::min(wake, *tick);
    }
    return wake;
}

void Loop::report(std::string_view where, std::exception_ptr error)
{
    ++errors_;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        core::Log::error("uncaught error in {}: {}", where, e.what());
    } catch (...) {
        core::Log::error("uncaught error in {}: an exception that is not a std::exception", where);
    }
}

void Loop::guard(std::string_view where, const Step& step)
{
    try {
        step();
    } catch (...) {
        report(where, std::current_exception());
    }
}

void Loop::deliverQueued()
{
    if (beforeDrain_) {
        beforeDrain_();
    }
    core::MainQueue& queue = core::MainQueue::instance();
    // A task that throws leaves the ones behind it queued: go on with them, but only with what was
    // queued when the pump began, so that tasks that keep posting new ones cannot hold up the frame.
    for (std::size_t attempts = queue.pending(); attempts > 0; --attempts) {
        try {
            queue.drain();
            return;
        } catch (...) {
            report("queued work", std::current_exception());
        }
    }
}

bool Loop::pump()
{
    const std::int64_t now = core::Clock::now();
    // The mixer first: it posts the ends of sounds that are due, which the drain then delivers.
    guard("the mixer", [] { audio::Mixer::instance().update(); });
    deliverQueued();
    core::TimerScheduler::instance().advance(now);
    bool frameDue = static_cast<double>(now) >= lastFrameDue_ + frameInterval();
    if (frameDue) {
        runFrame();
    }
    if (frameDue && present_) {
        guard("drawing", present_);
    }
    return frameDue;
}

void Loop::runFrame()
{
    const auto now = static_cast<double>(core::Clock::now());
    double interval = frameInterval();
    // Frames keep their rhythm when they come a little late; after a stall the rhythm starts again from
    // now, so that no burst of frames follows.
    lastFrameDue_ = now - (lastFrameDue_ + interval) < interval ? lastFrameDue_ + interval : now;
    ++frames_;
    if (stage_) {
        guard("a frame", [this] { stage_->hostEnterFrame(); });
    }
    tween::TweenEngine::instance().step(core::Clock::now());
}

} // namespace runtime::host
