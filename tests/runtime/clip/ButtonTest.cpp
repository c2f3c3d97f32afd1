/*
 * Sends pointer events through the stage to buttons built from a clip file and checks which state
 * each one shows. The stage finds what lies under the pointer, and the button changes state from
 * that and from whether it is pressed. Events must follow the order a real pointer gives, because
 * the state depends on the earlier ones.
 */
#include "ClipTestStage.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/SimpleButton.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace runtime::clip {
namespace {

class Button : public ClipTestStage {
protected:
    void SetUp() override { read({"playback.clip"}); }
    // Stands the button at (100, 50), so a stage point of (150, 60) is (50, 10) in the button's
    // own coordinates.
    core::Ref<SimpleButton> place(const char* name)
    {
        auto button = core::cast<SimpleButton>(library_->create(name));
        EXPECT_NE(button, nullptr);
        button->setPosition(100, 50);
        stage_->addChild(button);
        return button;
    }
    void pointer(display::PointerInput::Kind kind, double x, double y) { stage_->hostPointer({kind, x, y}); }
    // Checks the display list and not just the reported state: the state's object must be the only
    // child, so the previous one has to be gone.
    static bool shows(SimpleButton& button, SimpleButton::State state)
    {
        return button.numChildren() == 1 && button.getChildAt(0) == button.stateObject(state);
    }
};

using Kind = display::PointerInput::Kind;

TEST_F(Button, StatesFollowThePointer)
{
    auto button = place("t.Button");
    int clicks = 0;
    button->addEventListener(display::MouseEvent::CLICK, [&](core::Event&) { ++clicks; });
    EXPECT_TRUE(shows(*button, SimpleButton::State::Up));
    pointer(Kind::Move, 150, 60); // inside the hit area, past the drawn up state
    EXPECT_TRUE(shows(*button, SimpleButton::State::Over));
    pointer(Kind::Down, 150, 60);
    EXPECT_TRUE(shows(*button, SimpleButton::State::Down));
    pointer(Kind::Move, 10, 10); // dragged off while pressed
    EXPECT_TRUE(shows(*button, SimpleButton::State::Up));
    // Coming back with the press still held shows Down, not Over: leaving the button did not
    // cancel the press.
    pointer(Kind::Move, 110, 55);
    EXPECT_TRUE(shows(*button, SimpleButton::State::Down));
    pointer(Kind::Up, 110, 55);
    EXPECT_TRUE(shows(*button, SimpleButton::State::Over));
    // Press and release at different points, with a drag outside in between, still make one click.
    EXPECT_EQ(clicks, 1);
    pointer(Kind::Move, 170, 60); // past the hit area
    EXPECT_TRUE(shows(*button, SimpleButton::State::Up));
}

TEST_F(Button, MissingStatesShowUpAndTheUpStateTakesThePointer)
{
    auto button = place("t.Plain");
    // This point lies in the hit area of the other button, but here only the up state's own
    // drawing counts, and it does not reach that far.
    pointer(Kind::Move, 150, 60);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    pointer(Kind::Move, 120, 60);
    EXPECT_EQ(button->state(), SimpleButton::State::Over);
    // The over state looks like the up state but has an object of its own.
    EXPECT_NE(button->stateObject(SimpleButton::State::Over), button->stateObject(SimpleButton::State::Up));
    EXPECT_EQ(stage_->cursor(), display::Cursor::Hand);
}

TEST_F(Button, DisabledButtonStaysUp)
{
    auto button = place("t.Button");
    button->setEnabled(false);
    // The same point gives Over, and Down when pressed, on an enabled button.
    pointer(Kind::Move, 110, 55);
    pointer(Kind::Down, 110, 55);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    EXPECT_NE(stage_->cursor(), display::Cursor::Hand);
}

} // namespace
} // namespace runtime::clip
