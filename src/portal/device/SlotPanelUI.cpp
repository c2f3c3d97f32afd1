/*
 * Checks that the title and both rows of buttons were bound, reporting the first that is missing
 * by its name.
 */
#include "portal/device/SlotPanelUI.h"

#include <string>

namespace portal::device {

SlotPanelUI::SlotPanelUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void SlotPanelUI::onSkinComplete()
{
    requireChild(text_title != nullptr, "text_title");
    int number = 1;
    for (const auto& button : slotButtons()) {
        requireChild(button != nullptr, "slot_" + std::to_string(number++));
    }
    // Without the restart the first delete button would be reported as "del_7".
    number = 1;
    for (const auto& button : deleteButtons()) {
        requireChild(button != nullptr, "del_" + std::to_string(number++));
    }
}

} // namespace portal::device
