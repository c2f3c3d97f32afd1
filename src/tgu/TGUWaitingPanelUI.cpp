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
    // The bar wraps the skin's child, which holds the authored visibility: the bar itself takes it, so
    // that showing the bar shows it whole.
    if (const auto& barSkin = bar_bar->skin(); barSkin && !barSkin->visible()) {
        barSkin->setVisible(true);
        bar_bar->setVisible(false);
    }
}

} // namespace tgu
