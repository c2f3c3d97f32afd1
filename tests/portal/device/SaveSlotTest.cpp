// The device portal's save slots: the window that opens a record or takes an empty slot for a fresh one,
// saving into the slot chosen, each profile's own slots, and what the player is told when they fail.

#include "PortalTestSupport.h"

#include "common/view/alert/YesNoPanel.h"
#include "portal/device/SlotPanel.h"

using namespace portaltest;
using portal::device::SaveSlots;
using portal::device::SlotPanel;

namespace {
// The record is handed over as JSON text, and the slots store and return it as text.
constexpr const char* kFresh = R"({"name":"","level":1})";
} // namespace

class SaveSlotTest : public PortalFixture {
protected:
    // Opens the save-slot window and lets it take the pointer.
    Ref<portal::device::SlotPanelUI> openSlots()
    {
        portal->showSaveSlots("新的开始！", kFresh);
        settle();
        EXPECT_NE(portal->slotPanel(), nullptr);
        // The expectation above does not end the test, so a missing panel is checked again here,
        // and the caller then gets a null window.
        return portal->slotPanel() ? portal->slotPanel()->ui : nullptr;
    }
};

TEST_F(SaveSlotTest, TakingAnEmptySlotStoresTheFreshRecordThereAndLaterSavesReplaceIt)
{
    logIn("Lina");
    auto ui = openSlots();
    EXPECT_EQ(ui->text_title->text(), SlotPanel::kTitle);
    for (const auto& button : ui->slotButtons()) {
        EXPECT_NE(button->inText.find(SlotPanel::kEmpty), std::string::npos);
    }
    // The window numbers its slots from 1 and the portal from 0, so a click on slot_3 is answered
    // with index 2.
    clickOn(*ui->slot_3);
    auto taken = answer();
    EXPECT_EQ(taken.type, PortalEvent::SAVE_BACK_INDEX);
    EXPECT_EQ(taken.ret["index"], Value(2));
    EXPECT_EQ(portal->slotPanel(), nullptr) << "the window left";

    // The third argument says whether to ask before a filled slot is overwritten. With false the
    // save goes through at once, although the slot already holds the fresh record.
    portal->saveToSlot("Lina LV:3", R"({"level":3})", false, 2);
    auto saved = answer();
    EXPECT_EQ(saved.type, PortalEvent::SAVE_USER_DATA);
    EXPECT_EQ(saved.ret["index"], Value(2));

    // The next run opens the record that was saved last, under the title it was saved with.
    ui = openSlots();
    EXPECT_EQ(ui->slot_3->inText, "档案3  Lina LV:3\n2026-03-05 10:20");
    // The same click that took the slot while it was empty now opens its record: the answer is
    // GET_USER_DATA with the data, not SAVE_BACK_INDEX.
    clickOn(*ui->slot_3);
    auto opened = answer();
    EXPECT_EQ(opened.type, PortalEvent::GET_USER_DATA);
    EXPECT_EQ(opened.ret["index"], Value(2));
    // The data comes back as the string that was saved, not as a parsed object.
    EXPECT_EQ(opened.ret["data"], Value(R"({"level":3})"));

    // What the window showed is what is on disk.
    std::ifstream file(folder / runtime::io::Storage::fileNameOf("portal"));
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Lina LV:3"), std::string::npos);
}

TEST_F(SaveSlotTest, EachProfileHasItsOwnSlots)
{
    logIn("Lina");
    // Lina takes slot 1 so that the same slot can be looked at under another profile.
    clickOn(*openSlots()->slot_1);
    EXPECT_EQ(answer().type, PortalEvent::SAVE_BACK_INDEX);
    portal->signOut();
    answers();
    logIn("Mira");
    auto ui = openSlots();
    EXPECT_NE(ui->slot_1->inText.find(SlotPanel::kEmpty), std::string::npos);
}

TEST_F(SaveSlotTest, ASlotThatCannotBeWrittenLeavesTheWindowOpenToChooseAgain)
{
    logIn("Lina");
    auto ui = openSlots();
    // The disk fails only once the window is open, so it is the write for the taken slot that goes
    // wrong.
    disk->failing = true;
    clickOn(*ui->slot_1);
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR);
    EXPECT_NE(portal->slotPanel(), nullptr);
    // The slot is read through a newly made SaveSlots and PortalArea, not through the objects the
    // portal itself holds.
    EXPECT_TRUE(SaveSlots(std::make_shared<portal::device::PortalArea>()).at(portal->account()->id, 0).empty())
        << "the failed write is not kept in memory either";
    disk->failing = false;
    // The click goes to the window opened before the failure, which must still accept a choice
    // without being opened again.
    clickOn(*ui->slot_1);
    EXPECT_EQ(answer().type, PortalEvent::SAVE_BACK_INDEX);
}

TEST_F(SaveSlotTest, RequestsThatCannotBeServedAnswerWithTheirNotice)
{
    // No account yet: the window cannot open, and nothing can be saved.
    portal->showSaveSlots("新的开始！", kFresh);
    auto refused = answer();
    EXPECT_EQ(refused.type, PortalEvent::GET_DATA_EXCEP);
    EXPECT_EQ(refused.ret["status"], Value(DevicePortal::kNotLoggedIn));
    portal->saveToSlot("t", "{}", false, 0);
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR);

    logIn("Lina");
    // These are the two indices just outside the valid range of 0 to kCount - 1.
    for (int index : {-1, SaveSlots::kCount}) {
        portal->saveToSlot("t", "{}", false, index);
        EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR) << "slot " << index;
    }
    // Account and index are both valid now, which leaves the failing disk as the only reason for
    // the error.
    disk->failing = true;
    portal->saveToSlot("t", "{}", false, 0);
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR);
}

TEST_F(SaveSlotTest, ClearingASlotEmptiesItOnDiskAndAClearThatFailsKeepsTheRecord)
{
    portal->clearSlot(0);
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR) << "no account";
    logIn("Lina");
    portal->saveToSlot("Lina LV:2", R"({"level":2})", false, 2);
    // Takes the answer to the save, so that the next answer() reads the reply to the clear.
    answers();

    disk->failing = true;
    portal->clearSlot(2);
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR);
    // The portal still serves the old record after the failed clear, so what it shows does not run
    // ahead of the disk.
    EXPECT_EQ(portal->slot(2).data, R"({"level":2})");
    disk->failing = false;
    // The disk works again here, so the refusal can come only from the index, one past the last
    // slot.
    portal->clearSlot(SaveSlots::kCount);
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR) << "no such slot";

    portal->clearSlot(2);
    auto cleared = answer();
    EXPECT_EQ(cleared.type, PortalEvent::SLOT_CLEARED);
    EXPECT_EQ(cleared.ret["index"], Value(2));
    EXPECT_TRUE(SaveSlots(std::make_shared<portal::device::PortalArea>()).at(portal->account()->id, 2).empty())
        << "as read back from disk";
}

TEST_F(SaveSlotTest, ASecondPortalOnTheSameSlotsIsToldTheGameIsOpenTwice)
{
    logIn("Lina");
    openSlots();
    auto second = newPortal();
    // The first portal's window is still open when the second portal asks for the same slots. The
    // second gets the error event and no window.
    second->showSaveSlots("新的开始！", kFresh);
    EXPECT_EQ(answer().type, PortalEvent::MULTIPLE_ERROR);
    EXPECT_EQ(second->slotPanel(), nullptr);
}

TEST_F(SaveSlotTest, AskingFirstOverwritesAFilledSlotOnlyWhenThePlayerAgrees)
{
    logIn("Lina");
    // Asking is switched on, yet slot 0 is empty, so the save is answered without a question.
    portal->saveToSlot("first", "1", true, 0);
    EXPECT_EQ(answer().type, PortalEvent::SAVE_USER_DATA) << "an empty slot is not asked about";

    // The count is compared with its value before the save, so panels counted earlier do not
    // matter.
    const int before = common::view::alert::YesNoPanel::openCount();
    portal->saveToSlot("second", "2", true, 0);
    EXPECT_EQ(common::view::alert::YesNoPanel::openCount(), before + 1);
    settle();
    // The question's second button declines.
    auto dialogs = common::system::AppLayer::app()->LAYER_PANEL->children();
    // The newest dialog is the last child of the panel layer. The cast gives null if something
    // else lies on top.
    auto question = std::dynamic_pointer_cast<common::view::alert::YesNoPanel>(dialogs.back());
    ASSERT_NE(question, nullptr);
    clickOn(*question->ui->btn_no);
    // Declining is reported as a failed save, so the caller gets an answer whichever button is
    // pressed.
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR);
    portal->saveToSlot("third", "3", true, 0);
    settle();
    question = std::dynamic_pointer_cast<common::view::alert::YesNoPanel>(
        common::system::AppLayer::app()->LAYER_PANEL->children().back());
    clickOn(*question->ui->btn_yes);
    EXPECT_EQ(answer().type, PortalEvent::SAVE_USER_DATA);
    // Slot 0 holds "3": the declined "2" was never stored, and the agreed save replaced "1".
    EXPECT_EQ(SaveSlots(std::make_shared<portal::device::PortalArea>()).at(portal->account()->id, 0).data, "3");
}

TEST_F(SaveSlotTest, ASlotTitleShowsAsTypedInTheWindowAndTheDeleteQuestion)
{
    logIn("Lina");
    // The title mixes angle tags, square and curly brackets, a bare ampersand and the text
    // "&amp;". Any of these read as mark-up would change what is shown; "&amp;" has to stay five
    // characters and not become "&".
    const std::string title = "<b>苏&晓[b]{x}</b>&amp; LV:3";
    portal->saveToSlot(title, kFresh, false, 0);
    answers();
    auto ui = openSlots();
    EXPECT_NE(ui->slot_1->inText.find(title), std::string::npos);
    clickOn(*ui->del_1);
    settle();
    auto asked = std::dynamic_pointer_cast<common::view::alert::YesNoPanel>(
        common::system::AppLayer::app()->LAYER_PANEL->children().back());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->ui->text_content->text(), "删除档案1「" + title + "」？删除后不能恢复。");
}

TEST_F(SaveSlotTest, AFilledSlotCanBeDeletedOnceThePlayerAgreesAndTheWindowWaitsOn)
{
    logIn("Lina");
    auto ui = openSlots();
    EXPECT_FALSE(ui->del_1->visible()) << "an empty slot has nothing to delete";
    clickOn(*ui->slot_1);
    answers();
    // Taking the slot closed the window, so it is opened again and ui must be replaced before the
    // delete button is looked at.
    ui = openSlots();
    ASSERT_TRUE(ui->del_1->visible());

    // Fetches the question on top after letting it settle. It is called anew for each click on the
    // delete button, since each click raises its own question.
    auto question = [this] {
        settle();
        return std::dynamic_pointer_cast<common::view::alert::YesNoPanel>(
            common::system::AppLayer::app()->LAYER_PANEL->children().back());
    };
    clickOn(*ui->del_1);
    auto asked = question();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->ui->text_title->text(), SlotPanel::kDeleteTitle);
    clickOn(*asked->ui->btn_no);
    settle();
    // Declining leaves the record in place.
    EXPECT_FALSE(SaveSlots(std::make_shared<portal::device::PortalArea>()).at(portal->account()->id, 0).empty());

    disk->failing = true;
    clickOn(*ui->del_1);
    clickOn(*question()->ui->btn_yes);
    // A delete that fails is told to the player as a message, and the record is still there
    // afterwards.
    EXPECT_EQ(messages().back(), DevicePortal::kNotDeleted);
    EXPECT_FALSE(SaveSlots(std::make_shared<portal::device::PortalArea>()).at(portal->account()->id, 0).empty());
    disk->failing = false;
    host->advance(5000);

    clickOn(*ui->del_1);
    clickOn(*question()->ui->btn_yes);
    // Deleting from the window sends no event, unlike clearSlot(), which answers with
    // SLOT_CLEARED.
    EXPECT_TRUE(answers().empty()) << "the game is told nothing";
    EXPECT_TRUE(SaveSlots(std::make_shared<portal::device::PortalArea>()).at(portal->account()->id, 0).empty());
    // The open window updates in place: slot 1 reads as empty, its delete button goes, and the
    // next click takes it as a fresh slot.
    EXPECT_NE(ui->slot_1->inText.find(SlotPanel::kEmpty), std::string::npos);
    EXPECT_FALSE(ui->del_1->visible());
    clickOn(*ui->slot_1);
    EXPECT_EQ(answer().type, PortalEvent::SAVE_BACK_INDEX);
}
