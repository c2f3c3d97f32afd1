/*
 * Checks, once the skin is bound, that each typed child was found, so that the panel can use them
 * without null tests.
 */
#include "tgu/TGUWaitingPanelUI.h"

namespace tgu {

TGUWaitingPanelUI::TGUWaitingPanelUI(Ref<runtime::display::DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void TGUWaitingPanelUI::onSkinComplete()
{
    requireChild(text_text != nullptr, "text_text");
    requireChild(text_text2 != nullptr, "text_text2");
    requireChild(bar_bar != nullptr, "bar_bar");
    requireChild(mc_mc != nullptr, "mc_mc");
}

} // namespace tgu
