/*
 * Checks where StageLocator puts a box on an 800 x 600 stage and how autoFix derives the edge
 * offsets in FIX from the shapes of screen and stage. The settings are static, so a value set in
 * one place stays for the calls that follow.
 */
#include "common/utils/StageLocator.h"
#include "../../tkit/display/DrawnBox.h"
#include "common/driver/StageDriver.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/host/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::driver::StageDriver;
using common::utils::StageLocator;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Sprite;
using runtime::display::Stage;
using runtime::host::Application;

TEST(StageLocator, SidesPutTheVisibleEdgeAgainstTheStage)
{
    StageDriver::startup(make<Stage>(800, 600));
    // The offsets run top, right, bottom, left. Right gives 800 + 7 - 10 - 100 = 697 for the
    // visible left edge; centring ignores them.
    StageLocator::FIX = {-5, 7, 5, -7};
    struct Case {
        std::string h, v;
        double hSpace, vSpace;
        double x, y; // where the visible box's top-left ends
    };
    const std::vector<Case> cases = {
        {"center", "center", 0, 0, 350, 275}, {"left", "top", 10, 4, -7 + 10, -5 + 4},
        {"right", "bottom", 10, 4, 800 + 7 - 10 - 100, 600 + 5 - 4 - 50},
        {"none", "center", 3, 0, 33 - 20 + 3, 275}, // the origin starts at 33 and moves by the space only
    };
    for (const Case& c : cases) {
        auto box = drawnBox(100, 50, -20, -10);
        box->setPosition(33, 44);
        StageLocator::setSide(*box, c.h, c.v, c.hSpace, c.vSpace);
        // The drawing starts 20 left of and 10 above the origin, so this turns the origin into the
        // visible corner.
        EXPECT_DOUBLE_EQ(box->x() - 20, c.x) << c.h << "/" << c.v;
        EXPECT_DOUBLE_EQ(box->y() - 10, c.y) << c.h << "/" << c.v;
    }
}

TEST(StageLocator, PositionFaceFloatAndPanelCentre)
{
    StageDriver::startup(make<Stage>(800, 600));
    auto box = drawnBox(100, 50, -20, -10);
    box->setPosition(1, 2);
    // An unknown side name leaves its axis alone, and "bottom" puts the origin, not the visible
    // edge, at 600.
    StageLocator::setPosition(*box, "middle", "bottom");
    EXPECT_EQ(box->x(), 1);
    EXPECT_EQ(box->y(), 600);
    StageLocator::setFace(*box, "left", "up");
    // Left and up move the box by its own size: 1 - 100 = -99 and 600 - 50 = 550. Right and
    // unknown names move nothing.
    EXPECT_EQ(box->x(), -99);
    EXPECT_EQ(box->y(), 550);
    StageLocator::setFace(*box, "right", "sideways");
    StageLocator::setFloat(*box, 9, -10);
    EXPECT_EQ(box->x(), -90);
    EXPECT_EQ(box->y(), 540);
    StageLocator::oriWidth = 600;
    StageLocator::oriHeight = 400;
    // Centres the original panel size, not the box: (800 - 600) / 2 and (600 - 400) / 2.
    StageLocator::setStagePanelCenter(*box);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->y(), 100);
}

TEST(StageLocator, AutoFixOffPhonesLeavesTheOffsetsAtZero)
{
    Application::instance().setOsName("Windows 10");
    Application::instance().setScreenResolution(960, 540);
    StageDriver::startup(make<Stage>(800, 600));
    std::vector<std::string> lines;
    auto previous = runtime::core::Log::setSink([&](auto, std::string_view line) { lines.emplace_back(line); });
    StageLocator::autoFix();
    // Put back before lines goes out of scope, as the sink writes into it by reference.
    runtime::core::Log::setSink(previous);
    EXPECT_EQ(StageLocator::FIX, (std::array<double, 4>{0, 0, 0, 0}));
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines.front(), "-----自动修正浮动 in:");
    EXPECT_EQ(lines.back(), "-----自动修正end-----");
}

TEST(StageLocator, AutoFixOnAPhoneWidensTheAxisThatNeedsIt)
{
    struct Case {
        int screenW, screenH, stageW, stageH;
        std::array<double, 4> fix;
    };
    Application::instance().setOsName("Linux");
    StageLocator::FIX = {1, 2, 3, 4};
    for (const Case& c : std::vector<Case>{
             {960, 540, 800, 600, {1, 133, 3, -133}},
             {540, 960, 640, 960, {-89, 133, 89, -133}}, // only the axis that needs a fix is written
             {600, 800, 600, 800, {-89, 133, 89, -133}}, // same shape: nothing changes
         }) {
        Application::instance().setScreenResolution(c.screenW, c.screenH);
        StageDriver::startup(make<Stage>(c.stageW, c.stageH));
        StageLocator::autoFix();
        EXPECT_EQ(StageLocator::FIX, c.fix) << c.screenW << "x" << c.screenH;
    }
}
