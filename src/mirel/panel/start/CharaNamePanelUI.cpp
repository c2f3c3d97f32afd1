#include "mirel/panel/start/CharaNamePanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::start {

CharaNamePanelUI::CharaNamePanelUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(skin != nullptr ? std::move(skin) : common::view::LibrarySkin::create(kSymbol, "the name input"))
{
}

void CharaNamePanelUI::onSkinComplete()
{
    requireChild(btn_yes != nullptr, "btn_yes");
    requireChild(text_name != nullptr, "text_name");
    requireChild(btn_random != nullptr, "btn_random");
    // Binding leaves a field deaf to the pointer; the player clicks into it to type.
    text_name->setMouseEnabled(true);
}

} // namespace mirel::panel::start
