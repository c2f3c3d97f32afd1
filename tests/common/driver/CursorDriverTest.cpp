/*
 * Moves a headless pointer over registered objects and checks which image the shared CursorDriver
 * shows in the mouse layer and whether the system pointer is hidden. The fixture builds the
 * application with three doors on its main layer and logs when the hand image is added or removed.
 * A test registers a door with an image, moves the pointer and then compares the cursor's parent,
 * image and position with what it expects. A second fixture leaves the cursor service out, to show
 * what still works without it.
 */
#include "common/driver/CursorDriver.h"
#include "../../tkit/display/DrawnBox.h"
#include "common/center/StartUpCenter.h"
#include "common/system/AppLayer.h"
#include "runtime/core/Log.h"
#include "runtime/display/Mouse.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::center::StartUpCenter;
using common::driver::CursorDriver;
using common::system::AppLayer;
using runtime::core::Event;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::DisplayObject;
using runtime::display::Mouse;
using runtime::display::Sprite;
using runtime::display::Stage;
using runtime::host::headless::HeadlessHost;

namespace {

// Door i covers x from 100 * (i + 1) to 100 more, and y from 100 to 200. The points 150, 250 and
// 350 at y = 150 are thus the middles of the three doors, and x = 600 is off all of them.
constexpr double kDoorWidth = 100;
constexpr double kDoorTop = 100;

// Three doors side by side on the main layer, from x = 100 to 400, with the cursor service started.
class Cursors : public ::testing::Test {
protected:
    // Building happens here and not in the constructor, so that a derived fixture can change
    // startService before it is read.
    void SetUp() override
    {
        app = StartUpCenter::startUp(stage, false, false, startService);
        stage->addChild(app);
        for (int i = 0; i < 3; ++i) {
            auto door = drawnBox(kDoorWidth, kDoorWidth);
            door->setPosition(kDoorWidth * (i + 1), kDoorTop);
            app->LAYER_MAIN->addChild(door);
            doors.push_back(door);
        }
        // These listeners record each time the image is put on or taken off, which shows a brief
        // removal that the final state would hide.
        hand->addEventListener(Event::ADDED, {hand.get(), [this](Event&) { imageLog.emplace_back("added"); }});
        hand->addEventListener(Event::REMOVED, {hand.get(), [this](Event&) { imageLog.emplace_back("removed"); }});
        host.frames(1);
    }

    bool showing(const Ref<DisplayObject>& image) const
    {
        // Three things must hold together: the cursor is on the mouse layer, it names this image,
        // and the image is really its child. An image left behind from an earlier registration
        // fails the last two.
        const auto cursor = driver->cursor();
        return cursor->parent() == app->LAYER_MOUSE.get() && cursor->disobj == image && image->parent() == cursor.get();
    }
    bool cursorOff() const { return driver->cursor()->parent() == nullptr; }

    bool startService = true;
    Ref<Stage> stage = make<Stage>(800, 600);
    // Declared after the stage because members are initialised in that order and the host is built
    // from it.
    HeadlessHost host{stage};
    Ref<AppLayer> app;
    std::vector<Ref<Sprite>> doors;
    Ref<Sprite> hand = drawnBox(8, 8);
    Ref<CursorDriver> driver = CursorDriver::getInstance();
    std::vector<std::string> imageLog;
};

class CursorsNotStarted : public Cursors {
protected:
    CursorsNotStarted() { startService = false; }
};

} // namespace

TEST_F(Cursors, TheImageFollowsThePointerOverTheObjectInPlaceOfTheHiddenSystemPointer)
{
    // Hiding the system pointer is the default; a third argument of false turns it off.
    driver->regist(doors[0], hand);
    host.pointerMove(150, 150);
    EXPECT_TRUE(Mouse::isHidden());
    EXPECT_TRUE(showing(hand));
    EXPECT_EQ(app->LAYER_MOUSE->numChildren(), 1);
    const auto cursor = driver->cursor();
    EXPECT_EQ(cursor->x(), 150);
    EXPECT_EQ(cursor->y(), 150);
    // The image lies under the pointer but the mouse layer takes no input: the door keeps the pointer.
    host.pointerMove(170, 160);
    EXPECT_TRUE(showing(hand));
    EXPECT_EQ(cursor->x(), 170);
    EXPECT_EQ(cursor->y(), 160);

    host.pointerMove(600, 150);
    EXPECT_FALSE(Mouse::isHidden());
    EXPECT_TRUE(cursorOff());
    EXPECT_EQ(hand->parent(), nullptr);
    host.pointerMove(620, 170);
    EXPECT_EQ(cursor->x(), 170) << "it follows the pointer only while shown";
}

TEST_F(Cursors, WithHideMouseOffTheSystemPointerStaysBesideTheImage)
{
    driver->regist(doors[0], hand, false);
    host.pointerMove(150, 150);
    EXPECT_FALSE(Mouse::isHidden());
    EXPECT_TRUE(showing(hand));
}

TEST_F(Cursors, MovingAcrossDoorsSharingAnImageTakesItOffAndPutsItBack)
{
    for (const auto& door : doors) {
        driver->regist(door, hand);
    }
    host.pointerMove(150, 150);
    host.pointerMove(250, 150);
    host.pointerMove(350, 150);
    EXPECT_TRUE(showing(hand));
    EXPECT_TRUE(Mouse::isHidden());
    // Each crossing is a leave and an enter, even with the same image: three doors give three
    // additions and two removals in between.
    EXPECT_EQ(imageLog, (std::vector<std::string>{"added", "removed", "added", "removed", "added"}));
}

TEST_F(Cursors, MovingBetweenChildrenOfOneObjectShowsTheSameImageAgain)
{
    auto parent = make<Sprite>();
    parent->setPosition(100, 300);
    parent->addChild(drawnBox(50, 50));
    parent->addChild(drawnBox(50, 50, 50));
    app->LAYER_MAIN->addChild(parent);
    driver->regist(parent, hand);
    // The parent stands at x = 100, so the pointer goes from 20 to 70 inside it, from one 50-wide
    // child to the other, without leaving the registered object.
    host.pointerMove(120, 320);
    host.pointerMove(170, 320);
    EXPECT_TRUE(showing(hand));
    EXPECT_EQ(imageLog, (std::vector<std::string>{"added", "removed", "added"}));
}

TEST_F(Cursors, RemovingAnyRegisteredObjectTakesTheCursorOff)
{
    struct Case {
        const char* name;
        int removed;
        bool removedHides;
        bool hiddenAfter;
    };
    // The cursor goes off whichever object is removed, but the system pointer comes back only if
    // the removed object was registered as hiding it. In the third case door 1 was not, so the
    // pointer stays hidden although door 0 had hidden it.
    for (const Case& c : {Case{"the object under the pointer", 0, true, false},
             Case{"another object that hides the pointer", 1, true, false},
             Case{"another object that keeps the pointer", 1, false, true}}) {
        SCOPED_TRACE(c.name);
        // Leaves the doors first, so that the later move to 150 is a fresh pointer-over under the
        // new registrations.
        host.pointerMove(600, 500);
        driver->regist(doors[0], hand);
        driver->regist(doors[1], hand, c.removedHides);
        host.pointerMove(150, 150);
        ASSERT_TRUE(showing(hand));
        driver->remove(doors[c.removed]);
        EXPECT_TRUE(cursorOff());
        EXPECT_EQ(hand->parent(), nullptr);
        EXPECT_EQ(Mouse::isHidden(), c.hiddenAfter);
        // Undoes the hidden state the third case leaves behind, so that the check after the loop
        // starts from a visible pointer.
        Mouse::show();
    }
    // Removed, the object is no longer watched.
    driver->remove(doors[0]);
    host.pointerMove(600, 500);
    host.pointerMove(150, 150);
    EXPECT_TRUE(cursorOff());
    EXPECT_FALSE(Mouse::isHidden());
    // The last case took door 1 out and the call above door 0, so no entry remains.
    EXPECT_EQ(driver->registrationCount(), 0U);
}

TEST_F(Cursors, RegisteringAgainShowsTheNewImageFromTheNextPointerOver)
{
    auto arrow = drawnBox(4, 4);
    driver->regist(doors[0], hand);
    host.pointerMove(150, 150);
    driver->regist(doors[0], arrow, false);
    // The new image and its hide setting wait for the next pointer-over; the cursor already shown
    // is left alone.
    EXPECT_TRUE(showing(hand));
    host.pointerMove(600, 150);
    host.pointerMove(150, 150);
    EXPECT_TRUE(showing(arrow));
    EXPECT_FALSE(Mouse::isHidden());
    EXPECT_EQ(hand->parent(), nullptr);
    host.pointerMove(600, 150);
    EXPECT_EQ(imageLog, (std::vector<std::string>{"added", "removed"})) << "one pair of watchers";
}

TEST_F(Cursors, ARegistrationLapsesWithItsObject)
{
    auto gone = drawnBox(10, 10);
    driver->regist(gone, hand);
    driver->regist(doors[0], hand);
    EXPECT_EQ(driver->registrationCount(), 2U);
    // The box was not added to any parent, so this drops its last reference here. The count falls
    // because a registration does not keep its object alive.
    gone.reset();
    EXPECT_EQ(driver->registrationCount(), 1U);
}

TEST_F(CursorsNotStarted, ThePointerOverARegisteredObjectFailsButRegisteringAndRemovingWork)
{
    std::vector<std::string> lines;
    auto previous = runtime::core::Log::setSink(
        [&](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    driver->regist(doors[0], hand);
    host.pointerMove(150, 150);
    // Put back before the checks, since the sink writes into the local `lines` and must not
    // outlive it.
    runtime::core::Log::setSink(previous);
    // The error raised by the pointer move is counted by the host and logged; it does not reach
    // the test as an exception.
    EXPECT_EQ(host.errors(), 1U);
    bool named = false;
    for (const auto& line : lines) {
        named = named || line.find(CursorDriver::kNotInstalled) != std::string::npos;
    }
    EXPECT_TRUE(named);
    // The failure comes before the system pointer is hidden, so the user is not left without any
    // pointer.
    EXPECT_FALSE(Mouse::isHidden());
    EXPECT_NO_THROW(driver->remove(doors[0]));
    EXPECT_EQ(driver->registrationCount(), 0U);
}
