/*
 * Keeps one child on display, the sprite of the current state, and swaps it as mouse events
 * arrive. constructed() takes the pending symbol, builds the hit sprite at once and shows the up
 * state; a button with nothing pending stays empty. The visible states are built on first use by
 * stateObject() and then kept in states_. The handlers update pressed_ and go through show(),
 * while hit tests use hit_ whenever there is one.
 */
#include "runtime/clip/SimpleButton.h"

#include "runtime/clip/Library.h"
#include "runtime/clip/SymbolBuild.h"
#include "runtime/clip/TimelineState.h"
#include "runtime/display/MouseEvent.h"

namespace runtime::clip {

SimpleButton::SimpleButton() = default;

void SimpleButton::constructed()
{
    Sprite::constructed();
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(display::MouseEvent::ROLL_OVER, {this, &SimpleButton::onRollOver});
    addEventListener(display::MouseEvent::ROLL_OUT, {this, &SimpleButton::onRollOut});
    addEventListener(display::MouseEvent::MOUSE_DOWN, {this, &SimpleButton::onMouseDown});
    addEventListener(display::MouseEvent::MOUSE_UP, {this, &SimpleButton::onMouseUp});
    auto pending = SymbolBuild::takePending();
    if (!pending) {
        return;
    }
    library_ = std::move(pending->library);
    symbol_ = std::move(pending->symbol);
    hit_ = buildState(Symbol::Hit);
    show(State::Up);
}

core::Ref<display::Sprite> SimpleButton::buildState(int state)
{
    auto sprite = core::make<display::Sprite>();
    TimelineState(*sprite, library_, library_->index(*symbol_, state)).show(1, nullptr, false);
    return sprite;
}

core::Ref<display::DisplayObject> SimpleButton::stateObject(State state)
{
    auto& slot = states_[static_cast<std::size_t>(state)];
    if (!slot && symbol_) {
        // The cast needs State and Symbol::State to agree on Up, Over, Down as 0, 1, 2.
        slot = buildState(static_cast<int>(state));
    }
    return slot;
}

void SimpleButton::show(State state)
{
    state_ = state;
    auto object = stateObject(state);
    // A null state leaves the children alone, and a state already on display is not removed and
    // added again.
    if (!object || (numChildren() == 1 && getChildAt(0) == object)) {
        return;
    }
    removeChildren();
    addChild(object);
}

void SimpleButton::setEnabled(bool enabled)
{
    enabled_ = enabled;
    setMouseEnabled(enabled);
    setButtonMode(enabled);
    if (!enabled) {
        pressed_ = false;
        show(State::Up);
    }
}

bool SimpleButton::hitTestContent(double localX, double localY, bool shapeFlag) const
{
    if (!hit_) {
        return Sprite::hitTestContent(localX, localY, shapeFlag);
    }
    // The hit state is on no display, so its stage coordinates are this button's own.
    return hit_->hitTestPoint(localX, localY, shapeFlag);
}

bool SimpleButton::hitTestChildren(const geom::Point& inner, bool shapeFlag) const
{
    // With a hit sprite the visible children never count, so changing state does not change the
    // clickable area.
    return hit_ ? false : Sprite::hitTestChildren(inner, shapeFlag);
}

void SimpleButton::onRollOver(display::MouseEvent& event)
{
    if (enabled_) {
        // pressed_ outlives a roll-out, so coming back with the button still held shows Down;
        // buttonDown() rules out a release that happened elsewhere.
        show(pressed_ && event.buttonDown() ? State::Down : State::Over);
    }
}

void SimpleButton::onRollOut()
{
    if (enabled_) {
        show(State::Up);
    }
}

void SimpleButton::onMouseDown()
{
    if (enabled_) {
        pressed_ = true;
        show(State::Down);
    }
}

void SimpleButton::onMouseUp()
{
    if (enabled_) {
        pressed_ = false;
        show(State::Over);
    }
}

} // namespace runtime::clip
