/*
 * Turns presses, moves and releases into gesture events: long press, slide, drag and the end of a
 * tap. start() makes the timers and listens for presses on the watched object; each press records
 * its start point, restarts both timers and listens on the stage until the release. Moves are
 * followed in speed mode alone, so drags and speeds arise only there. The release judges the
 * slide, settles the speed and then reports the end of the tap.
 */
#include "common/utils/Gesturer.h"

#include "common/driver/StageDriver.h"
#include "runtime/core/Clock.h"
#include "runtime/core/TimerEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TouchEvent.h"
#include "tkit/event/MobiEvent.h"
#include "tkit/utils/Locator.h"
#include "tkit/utils/Oncer.h"

#include <cmath>

namespace common::utils {

using runtime::core::Event;
using runtime::core::TimerEvent;
using runtime::display::DisplayObject;
using tkit::event::MobiEvent;

namespace {
// The stage's own listeners of the release have the default priority: the gesture is judged first.
constexpr int kReleasePriority = 1;
} // namespace

// Without a display the stage itself is watched. The object is held weakly, so watching does not
// keep it alive.
Gesturer::Gesturer(Ref<DisplayObject> display, bool speedMode)
    : dis(display ? display : Ref<DisplayObject>(driver::StageDriver::stage))
    , moveGate(speedMode ? runtime::core::make<tkit::utils::Jumper>(kMoveGate) : nullptr)
    , speedMode_(speedMode)
{
}

void Gesturer::start()
{
    // The old timers must be silenced before they are replaced, or a pending long press could
    // still fire. New timers take slideTime and longPressTime as they are now; later changes wait
    // for the next start.
    stopTimers();
    slideTimer = runtime::core::make<runtime::core::Timer>(slideTime, 1);
    longPressTimer = runtime::core::make<runtime::core::Timer>(longPressTime, 1);
    if (const auto watched = dis.lock()) {
        watched->addEventListener(MobiEvent::MOUSE_DOWN(), {this, &Gesturer::downHandler});
    }
}

void Gesturer::dispose()
{
    if (const auto watched = dis.lock()) {
        watched->removeEventListener(MobiEvent::MOUSE_DOWN(), {this, &Gesturer::downHandler});
    }
    listenStage(false);
    stopTimers();
    dis.reset();
}

void Gesturer::stopTimers()
{
    if (longPressTimer) {
        longPressTimer->removeEventListener(TimerEvent::TIMER_COMPLETE, {this, &Gesturer::longPressHandler});
        longPressTimer->stop();
    }
    if (slideTimer) {
        slideTimer->stop();
    }
}

void Gesturer::listenStage(bool on)
{
    // Empty until the first press, so disposing before then has no stage listeners to remove.
    const auto stage = stage_.lock();
    if (!stage) {
        return;
    }
    if (on) {
        if (speedMode_) {
            stage->addEventListener(MobiEvent::MOUSE_MOVE(), {this, &Gesturer::moveHandler});
        }
        // The release is taken from the stage, so it is noticed even when the pointer has left the
        // watched object.
        stage->addEventListener(MobiEvent::MOUSE_UP(), {this, &Gesturer::upHandler}, false, kReleasePriority);
    } else {
        stage->removeEventListener(MobiEvent::MOUSE_MOVE(), {this, &Gesturer::moveHandler});
        stage->removeEventListener(MobiEvent::MOUSE_UP(), {this, &Gesturer::upHandler});
    }
}

runtime::geom::Point Gesturer::pointerOf(const Event& event) const
{
    if (const auto* mouse = dynamic_cast<const runtime::display::MouseEvent*>(&event)) {
        return {mouse->stageX(), mouse->stageY()};
    }
    if (const auto* touch = dynamic_cast<const runtime::display::TouchEvent*>(&event)) {
        return {touch->stageX(), touch->stageY()};
    }
    // Other event types carry no position here, so the stage's current pointer stands in.
    const auto stage = stage_.lock();
    return stage ? stage->pointer() : runtime::geom::Point{};
}

void Gesturer::downHandler(Event& event)
{
    const auto watched = dis.lock();
    // The timers exist only after start(), and a watched object that is off the stage has no stage
    // to listen on.
    if (!watched || watched->stage() == nullptr || !slideTimer) {
        return;
    }
    // Set before pointerOf, which may fall back on this stage, and before listenStage, which needs
    // it.
    stage_ = watched->stage()->self<runtime::display::Stage>();
    const auto point = pointerOf(event);
    startX_ = point.x;
    startY_ = point.y;
    slideTimer->reset();
    slideTimer->start();
    longPressTimer->reset();
    longPressTimer->start();
    longPressTimer->addEventListener(TimerEvent::TIMER_COMPLETE, {this, &Gesturer::longPressHandler});
    draging_ = false;
    dragSent = false;
    sampleX = startX_;
    sampleY = startY_;
    if (speedMode_) {
        // A press gives only the speed of its own moves: one released right after an earlier fling, before
        // the gate has sampled it, would fling again.
        speedX_ = 0;
        speedY_ = 0;
    }
    listenStage(true);
}

void Gesturer::longPressHandler()
{
    // Each press adds this listener anew, so it is removed once it has fired.
    longPressTimer->removeEventListener(TimerEvent::TIMER_COMPLETE, {this, &Gesturer::longPressHandler});
    dispatch(LONG_PRESS);
}

void Gesturer::moveHandler(Event& event)
{
    const auto point = pointerOf(event);
    // Measured from the press point, not the last move; dragSent limits DRAG to one per press.
    if (!dragSent && tkit::utils::Locator::getLength(startX_, startY_, point.x, point.y) > dragLength) {
        draging_ = true;
        dragSent = true;
        dispatch(DRAG);
    }
    // Noted before the gate, so moves the gate refuses still count as motion when the release
    // checks for rest.
    lastMoveTime = runtime::core::Clock::now();
    // The gate exists only in speed mode, the one mode in which this handler is added. A refused
    // move leaves the sample point alone, so the next accepted one covers the whole distance since
    // the last sample.
    if (!moveGate->jump()) {
        return;
    }
    speedX_ = (point.x - sampleX) / kSpeedDivisor;
    speedY_ = (point.y - sampleY) / kSpeedDivisor;
    sampleX = point.x;
    sampleY = point.y;
}

void Gesturer::upHandler(Event& event)
{
    const auto point = pointerOf(event);
    longPressTimer->stop();
    longPressTimer->removeEventListener(TimerEvent::TIMER_COMPLETE, {this, &Gesturer::longPressHandler});
    if (const auto stage = stage_.lock()) {
        stage->removeEventListener(MobiEvent::MOUSE_UP(), {this, &Gesturer::upHandler});
    }
    // A slide counts only while this timer still runs, that is, when the release comes within
    // slideTime of the press.
    if (slideTimer->running()) {
        const double w = std::abs(point.x - startX_);
        const double h = std::abs(point.y - startY_);
        // The longer axis decides: from (100, 50) to (40, 60) w is 60 and h is 10, a SLIDE_LEFT if
        // slideLength is below 60. Equal distances give no slide.
        if (w > h && w > slideLength) {
            dispatch(point.x < startX_ ? SLIDE_LEFT : SLIDE_RIGHT);
        } else if (h > w && h > slideLength) {
            dispatch(point.y < startY_ ? SLIDE_UP : SLIDE_DOWN);
        }
    }
    if (speedMode_) {
        // A pointer held still before the release ends without speed; otherwise the last sample
        // would remain as a fling.
        if (runtime::core::Clock::now() - lastMoveTime > kRestMs) {
            speedX_ = 0;
            speedY_ = 0;
        }
        if (const auto stage = stage_.lock()) {
            stage->removeEventListener(MobiEvent::MOUSE_MOVE(), {this, &Gesturer::moveHandler});
        }
    }
    // Sent after every release, slides and long presses included, with the speed settled and
    // draging_ not yet cleared.
    dispatch(TAP_OVER);
    if (delaySendDragEvent) {
        tkit::utils::Oncer::lastRun({this, &Gesturer::endDrag});
    } else {
        draging_ = false;
    }
}

void Gesturer::endDrag() { draging_ = false; }

} // namespace common::utils
