/*
 * Checks the base sprite: its own record of listeners, disposal through the tree, movement and
 * dragging by the pointer. The record is kept beside the real listeners and is what
 * removeAllEventListener() works from, so the tests compare both. Dragging listens for mouse moves
 * on the stage, so it needs a sprite that is on one when it starts, and it ends with
 * stopMoveDrag(). Coordinates of a drag are turned from the stage into the parent before they are
 * used.
 */
#include "tkit/display/QoSprite.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <vector>

using runtime::core::Event;
using runtime::core::make;
using runtime::core::Ref;
using runtime::geom::Rectangle;
using tkit::display::QoSprite;

namespace {

class Heard : public runtime::core::Object {
public:
    // Takes the base Event, so it can be registered for any type.
    void on(Event& /*event*/) { ++count; }
    int count = 0;
};

// Counts its own dispose calls.
class Counted : public QoSprite {
public:
    void dispose() override
    {
        ++disposed;
        QoSprite::dispose();
    }
    int disposed = 0;
};

constexpr std::string_view kPing = "ping";

} // namespace

TEST(QoSprite, OneRecordPerTypeAndFunctionRemovedInBothPhases)
{
    auto sprite = make<QoSprite>();
    auto heard = make<Heard>();
    auto child = sprite->addChild(make<QoSprite>());
    sprite->addEventListener(kPing, {heard.get(), &Heard::on});
    // Same type and function in the other phase and with a priority: the sprite listens twice but
    // keeps one record.
    sprite->addEventListener(kPing, {heard.get(), &Heard::on}, true, 5);
    EXPECT_EQ(sprite->listenerRecordCount(), 1U);
    // The event bubbles and starts at the child, so it passes the sprite on the way down and on
    // the way up.
    child->dispatchEvent(Event(std::string(kPing), true));
    EXPECT_EQ(heard->count, 2); // capture and bubble
    sprite->removeAllEventListener();
    EXPECT_EQ(sprite->listenerRecordCount(), 0U);
    EXPECT_FALSE(sprite->hasEventListener(kPing));
}

TEST(QoSprite, RemovingInTheOtherPhaseDropsOnlyTheRecord)
{
    auto sprite = make<QoSprite>();
    auto heard = make<Heard>();
    sprite->addEventListener(kPing, {heard.get(), &Heard::on});
    // The record is found by type and function alone, so it goes, while the listener was added for
    // the other phase and stays attached.
    sprite->removeEventListener(kPing, {heard.get(), &Heard::on}, true);
    EXPECT_EQ(sprite->listenerRecordCount(), 0U);
    sprite->removeAllEventListener();
    sprite->dispatch(kPing);
    EXPECT_EQ(heard->count, 1) << "still attached: the registry no longer reaches it";
    sprite->removeEventListener("never", {heard.get(), &Heard::on}); // nothing happens
}

TEST(QoSprite, DisposeDetachesAndDisposesOnlyDisposableChildren)
{
    auto parent = make<runtime::display::Sprite>();
    auto sprite = parent->addChild(make<QoSprite>());
    auto first = sprite->addChild(make<Counted>());
    auto bitmap = sprite->addChild(make<runtime::display::Bitmap>());
    auto second = sprite->addChild(make<Counted>());
    // Not a direct child of the sprite: it is reached only through the dispose() of first.
    auto grandchild = first->addChild(make<Counted>());
    auto heard = make<Heard>();
    sprite->addEventListener(kPing, {heard.get(), &Heard::on});

    sprite->dispose();
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(first->disposed, 1);
    EXPECT_EQ(second->disposed, 1);
    EXPECT_EQ(grandchild->disposed, 1);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    // A Bitmap is not a QoSprite, so it is neither disposed nor detached.
    ASSERT_EQ(sprite->numChildren(), 1);
    EXPECT_EQ(sprite->getChildAt(0), bitmap);
    EXPECT_FALSE(sprite->hasEventListener(kPing));

    sprite->dispose(); // again: nothing left to do
    // The count stays at 1 because first is no longer a child when the second call runs.
    EXPECT_EQ(first->disposed, 1);
}

TEST(QoSprite, DisposeOfASpriteOnlyItsParentHeld)
{
    auto parent = make<runtime::display::Sprite>();
    parent->addChild(make<QoSprite>())->addChild(make<QoSprite>());
    // The cast yields a temporary reference that lives to the end of the statement. It keeps the
    // sprite alive while dispose() removes it from the only other owner.
    std::static_pointer_cast<QoSprite>(parent->getChildAt(0))->dispose();
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST(QoSprite, MovesAndStepsTowardATarget)
{
    auto sprite = make<QoSprite>();
    sprite->moveTo(10, 20);
    sprite->move(5, -5);
    EXPECT_EQ(sprite->x(), 15);
    EXPECT_EQ(sprite->y(), 15);

    auto target = make<QoSprite>();
    target->moveTo(15, 45);
    // The target is 30 straight below, so a step of 10 takes y from 15 to 25.
    sprite->moveToTarget(*target, 10, 0, 0);
    EXPECT_DOUBLE_EQ(sprite->y(), 25);
    // A step longer than the way left does not overshoot: the sprite lands on the target plus the
    // offsets, 15 + 3 and 45 - 5.
    sprite->moveToTarget(*target, 100, 3, -5);
    EXPECT_EQ(sprite->x(), 18);
    EXPECT_EQ(sprite->y(), 40);

    auto parent = make<QoSprite>();
    parent->moveTo(100, 100);
    parent->addChild(sprite);
    sprite->moveToGlobal(150, 130); // off the stage: raw coordinates
    EXPECT_EQ(sprite->x(), 150);
    EXPECT_FALSE(sprite->inStage());
    auto stage = make<runtime::display::Stage>(400, 300);
    stage->addChild(parent);
    EXPECT_TRUE(sprite->inStage());
    // The same call now converts: the parent stands at (100, 100), which leaves (50, 30).
    sprite->moveToGlobal(150, 130);
    EXPECT_EQ(sprite->x(), 50);
    EXPECT_EQ(sprite->y(), 30);
}

TEST(QoSprite, DragFollowsThePointerWithinNormalisedBounds)
{
    auto stage = make<runtime::display::Stage>(400, 300);
    // Takes stage coordinates and enters where the host delivers pointer input, so the stage
    // itself creates the mouse events.
    auto pointerMove = [&](double px, double py) {
        stage->hostPointer({runtime::display::PointerInput::Kind::Move, px, py});
    };
    auto parent = stage->addChild(make<QoSprite>());
    parent->moveTo(10, 10);
    auto sprite = parent->addChild(make<QoSprite>());
    sprite->moveTo(50, 50);

    // Off the stage nothing starts, yet the caller's bounds are normalised.
    auto loose = make<QoSprite>();
    // A negative width runs to the left: the edge becomes 100 - 40 = 60 and the width 40, written
    // back to the caller's rectangle.
    Rectangle flipped{100, 0, -40, 0};
    loose->startMoveDrag(false, &flipped);
    EXPECT_EQ(flipped.x, 60);
    EXPECT_EQ(flipped.width, 40);
    EXPECT_FALSE(loose->isMoveDragging());

    // Grab point kept: the pointer at (70, 70) on the stage is (60, 60) in the parent.
    pointerMove(70, 70);
    sprite->startMoveDrag();
    // The grab point lies 10 inside the sprite on both axes. The pointer is now at (70, 65) in the
    // parent, which gives (60, 55).
    pointerMove(80, 75);
    EXPECT_EQ(sprite->x(), 60);
    EXPECT_EQ(sprite->y(), 55);

    // A bounds width of 0 pins x; y follows within the height.
    Rectangle rail{30, 100, 0, -80};
    // With true the grab point is dropped and the sprite's origin follows the pointer. The height
    // of -80 turns into a range for y from 20 to 100.
    sprite->startMoveDrag(true, &rail);
    EXPECT_EQ(rail.y, 20);
    pointerMove(200, 60);
    EXPECT_EQ(sprite->x(), 30);
    EXPECT_EQ(sprite->y(), 50);
    // The pointer is at 240 in the parent, so y stops at the lower end of the range.
    pointerMove(200, 250);
    EXPECT_EQ(sprite->y(), 100);

    // Starting again replaces the running drag together with its bounds. The given offsets take
    // the place of the grab point: 100 in the parent plus 5 gives 105.
    sprite->startMoveDrag(false, nullptr, 5, 0);
    pointerMove(110, 110);
    EXPECT_EQ(sprite->x(), 105);
    EXPECT_EQ(sprite->y(), 100);

    sprite->stopMoveDrag();
    pointerMove(20, 20);
    EXPECT_EQ(sprite->x(), 105);
    EXPECT_FALSE(stage->hasEventListener(runtime::display::MouseEvent::MOUSE_MOVE));

    // Off the stage a running drag moves nothing, and stopping it still leaves the stage it started on.
    sprite->startMoveDrag(true);
    parent->removeChild(*sprite);
    pointerMove(300, 200);
    // The start itself does not move the sprite either: the pointer was then at (10, 10) in the
    // parent.
    EXPECT_EQ(sprite->x(), 105);
    sprite->stopMoveDrag();
    EXPECT_FALSE(stage->hasEventListener(runtime::display::MouseEvent::MOUSE_MOVE));
}
