/*
 * Checks how MobiTools sorts systems into platforms and passes key and activation events on to its
 * hooks. The platform is settled by the first query and kept, while key hooks depend on the
 * activity flag that activation events switch.
 */
#include "common/utils/mobi/MobiTools.h"
#include "common/SysSetting.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"

#include <gtest/gtest.h>

#include <string>

using common::utils::mobi::MobiTools;
using runtime::host::Application;

namespace {

struct Detection {
    const char* os;
    const char* platform;
    bool mobi;
};

class MobiToolsDetection : public ::testing::TestWithParam<Detection> {};

void keyUp(std::uint32_t code) { Application::instance().hostKey({false, code, 0, false, false, false}); }

} // namespace

// Each case runs in a process of its own, so the first detection happens here.
TEST_P(MobiToolsDetection, PlatformFromTheStartOfTheSystemNameAndKeptForTheRun)
{
    const Detection& want = GetParam();
    Application::instance().setOsName(want.os);
    EXPECT_EQ(MobiTools::getProtable(), want.platform);
    EXPECT_EQ(MobiTools::isMobi(), want.mobi);

    // Switches to a system of the opposite kind, so an answer worked out afresh would differ from
    // the kept one.
    Application::instance().setOsName(want.mobi ? "Windows 11" : "Linux");
    EXPECT_EQ(MobiTools::getProtable(), want.platform);
    EXPECT_EQ(MobiTools::isMobi(), want.mobi);
    EXPECT_EQ(common::SysSetting::platform, "web") << "detection never changes the setting";
}

INSTANTIATE_TEST_SUITE_P(Systems, MobiToolsDetection,
    ::testing::Values(Detection{"Windows 10", "pc", false}, Detection{"Linux 6.1", "android", true},
        Detection{"Linux", "android", true}, Detection{"iPhone OS 17", "ios", true}, Detection{"iOS", "ios", true},
        Detection{"Mac OS 14", "pc", false}, Detection{"linux", "pc", false}, Detection{"", "pc", false}));

TEST(MobiTools, BackAndMenuKeysReachTheirHooksOnlyWhileActive)
{
    auto tools = MobiTools::getInstance();
    EXPECT_EQ(MobiTools::getInstance(), tools);
    tools->startup();
    keyUp(MobiTools::kBackKey); // no hook set: nothing happens

    int back = 0;
    int menu = 0;
    int activated = 0;
    int deactivated = 0;
    tools->onBackFun = [&] { ++back; };
    tools->onMenuFun = [&] { ++menu; };
    tools->onActioveteFun = [&] { ++activated; };
    tools->onDeactivateFun = [&] { ++deactivated; };

    keyUp(MobiTools::kBackKey);
    keyUp(MobiTools::kMenuKey);
    // The home key and an ordinary letter must leave both counters at 1.
    keyUp(MobiTools::kHomeKey);
    keyUp('A');
    EXPECT_EQ(back, 1);
    EXPECT_EQ(menu, 1);

    Application::instance().hostDeactivate();
    EXPECT_FALSE(tools->activity);
    EXPECT_EQ(deactivated, 1);
    // While the application is inactive, keys are dropped and not saved up: after activation back
    // goes from 1 to 2, not to 3.
    keyUp(MobiTools::kBackKey);
    keyUp(MobiTools::kMenuKey);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(menu, 1);

    Application::instance().hostActivate();
    EXPECT_TRUE(tools->activity);
    EXPECT_EQ(activated, 1);
    keyUp(MobiTools::kBackKey);
    EXPECT_EQ(back, 2);

    // Called without an event, as a host may.
    tools->onDeActivate();
    tools->onActivate();
    EXPECT_EQ(deactivated, 2);
    EXPECT_EQ(activated, 2);
}

TEST(MobiTools, ExitEndsTheApplication)
{
    MobiTools::getInstance()->exit();
    // Exit records a request that the host can read and then returns, so the test can go on to
    // check it.
    EXPECT_TRUE(Application::instance().exitRequested());
}
