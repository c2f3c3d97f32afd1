/*
 * Shows a list of slots on two rows of buttons and turns a click back into a slot index through
 * the copy kept in shown_. constructed must have built the skin before show is called. A pick is
 * reported at once, a deletion only after a yes in the dialog.
 */
#include "portal/device/SlotPanel.h"

#include "common/view/alert/Alert.h"
#include "portal/device/LocalTime.h"
#include "runtime/text/HtmlText.h"

namespace portal::device {

SlotPanel::SlotPanel(Picked onPicked, Picked onDelete)
    : PortalWindow(SlotPanelUI::kSymbol)
    , onPicked_(std::move(onPicked))
    , onDelete_(std::move(onDelete))
{
}

void SlotPanel::constructed()
{
    PortalWindow::constructed();
    ui = buildSkin<SlotPanelUI>();
    ui->text_title->setText(kTitle);
    for (const auto& button : ui->slotButtons()) {
        button->onClick({this, &SlotPanel::pickHandler});
    }
    for (const auto& button : ui->deleteButtons()) {
        button->onClick({this, &SlotPanel::deleteHandler});
    }
}

std::string SlotPanel::caption(const Slot& slot)
{
    // Players count from 1, so slot index 0 is captioned as number 1.
    const std::string number = "档案" + std::to_string(slot.index + 1) + "  ";
    if (slot.empty()) {
        return number + kEmpty;
    }
    return number + slot.title + "\n" + LocalTime::formatMinutes(slot.savedAt);
}

void SlotPanel::show(const std::vector<Slot>& slots)
{
    // The copy keeps later clicks in step with what is on screen, whatever the caller does with
    // its list.
    shown_ = slots;
    std::vector<std::string> captions;
    for (const auto& slot : shown_) {
        captions.push_back(caption(slot));
    }
    showButtons(ui->slotButtons(), captions);
    const auto deletes = ui->deleteButtons();
    for (std::size_t i = 0; i < deletes.size(); ++i) {
        deletes[i]->setVisible(i < shown_.size() && !shown_[i].empty());
    }
}

void SlotPanel::pickHandler(runtime::core::Event& event)
{
    if (auto i = clicked(ui->slotButtons(), event); i && *i < shown_.size()) {
        // Reports the slot's own index, not the button's place: given only slots 2 and 4, the
        // second button reports 4.
        onPicked_(shown_[*i].index);
    }
}

void SlotPanel::deleteHandler(runtime::core::Event& event)
{
    auto i = clicked(ui->deleteButtons(), event);
    if (!i || *i >= shown_.size()) {
        return;
    }
    const Slot& slot = shown_[*i];
    // Copied out because show may replace shown_ while the dialog is open, which would leave the
    // reference dangling.
    const int index = slot.index;
    // The answer's callback holds the panel, so it can still reach onDelete_ if the owner has let
    // go meanwhile.
    auto self = this->self<SlotPanel>();
    // The dialog writes its text as mark-up; the title is the player's own and shows as typed.
    common::view::alert::Alert::yesno(kDeleteTitle,
        "删除档案" + std::to_string(index + 1) + "「" + runtime::text::HtmlText::escape(slot.title) +
            "」？删除后不能恢复。",
        [self, index] { self->onDelete_(index); });
}

} // namespace portal::device
