/*
 * Checks, once the skin is complete, that the title, the name field and every button were bound,
 * numbering the profile buttons from 1 so that a missing third is reported as "btn_3".
 */
#include "portal/device/LoginPanelUI.h"

#include <string>

namespace portal::device {

LoginPanelUI::LoginPanelUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void LoginPanelUI::onSkinComplete()
{
    requireChild(text_title != nullptr, "text_title");
    int number = 1;
    for (const auto& button : profileButtons()) {
        requireChild(button != nullptr, "btn_" + std::to_string(number++));
    }
    requireChild(text_name != nullptr, "text_name");
    requireChild(btn_add != nullptr, "btn_add");
}

} // namespace portal::device
