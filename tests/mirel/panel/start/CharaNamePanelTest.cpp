// The name input: its random name, the refusal of an empty field, a name kept exactly as typed, and the
// portal's word check with the waiting panel around it.

#include "mirel/panel/start/StartFixture.h"

#include "common/view/alert/YesPanel.h"
#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/start/CharaNamePanel.h"
#include "tgu/TGUWaitingPanel.h"

namespace {

using common::center::PopCenter;
using mirel::panel::start::CharaNamePanel;
using runtime::core::make;
using runtime::core::Ref;

class CharaNamePanelTest : public starttest::StartFixture {
protected:
    // A new game's record and the name input over it, taking the pointer.
    Ref<CharaNamePanel> open(const std::string& apiMode = "local")
    {
        build("local", apiMode);
        auto record = make<mirel::element::MasterVo>();
        record->init();
        mirel::Game::getIns()->master = record;
        const auto panel = make<CharaNamePanel>();
        panel->onComplete = [this] { ++completed; };
        PopCenter::POP(panel);
        settle();
        return panel;
    }
    // Types the name into the emptied field, as the player would, and confirms.
    void confirm(const Ref<CharaNamePanel>& panel, const std::string& name)
    {
        panel->ui->text_name->setText("");
        clickOn(*panel->ui->text_name);
        host->type(name);
        clickOn(*panel->ui->btn_yes);
        host->frames(3);
    }
    static bool waiting() { return stacked<tgu::TGUWaitingPanel>() > 0; }

    int completed = 0;
};

TEST_F(CharaNamePanelTest, ItOpensWithARandomNameOfTheTwoHalvesAndTheRandomButtonDrawsAgain)
{
    const auto panel = open();
    EXPECT_EQ(panel->ui->text_name->text(), "语桐");
    panel->ui->text_name->setText("x");
    clickOn(*panel->ui->btn_random);
    EXPECT_EQ(panel->ui->text_name->text(), "语桐");
}

TEST_F(CharaNamePanelTest, AnEmptyFieldIsRefusedWithANewRandomNameAndNoCheck)
{
    const auto panel = open("net");
    panel->ui->text_name->setText("");
    clickOn(*panel->ui->btn_yes);
    EXPECT_EQ(messages(), std::vector<std::string>{"请输入名称."});
    EXPECT_EQ(panel->ui->text_name->text(), "语桐");
    EXPECT_FALSE(waiting()) << "the check was never asked";
    EXPECT_EQ(completed, 0);
}

TEST_F(CharaNamePanelTest, TheNameIsStoredExactlyAsTyped)
{
    for (const std::string name : {"   ", "<b>{名}", "a=b&c", "[夏]"}) {
        SCOPED_TRACE(name);
        const auto panel = open();
        confirm(panel, name);
        EXPECT_EQ(mirel::Game::currentMaster()->name, name);
        settle();
        EXPECT_EQ(stacked<CharaNamePanel>(), 0) << "the name input left";
    }
    EXPECT_EQ(completed, 4);
}

TEST_F(CharaNamePanelTest, ThePortalsCheckAcceptsOrRefusesAndTheWaitingPanelAlwaysLeaves)
{
    // "net" is the mode the check is for; any other mode but "local" asks the portal the same way.
    for (const std::string mode : {"net", "other"}) {
        SCOPED_TRACE(mode);
        const auto panel = open(mode);
        confirm(panel, "坏蛋");
        settle();
        EXPECT_FALSE(waiting());
        const auto dialog = top<common::view::alert::YesPanel>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ui->text_content->text(), "名称中包含敏感信息，请更改。");
        EXPECT_EQ(panel->ui->text_name->text(), "坏蛋") << "the typed name stays for editing";
        EXPECT_EQ(completed, 0);
        clickOn(*dialog->ui->btn_yes);
        settle();

        confirm(panel, "星遥");
        settle();
        EXPECT_FALSE(waiting());
        EXPECT_EQ(mirel::Game::currentMaster()->name, "星遥");
        EXPECT_EQ(completed, 1);
        completed = 0;
    }
}

} // namespace
