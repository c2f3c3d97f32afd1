/*
 * Checks that a TouchLighter brightens the object under the pointer, more when pressed, and
 * restores it afterwards. The light helper reads the colour offset as the one sign of the current
 * state. The Lighting tests run once as a touch device and once as a desktop, and expect the same
 * results from both.
 */
#include "common/utils/TouchLighter.h"
#include "runtime/core/Fields.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>

using common::utils::TouchLighter;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Sprite;
using runtime::display::Stage;
using runtime::host::headless::HeadlessHost;

namespace {

// A control with a public enabled flag, as the lighter reads it.
class Lamp : public Sprite {
public:
    bool enabled = true;
    // Describing the field makes it readable by name, so a control needs no common base class to
    // offer the flag.
    BOOST_DESCRIBE_CLASS(Lamp, (), (enabled), (), ())
};

Ref<Lamp> lampAt(double x)
{
    // The lamps span x 100 to 200 and 300 to 400, so the tests use 150 and 350 to hit them and 600
    // to miss both.
    auto lamp = make<Lamp>();
    lamp->graphics().beginFill(0x336699);
    lamp->graphics().drawRect(0, 0, 100, 100);
    lamp->graphics().endFill();
    lamp->setPosition(x, 100);
    return lamp;
}

// The red offset of an object's colour transform: 0 plain, 25 hovered, 51 pressed at the default strengths.
double light(const runtime::display::DisplayObject& object) { return object.colorTransform().redOffset; }

// Runs on a touch device (the runtime's "Linux") and on a desktop system, which listen to different events.
class Lighting : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // The lighter member is built before this line runs, so the system name is in place for
        // setDisplay but not for the constructor.
        runtime::host::Application::instance().setOsName(GetParam());
        runtime::core::Registry::add<Lamp>("net.tesmo.test.Lamp");
        stage->addChild(first);
        stage->addChild(second);
        host.frames(1);
    }

    Ref<Stage> stage = make<Stage>(800, 600);
    HeadlessHost host{stage};
    Ref<TouchLighter> lighter = make<TouchLighter>();
    Ref<Lamp> first = lampAt(100);
    Ref<Lamp> second = lampAt(300);
};

} // namespace

TEST(TouchLighterTransforms, BrightenEveryChannelByTheStrengthCutToAWholeNumber)
{
    const auto lighter = make<TouchLighter>();
    for (const auto& transform : {lighter->hoverTransform(), lighter->pressTransform()}) {
        EXPECT_EQ(transform.redMultiplier, 1);
        EXPECT_EQ(transform.greenOffset, transform.redOffset);
        EXPECT_EQ(transform.blueOffset, transform.redOffset);
    }
    EXPECT_EQ(lighter->hoverTransform().redOffset, 25);
    EXPECT_EQ(lighter->pressTransform().redOffset, 51);
    const auto strong = make<TouchLighter>(0.5, 1);
    // 0.5 * 255 is 127.5, which is cut to 127 and not rounded up.
    EXPECT_EQ(strong->hoverTransform().redOffset, 127);
    EXPECT_EQ(strong->pressTransform().redOffset, 255);
}

TEST_P(Lighting, HoverPressReleaseAndLeaveOnlyTheObjectUnderThePointer)
{
    lighter->setDisplay(*first);
    lighter->setDisplay(*second);
    host.pointerMove(150, 150);
    EXPECT_EQ(light(*first), 25);
    EXPECT_EQ(light(*second), 0);
    host.pointerDown(150, 150);
    EXPECT_EQ(light(*first), 51);
    host.pointerUp(150, 150);
    EXPECT_EQ(light(*first), 25);
    host.pointerMove(350, 150);
    EXPECT_EQ(light(*first), 0);
    EXPECT_EQ(light(*second), 25);
    host.pointerMove(600, 150);
    EXPECT_EQ(light(*second), 0);
}

TEST_P(Lighting, ADisabledObjectKeepsItsLookAndReturnsToPlainOnLeaving)
{
    lighter->setDisplay(*first);
    host.pointerMove(150, 150);
    host.pointerDown(150, 150);
    ASSERT_EQ(light(*first), 51);
    // Disabled while pressed: the release leaves the pressed look, and leaving still clears it, so
    // a disabled object cannot stay lit for good. Entering and pressing again then has no effect.
    first->enabled = false;
    host.pointerUp(150, 150);
    EXPECT_EQ(light(*first), 51) << "release does not brighten a disabled object";
    host.pointerMove(600, 150);
    EXPECT_EQ(light(*first), 0);
    host.pointerMove(150, 150);
    host.pointerDown(150, 150);
    EXPECT_EQ(light(*first), 0);
}

TEST_P(Lighting, AfterRemoveDisplayTheObjectIsPlainAndStaysSo)
{
    lighter->setDisplay(*first);
    host.pointerMove(150, 150);
    host.pointerDown(150, 150);
    // Removed in the middle of a press, so the look must be cleared here; no later release or
    // leave will do it.
    lighter->removeDisplay(*first);
    EXPECT_EQ(light(*first), 0);
    host.pointerUp(150, 150);
    host.pointerMove(600, 150);
    host.pointerMove(150, 150);
    host.pointerDown(150, 150);
    EXPECT_EQ(light(*first), 0);
}

TEST_P(Lighting, TheObjectsDoNotKeepTheLighterAlive)
{
    lighter->setDisplay(*first);
    const runtime::core::WeakRef<TouchLighter> watched = lighter;
    // Drops the last strong reference. Expiry proves that the listeners on the lamp hold none, and
    // the pointer events after it must find nothing to call.
    lighter.reset();
    EXPECT_TRUE(watched.expired());
    host.pointerMove(150, 150);
    host.pointerDown(150, 150);
    EXPECT_EQ(light(*first), 0);
    EXPECT_EQ(host.errors(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Devices, Lighting, ::testing::Values("Linux", "Windows 10"),
    [](const auto& param) { return std::string(param.param).starts_with("Linux") ? "touch" : "mouse"; });
