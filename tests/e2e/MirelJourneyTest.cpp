// Mirel played as a new player plays it, through the drive tool's commands: the opening movie, the title,
// the heroine's name, the first task's story, the dressing room with its tutorial, the grading, the
// after-story and the save; then a new run of the game finds the record. Once with the record in local
// storage, and once in a slot of the portal on this device, logging in and taking a slot on the way.

#include "MirelSession.h"

#include "mirel/net/NetCenter.h"
#include "portal/device/DevicePortal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using mirel::net::NetCenter;
using runtime::core::Value;

class MirelJourney : public e2e::MirelSession {};

TEST_F(MirelJourney, ANewPlayerInLocalStoragePlaysTheFirstTaskAndFindsItSavedOnTheNextRun)
{
    startGame();
    throughTheTitle();
    nameTheHeroine();
    const auto shown = playTheFirstTask();
    EXPECT_NE(std::find(shown.begin(), shown.end(), kSaved), shown.end()) << "the save message";
    expectTheFirstTaskDone(area("mirel")["master"]);
    EXPECT_EQ(NetCenter::getIns()->saveMode, NetCenter::LOCAL);
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);

    // The next run: no opening movie, and the start goes straight to the hub street with that record.
    const Value restarted = restart("until StartPanel/btn_start 20000\nclick StartPanel/btn_start\n"
                                    "wait 8000\n");
    EXPECT_TRUE(node(restarted, "CharaNamePanel").isUndefined()) << "no name input for a named heroine";
    EXPECT_FALSE(node(restarted, "MainPanel").isUndefined());
    EXPECT_EQ(field(restarted, "text_level", "text"), Value("等级 1")) << "the status bar shows the record";
}

TEST_F(MirelJourney, ANewPlayerInAPortalSlotPlaysTheFirstTaskAndFindsItSavedOnTheNextRun)
{
    startGame({"--set", "save_mode=net"});
    throughTheTitle();
    // The portal's login: a new profile by name; its save slots: the third, empty, takes the new game.
    press("LoginPanel/text_name");
    run("type Lina");
    press("LoginPanel/btn_add");
    press("SlotPanel/slot_3");
    nameTheHeroine();
    const auto shown = playTheFirstTask();
    EXPECT_NE(std::find(shown.begin(), shown.end(), kSaved), shown.end()) << "the save message";
    EXPECT_EQ(NetCenter::getIns()->dataslot, 2);

    // The record is in the slot taken, under the heroine's name and level, and nothing of it locally.
    {
        const auto device = runtime::core::cast<portal::device::DevicePortal>(mirel::MIRELProject::serviceHold);
        ASSERT_NE(device, nullptr);
        const auto slot = device->slot(2);
        EXPECT_EQ(slot.title, std::string(kName) + " LV:1");
        expectTheFirstTaskDone(runtime::core::json::parse(slot.data));
    }
    EXPECT_TRUE(area("mirel")["master"].isUndefined());
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);

    // The next run: the same profile, the same slot, and the hub street. This run's portal lets go of
    // the slots, as a run that ends does.
    mirel::MIRELProject::serviceHold = nullptr;
    const Value restarted = restart("until StartPanel/btn_start 20000\nclick StartPanel/btn_start\n"
                                    "until LoginPanel/btn_1 20000\nclick LoginPanel/btn_1\n"
                                    "until SlotPanel/slot_3 20000\nclick SlotPanel/slot_3\n"
                                    "wait 8000\n",
        {"--set", "save_mode=net"});
    EXPECT_TRUE(node(restarted, "CharaNamePanel").isUndefined()) << "no name input for a named heroine";
    EXPECT_FALSE(node(restarted, "MainPanel").isUndefined());
    EXPECT_EQ(field(restarted, "text_level", "text"), Value("等级 1")) << "the status bar shows the record";
}

} // namespace
