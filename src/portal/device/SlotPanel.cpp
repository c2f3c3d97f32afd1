#include "portal/device/SlotPanel.h"

#include "portal/device/LocalTime.h"

namespace portal::device {

SlotPanel::SlotPanel(Picked onPicked)
    : PortalWindow(SlotPanelUI::kSymbol)
    , onPicked_(std::move(onPicked))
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
}

std::string SlotPanel::caption(const Slot& slot)
{
    const std::string number = "档案" + std::to_string(slot.index + 1) + "  ";
    if (slot.empty()) {
        return number + kEmpty;
    }
    return number + slot.title + "\n" + LocalTime::formatMinutes(slot.savedAt);
}

void SlotPanel::show(const std::vector<Slot>& slots)
{
    shown_ = slots;
    std::vector<std::string> captions;
    for (const auto& slot : shown_) {
        captions.push_back(caption(slot));
    }
    showButtons(ui->slotButtons(), captions);
}

void SlotPanel::pickHandler(runtime::core::Event& event)
{
    if (auto i = clicked(ui->slotButtons(), event); i && *i < shown_.size()) {
        onPicked_(shown_[*i].index);
    }
}

} // namespace portal::device
