/*
 * Steps a clip forward by clicks, one frame at a time. After the opening delay checkCurrent reads
 * the frame's label and listens either on the clip or on the stage; the accepted click ends in
 * next, which advances and calls checkCurrent again, or disposes after the last frame. The three
 * click listeners must match the frame being shown, so they are changed at each step. The stage
 * outlives the clip, so listeners put on it have to be removed by hand.
 */
#include "mirel/view/GuideMovie.h"

#include "common/driver/StageDriver.h"
#include "common/view/FF.h"
#include "mirel/Game.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "tkit/utils/Caller.h"
#include "tkit/utils/debug/CT.h"

#include <utility>

namespace mirel::view {

using runtime::display::KeyboardEvent;
using runtime::display::MouseEvent;
using runtime::display::TouchEvent;
using tkit::utils::debug::CT;

namespace {

runtime::display::Stage* stageRoot() { return common::driver::StageDriver::stage.get(); }

} // namespace

GuideMovie::GuideMovie(runtime::core::Value value)
    : value_(std::move(value))
{
}

std::string GuideMovie::symbolName(const runtime::core::Value& value)
{
    std::string text = runtime::core::convert::toString(value);
    // Text without a dot, such as "work", just gets the prefix.
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text[dot] = '_';
    }
    return std::string(kSymbolPrefix) + text;
}

void GuideMovie::constructed()
{
    QoSprite::constructed();
    const std::string symbol = symbolName(value_);
    CT::trace("GuideMovie", value_, symbol);
    mv = common::view::FF::getMC(symbol);
    if (!mv) {
        // A screen goes on without its tutorial rather than stop on it.
        runtime::core::Log::error("the tutorial clip {} is not in the library", symbol);
        return;
    }
    mv->gotoAndStop(1);
    addChild(mv);
    // The first frame is already visible during the delay, but no click moves it on yet.
    tkit::utils::Caller::delayCall({this, &GuideMovie::checkCurrent}, kListenDelayMs);
    // Leaving the tutorial with Escape is offered in trace mode alone.
    if (Game::traceMode()) {
        if (auto* stage = stageRoot()) {
            stage->addEventListener(KeyboardEvent::KEY_UP, {this, &GuideMovie::keyHandler});
        }
    }
}

void GuideMovie::checkCurrent()
{
    // The delayed call can arrive after dispose; listening then would leave a handler of a dead
    // clip on the stage.
    if (disposed_ || !mv) {
        return;
    }
    if (mv->currentFrameLabel().starts_with(kClickLabel)) {
        mv->addEventListener(TouchEvent::TOUCH_TAP, {this, &GuideMovie::thisTapHandler});
        mv->addEventListener(MouseEvent::CLICK, {this, &GuideMovie::thisClickHandler});
    } else if (auto* stage = stageRoot()) {
        stage->addEventListener(MouseEvent::CLICK, {this, &GuideMovie::stageClickHandler});
    }
}

void GuideMovie::thisTapHandler(runtime::core::Event& event) { event.stopPropagation(); }

void GuideMovie::thisClickHandler(runtime::core::Event& event)
{
    event.stopPropagation();
    // Both listeners go before the step, since the next frame may be one that waits for a click
    // elsewhere. If it is another click frame, checkCurrent adds them again.
    mv->removeEventListener(TouchEvent::TOUCH_TAP, {this, &GuideMovie::thisTapHandler});
    mv->removeEventListener(MouseEvent::CLICK, {this, &GuideMovie::thisClickHandler});
    next();
}

void GuideMovie::stageClickHandler(runtime::core::Event& event)
{
    runtime::core::EventDispatcher* target = event.target();
    const std::string targetClass = target != nullptr ? runtime::core::Registry::nameOf(*target) : std::string();
    CT::trace("xiuxiu", targetClass);
    // A refused click leaves the listener in place, so the frame goes on waiting. The event is not
    // stopped here, which lets the clicked object react as usual.
    if (target == mv.get() || targetClass.find(kOwnClassMark) != std::string::npos) {
        return;
    }
    if (auto* stage = stageRoot()) {
        stage->removeEventListener(MouseEvent::CLICK, {this, &GuideMovie::stageClickHandler});
    }
    next();
}

void GuideMovie::keyHandler(runtime::core::Event& event)
{
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr || key->keyCode() != runtime::display::Keyboard::ESCAPE) {
        return;
    }
    stopListening();
    dispose();
}

void GuideMovie::next()
{
    // Frames count from 1: in a clip of 3, the click on frame 3 disposes, while the one on frame 2
    // moves to 3.
    if (mv->currentFrame() >= mv->totalFrames()) {
        dispose();
        return;
    }
    mv->gotoAndStop(mv->currentFrame() + 1);
    checkCurrent();
}

void GuideMovie::stopListening()
{
    if (mv) {
        mv->removeEventListener(TouchEvent::TOUCH_TAP, {this, &GuideMovie::thisTapHandler});
        mv->removeEventListener(MouseEvent::CLICK, {this, &GuideMovie::thisClickHandler});
    }
    if (auto* stage = stageRoot()) {
        stage->removeEventListener(MouseEvent::CLICK, {this, &GuideMovie::stageClickHandler});
    }
}

void GuideMovie::dispose()
{
    // Set before anything else, so that a delayed checkCurrent still to come does nothing.
    disposed_ = true;
    if (auto* stage = stageRoot()) {
        stage->removeEventListener(KeyboardEvent::KEY_UP, {this, &GuideMovie::keyHandler});
        stage->removeEventListener(MouseEvent::CLICK, {this, &GuideMovie::stageClickHandler});
    }
    QoSprite::dispose();
}

} // namespace mirel::view
