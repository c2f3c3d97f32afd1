#pragma once
// An instance of a `button` symbol: it shows its up, over or down state as the pointer moves over it and
// presses it, and takes the pointer where its hit state (or its up state) has a shape.

#include "runtime/clip/Symbol.h"
#include "runtime/display/Sprite.h"

#include <array>
#include <memory>

namespace runtime::display {
class MouseEvent;
}

namespace runtime::clip {

class Library;

class SimpleButton : public display::Sprite {
public:
    enum class State { Up, Over, Down };

    SimpleButton();

    State state() const { return state_; }
    // A disabled button shows its up state and takes no pointer.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The object a state shows (made on first use); null for a button made in code.
    core::Ref<display::DisplayObject> stateObject(State state);
    // The symbol shown; null for a button made in code.
    const std::shared_ptr<const Symbol>& symbol() const { return symbol_; }

protected:
    void constructed() override;
    bool hitTestContent(double localX, double localY, bool shapeFlag) const override;
    bool hitTestChildren(const geom::Point& inner, bool shapeFlag) const override;

private:
    void show(State state);
    core::Ref<display::Sprite> buildState(int state);
    void onRollOver(display::MouseEvent& event);
    void onRollOut();
    void onMouseDown();
    void onMouseUp();

    core::Ref<Library> library_;
    std::shared_ptr<const Symbol> symbol_;
    std::array<core::Ref<display::Sprite>, 3> states_;
    // Never on the display: tested in this button's coordinates.
    core::Ref<display::Sprite> hit_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace runtime::clip
