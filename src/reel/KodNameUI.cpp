/*
 * Hands the skin to the base component and, once that skin is complete, requires both of its named
 * children.
 */
#include "reel/KodNameUI.h"

namespace reel {

KodNameUI::KodNameUI(Ref<runtime::display::DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void KodNameUI::onSkinComplete()
{
    requireChild(mc_bg != nullptr, "mc_bg");
    requireChild(text_name != nullptr, "text_name");
}

} // namespace reel
