/*
 * Feeds pointer, key, text and resize input into a stage as a host window would, and checks which
 * objects hear of it and in what order. A journal listens on chosen objects and records each event
 * as a line, with the real target added when the event was heard further up the tree. Each test
 * builds its objects, sends input and compares the lines taken since the last check. Other tests
 * look at state that follows from the input, such as focus, cursor, drag position and the mapping
 * from window to stage.
 */
#include "runtime/core/Clock.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Mouse.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/display/TouchEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;
using namespace runtime::display;

namespace {

// Records "<object>:<type>" for every pointer, key and focus event that reaches an object it watches.
class Journal : public core::Object {
public:
    std::vector<std::string> lines;

    void watch(const Ref<DisplayObject>& object, const std::vector<std::string_view>& types)
    {
        for (auto type : types) {
            // The listener is bound to this journal, so the journal has to stay alive while events
            // are sent; the fixture's reference sees to that.
            object->addEventListener(type, {this, &Journal::hear});
        }
    }
    void hear(core::Event& event)
    {
        // The current target is the object being listened on, and the target is where the event
        // was sent. They differ while an event bubbles: "panel:mouseOver<left" was sent to left
        // and heard on panel.
        auto* at = dynamic_cast<DisplayObject*>(event.currentTarget());
        auto* target = dynamic_cast<DisplayObject*>(event.target());
        std::string line = at->name() + ":" + event.type();
        if (target != at) {
            line += "<" + target->name();
        }
        lines.push_back(line);
    }
    // Emptying the list as it is read means that each check sees only the events since the one
    // before.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

Ref<Sprite> button(const std::string& name, double x, double y, double w, double h)
{
    auto s = make<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x3366CC);
    s->graphics().drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

// Sets up a fresh stage of 200 by 100 for each test. Until a test resizes the window, a window
// point and a stage point have the same coordinates, so the helpers can be given stage positions.
struct PointerFixture : ::testing::Test {
    Ref<Stage> stage = make<Stage>(200, 100);
    Ref<Journal> journal = make<Journal>();

    // The name is what the journal writes for events heard on the stage.
    void SetUp() override { stage->setName("stage"); }
    void move(double x, double y) { stage->hostPointer({PointerInput::Kind::Move, x, y}); }
    void down(double x, double y) { stage->hostPointer({PointerInput::Kind::Down, x, y}); }
    void up(double x, double y) { stage->hostPointer({PointerInput::Kind::Up, x, y}); }
};

const std::vector<std::string_view> kHover = {
    MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT};

} // namespace

TEST_F(PointerFixture, OverOutAndRollsComeInOrderPerAncestor)
{
    auto panel = stage->addChild(button("panel", 0, 0, 100, 100));
    auto left = panel->addChild(button("left", 0, 0, 40, 40));
    auto right = panel->addChild(button("right", 50, 0, 40, 40));
    for (const auto& o : {Ref<DisplayObject>(panel), Ref<DisplayObject>(left), Ref<DisplayObject>(right)}) {
        journal->watch(o, kHover);
    }
    move(10, 10);
    // On entering, the rolls go from the outer object to the inner one and do not bubble; then the
    // single mouseOver is sent to left and bubbles to panel.
    EXPECT_EQ(journal->take(),
        (std::vector<std::string>{"panel:rollOver", "left:rollOver", "left:mouseOver", "panel:mouseOver<left"}));
    move(60, 10);
    // Moving between two children never leaves panel, so it gets no roll events, though it does
    // hear the out and over that bubble from the children.
    EXPECT_EQ(journal->take(),
        (std::vector<std::string>{"left:mouseOut", "panel:mouseOut<left", "left:rollOut", "right:rollOver",
            "right:mouseOver", "panel:mouseOver<right"}));
    move(150, 50); // onto the bare stage
    // On leaving altogether the rolls go from the inner object to the outer one, the reverse of
    // entering.
    EXPECT_EQ(journal->take(),
        (std::vector<std::string>{"right:mouseOut", "panel:mouseOut<right", "right:rollOut", "panel:rollOut"}));
}

TEST_F(PointerFixture, ClickNeedsPressAndReleaseOnOneObject)
{
    auto a = stage->addChild(button("a", 0, 0, 40, 40));
    auto b = stage->addChild(button("b", 50, 0, 40, 40));
    for (const auto& o : {a, b}) {
        journal->watch(o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    }
    // Pressing on a and releasing on b gives each its own event but no click, since the two are
    // different objects.
    down(10, 10);
    up(60, 10);
    EXPECT_EQ(journal->take(), (std::vector<std::string>{"a:mouseDown", "b:mouseUp"}));
    down(10, 10);
    // The pointer may move between press and release; what matters is that both fall on the same
    // object.
    up(12, 12);
    EXPECT_EQ(journal->take(), (std::vector<std::string>{"a:mouseDown", "a:mouseUp", "a:click"}));
}

TEST_F(PointerFixture, ASecondQuickClickIsADoubleClickWhereEnabled)
{
    // Without a virtual clock the time between clicks would depend on the speed of the machine.
    core::Clock::useVirtual();
    auto a = stage->addChild(button("a", 0, 0, 40, 40));
    journal->watch(a, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    auto click = [&] {
        down(10, 10);
        up(10, 10);
    };
    // These two come at the same instant, yet both are plain clicks, because double clicks are not
    // enabled on the object.
    click();
    click();
    a->setDoubleClickEnabled(true);
    // One millisecond past the limit, so the next click begins a new pair instead of completing
    // one.
    core::Clock::advance(StageInput::kDoubleClickMs + 1);
    click();
    core::Clock::advance(StageInput::kDoubleClickMs + 1);
    click();
    // A gap of exactly the limit still counts, so this click pairs with the fourth.
    core::Clock::advance(StageInput::kDoubleClickMs);
    click();
    // Five clicks give five lines, as the doubleClick takes the place of the second click rather
    // than following it.
    EXPECT_EQ(journal->take(), (std::vector<std::string>{"a:click", "a:click", "a:click", "a:click", "a:doubleClick"}));
}

TEST_F(PointerFixture, EveryMouseEventHasItsTouchTwinFirst)
{
    auto a = stage->addChild(button("a", 0, 0, 40, 40));
    // Only a few mouse types are watched, so touch types without a watched twin, such as
    // touchRollOver, appear alone in the log.
    journal->watch(a,
        {TouchEvent::TOUCH_BEGIN, MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_END, MouseEvent::MOUSE_UP,
            TouchEvent::TOUCH_TAP, MouseEvent::CLICK, TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_OVER,
            TouchEvent::TOUCH_MOVE});
    std::vector<double> local;
    // The event is valid only during the call, so its values are copied out for the check below.
    a->addEventListener(TouchEvent::TOUCH_BEGIN, [&](core::Event& event) {
        auto& e = dynamic_cast<TouchEvent&>(event);
        local = {e.localX(), e.localY(), e.stageX(), static_cast<double>(e.touchPointID())};
    });
    down(10, 20);
    up(10, 20);
    // The pointer first appears with this press, so the roll and over events of its arrival come
    // before touchBegin.
    EXPECT_EQ(journal->take(),
        (std::vector<std::string>{"a:touchRollOver", "a:touchOver", "a:touchBegin", "a:mouseDown", "a:touchEnd",
            "a:mouseUp", "a:touchTap", "a:click"}));
    EXPECT_EQ(local, (std::vector<double>{10, 20, 10, 0}));
    move(11, 20);
    // The pointer stays on the same object, so nothing is sent for entering or leaving.
    EXPECT_EQ(journal->take(), std::vector<std::string>{"a:touchMove"});
}

TEST_F(PointerFixture, TargetsHonourMouseEnabledMouseChildrenAndHitArea)
{
    auto bottom = stage->addChild(button("bottom", 0, 0, 100, 100));
    auto top = stage->addChild(button("top", 0, 0, 100, 100));
    auto inner = top->addChild(button("inner", 0, 0, 50, 50));
    journal->watch(stage, {MouseEvent::MOUSE_DOWN});
    // Presses and releases at a point and returns the line heard on the stage. Every press bubbles
    // up to it, so the part after the sign names the target; without that part the stage itself
    // was hit.
    auto pressAt = [&](double x, double y) {
        down(x, y);
        up(x, y);
        auto lines = journal->take();
        return lines.empty() ? std::string() : lines.front();
    };
    EXPECT_EQ(pressAt(10, 10), "stage:mouseDown<inner");
    EXPECT_EQ(stage->hitTarget({10, 10}), inner);
    EXPECT_EQ(pressAt(70, 70), "stage:mouseDown<top");
    // The child can no longer be a target, but its area still counts for the parent, so the press
    // at (10, 10) goes to top.
    top->setMouseChildren(false);
    EXPECT_EQ(pressAt(10, 10), "stage:mouseDown<top");
    top->setMouseEnabled(false); // and no children: the pointer passes through
    EXPECT_EQ(pressAt(10, 10), "stage:mouseDown<bottom");
    top->setMouseChildren(true); // the child takes input, the sprite's own drawing does not
    EXPECT_EQ(pressAt(10, 10), "stage:mouseDown<inner");
    // The child covers only the first 50 units, and top's own drawing takes no input, so the press
    // falls through to bottom.
    EXPECT_EQ(pressAt(70, 70), "stage:mouseDown<bottom");
    inner->setVisible(false);
    // An invisible child is not hit either, which leaves nothing of top to stop the press.
    EXPECT_EQ(pressAt(10, 10), "stage:mouseDown<bottom");

    auto area = stage->addChild(button("area", 150, 0, 20, 20));
    area->setVisible(false);
    // The hit area replaces the sprite's own shape, even though it lies elsewhere on the stage and
    // is invisible.
    bottom->setHitArea(area);
    EXPECT_EQ(pressAt(155, 5), "stage:mouseDown<bottom");
    // Bottom's own drawing no longer counts here, and as top and its child are out as well, only
    // the stage remains.
    EXPECT_EQ(pressAt(10, 10), "stage:mouseDown");
}

TEST_F(PointerFixture, ShapesCountForTheirContainerAndMasksCut)
{
    auto holder = stage->addChild(make<Sprite>());
    holder->setName("holder");
    auto disc = holder->addChild(make<Shape>());
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(50, 50, 20);
    journal->watch(stage, {MouseEvent::MOUSE_DOWN});
    // A Shape cannot be a target itself, so the press is reported for the sprite that holds it.
    down(50, 50);
    down(33, 33); // inside the bounds, outside the circle
    auto mask = stage->addChild(button("mask", 0, 0, 50, 100));
    holder->setMask(mask);
    down(60, 50); // cut away by the mask
    // The mask is the topmost object at this point, yet the press goes to holder: while it serves
    // as a mask it is no target itself.
    down(40, 50);
    EXPECT_EQ(journal->take(),
        (std::vector<std::string>{
            "stage:mouseDown<holder", "stage:mouseDown", "stage:mouseDown", "stage:mouseDown<holder"}));
}

TEST_F(PointerFixture, ScaleModesAndAlignMapTheWindowOntoTheStage)
{
    // One row gives a scale mode, an alignment and a pair of matching points, with the stage size
    // that should be reported in that mode.
    struct Case {
        Stage::ScaleMode mode;
        Stage::Align align;
        double wx, wy;     // a window point
        double sx, sy;     // the stage point under it
        int width, height; // the stage's size
    };
    // The stage is 200 by 100; the window 400 by 400 points at a pixel ratio of 2.
    const Case cases[] = {
        {Stage::ScaleMode::ShowAll, Stage::Align::Center, 200, 100, 100, 0, 200, 100},
        {Stage::ScaleMode::ShowAll, Stage::Align::Top, 0, 0, 0, 0, 200, 100},
        {Stage::ScaleMode::ShowAll, Stage::Align::Bottom, 0, 200, 0, 0, 200, 100},
        {Stage::ScaleMode::NoBorder, Stage::Align::Center, 0, 200, 50, 50, 200, 100},
        {Stage::ScaleMode::ExactFit, Stage::Align::Center, 400, 400, 200, 100, 200, 100},
        {Stage::ScaleMode::NoScale, Stage::Align::TopLeft, 30, 40, 30, 40, 400, 400},
        {Stage::ScaleMode::NoScale, Stage::Align::Center, 100, 150, 0, 0, 400, 400},
    };
    // The host gives the size in pixels, and 800 pixels at a ratio of 2 are 400 points, the unit
    // of the window points in the table.
    stage->hostResize(800, 800, 2);
    for (const Case& c : cases) {
        stage->setScaleMode(c.mode);
        stage->setAlign(c.align);
        // Show-all takes the smaller scale, 400 / 200 = 2, so the stage is 200 high and centred
        // with 100 above it: window (200, 100) is stage (100, 0). No-border takes the larger, 400
        // / 100 = 4, so the stage is 800 wide and 200 is cut from each side: window (0, 200) is
        // stage (50, 50).
        geom::Point p = stage->windowToStage(c.wx, c.wy);
        EXPECT_NEAR(p.x, c.sx, 1e-9) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.align);
        EXPECT_NEAR(p.y, c.sy, 1e-9) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.align);
        // Mapping back must give the same window point, so both directions have to use the same
        // scale and offset.
        geom::Point back = stage->stageToWindow(p);
        EXPECT_NEAR(back.x, c.wx, 1e-9);
        // Only without scaling does the stage take the window's size. With centring it keeps its
        // authored area in the middle: (400 - 200) / 2 = 100 and (400 - 100) / 2 = 150 are the
        // offsets of the last row.
        EXPECT_EQ(stage->stageWidth(), c.width);
        EXPECT_EQ(stage->stageHeight(), c.height);
    }
    EXPECT_EQ(Stage::alignFromString("tl"), Stage::Align::TopLeft);
    EXPECT_EQ(Stage::alignFromString("B"), Stage::Align::Bottom);
    EXPECT_EQ(Stage::alignFromString(""), Stage::Align::Center);
}

TEST_F(PointerFixture, ResizeIsSentWhenTheStageFollowsTheWindow)
{
    int resizes = 0;
    stage->addEventListener(core::Event::RESIZE, [&](core::Event&) { ++resizes; });
    stage->hostResize(300, 300, 1);
    EXPECT_EQ(resizes, 0); // the authored size holds under show-all
    // The stage takes the window's size.
    stage->setScaleMode(Stage::ScaleMode::NoScale);
    // Changing the mode alone sends the event, since the reported size goes from 200 by 100 to 300
    // by 300.
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage->stageWidth(), 300);
    stage->hostResize(640, 480, 1);
    stage->hostResize(640, 480, 1);
    // Two calls add only one event, because the second brings the size the stage already has.
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(stage->stageWidth(), 640);
    // Back to the authored size.
    stage->setScaleMode(Stage::ScaleMode::ExactFit);
    EXPECT_EQ(resizes, 3);
    stage->setAutoOrients(true);
    EXPECT_TRUE(stage->autoOrients()) << "kept for the phone's set-up, though a desktop does not turn";
}

namespace {
// A stand-in for an editable text field: it takes the focus and typed text.
class Field : public Sprite {
public:
    std::string text;
    // A press looks for an object that accepts the focus, and this answer is what makes the field
    // one.
    bool acceptsFocus() const override { return true; }
    bool acceptsTextInput() const override { return true; }
    void insertText(std::string_view utf8) override { text += utf8; }
    std::optional<Cursor> cursorHint() const override { return Cursor::IBeam; }
};
} // namespace

TEST_F(PointerFixture, PressingGivesAndTakesFocusAndKeysFollowIt)
{
    auto field = make<Field>();
    field->setName("field");
    field->graphics().beginFill(0);
    field->graphics().drawRect(0, 0, 50, 20);
    stage->addChild(field);
    auto part = field->addChild(button("part", 0, 0, 10, 10));
    auto other = stage->addChild(button("other", 100, 0, 50, 20));
    journal->watch(field, {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN});
    journal->watch(stage, {KeyboardEvent::KEY_DOWN});

    down(20, 5);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(stage->wantsTextInput());
    // The key event alone types nothing: the field's text afterwards is only what the text input
    // delivered. Key handling and typing are separate paths.
    stage->hostKey({true, Keyboard::A, 'a', false, false, false});
    stage->hostTextInput("hé");
    EXPECT_EQ(field->text, "hé");
    // The press hits part, which takes no focus itself, so the field around it is kept and no
    // further focus event is sent.
    down(5, 5); // inside the focused field: it keeps the focus
    EXPECT_TRUE(field->hasFocus());
    down(110, 5); // something that takes no focus clears it
    EXPECT_EQ(stage->focus(), nullptr);
    // With no focus left, the key goes to the stage itself, so its line has no other target.
    stage->hostKey({true, Keyboard::ESCAPE, 0, false, false, false});
    EXPECT_EQ(journal->take(),
        (std::vector<std::string>{
            "field:focusIn", "field:keyDown", "stage:keyDown<field", "field:focusOut", "stage:keyDown"}));
    (void)part;
    (void)other;
}

TEST_F(PointerFixture, CursorFollowsButtonsFieldsAndMouseHide)
{
    auto b = stage->addChild(button("b", 0, 0, 40, 40));
    b->setButtonMode(true);
    auto field = stage->addChild(make<Field>());
    field->graphics().beginFill(0);
    field->graphics().drawRect(100, 0, 40, 40);
    move(10, 10);
    EXPECT_EQ(stage->cursor(), Cursor::Hand);
    // The cursor is worked out from the current state, so the change shows without another pointer
    // move.
    b->setUseHandCursor(false);
    EXPECT_EQ(stage->cursor(), Cursor::Arrow);
    move(110, 10);
    EXPECT_EQ(stage->cursor(), Cursor::IBeam);
    Mouse::hide();
    // Hiding wins over the hint of the field that is still under the pointer.
    EXPECT_EQ(stage->cursor(), Cursor::Hidden);
    // The hidden state does not belong to this stage, so it is undone here for the tests that
    // follow.
    Mouse::show();
}

TEST_F(PointerFixture, DraggedSpritesFollowThePointerWithinBounds)
{
    auto knob = stage->addChild(button("knob", 10, 10, 10, 10));
    // The press is 5 in from the knob's corner on both axes, and the drag keeps that distance
    // because it does not lock to the centre.
    down(15, 15);
    knob->startDrag(false, geom::Rectangle{0, 10, 100, 0});
    move(55, 40);
    // 55 - 5 = 50 lies within the bounds. The height of 0 pins y to 10, wherever the pointer goes.
    EXPECT_DOUBLE_EQ(knob->x(), 50);
    EXPECT_DOUBLE_EQ(knob->y(), 10);
    // Without limits x would be 495; it stops at the right end, 0 + 100.
    move(500, 40);
    EXPECT_DOUBLE_EQ(knob->x(), 100);
    knob->stopDrag();
    // After the drag has ended the pointer moves alone, so the knob keeps its last position.
    move(20, 20);
    EXPECT_DOUBLE_EQ(knob->x(), 100);
}
