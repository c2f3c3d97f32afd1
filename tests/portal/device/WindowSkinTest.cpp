// The portal's windows over the agency game's own skins, as a player meets them: centred on the stage,
// a profile added by typing its name, a slot taken by a click; and a library without the skins.

#include "PortalTestSupport.h"

#include "portal/device/LoginPanelUI.h"
#include "portal/device/SlotPanel.h"
#include "tkit/ui/SkinError.h"

using namespace portaltest;

class GameSkinTest : public PortalFixture {
protected:
    GameSkinTest()
        : PortalFixture(Skins::Game)
    {
    }
    // The window's box in stage coordinates is centred on the stage.
    void expectCentred(const runtime::display::DisplayObject& window)
    {
        const auto box = window.getBounds(stage.get());
        EXPECT_NEAR(box.x + box.width / 2, stage->stageWidth() / 2.0, 1);
        EXPECT_NEAR(box.y + box.height / 2, stage->stageHeight() / 2.0, 1);
    }
};

TEST_F(GameSkinTest, APlayerLogsInAndTakesASlotThroughTheGamesWindows)
{
    portal->showLogin();
    settle();
    expectCentred(*portal->loginPanel());
    const Value account = logIn("林小美");
    EXPECT_EQ(account["name"], Value("林小美"));

    portal->showSaveSlots("新的开始！", "{}");
    settle();
    auto window = portal->slotPanel();
    ASSERT_NE(window, nullptr);
    expectCentred(*window);
    clickOn(*window->ui->slot_6);
    auto taken = answer();
    EXPECT_EQ(taken.type, PortalEvent::SAVE_BACK_INDEX);
    EXPECT_EQ(taken.ret["index"], Value(5));

    portal->showSaveSlots("新的开始！", "{}");
    settle();
    EXPECT_EQ(portal->slotPanel()->ui->slot_6->inText.rfind("档案6  新的开始！\n", 0), 0u);
}

class NoSkinTest : public PortalFixture {
protected:
    NoSkinTest()
        : PortalFixture(Skins::None)
    {
    }
};

TEST_F(NoSkinTest, AWindowWithoutItsSkinFailsNamingTheSymbol)
{
    try {
        portal->showLogin();
        ADD_FAILURE() << "a window without its skin";
    } catch (const tkit::ui::SkinError& e) {
        EXPECT_NE(std::string(e.what()).find(portal::device::LoginPanelUI::kSymbol), std::string::npos);
    }
    EXPECT_EQ(portal->loginPanel(), nullptr);
}
