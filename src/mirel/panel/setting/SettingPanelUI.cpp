/*
 * Builds the dialog on its own library symbol, ignoring the caller's skin, and checks once the
 * skin is in place that the four bound buttons were found.
 */
#include "mirel/panel/setting/SettingPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::setting {

SettingPanelUI::SettingPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the settings dialog"))
{
}

void SettingPanelUI::onSkinComplete()
{
    requireChild(btn_bgm != nullptr, "btn_bgm");
    requireChild(btn_effect != nullptr, "btn_effect");
    requireChild(btn_reset != nullptr, "btn_reset");
    requireChild(btn_close != nullptr, "btn_close");
}

} // namespace mirel::panel::setting
