/*
 * Passes the skin to the base component and insists on the confirm button, leaving the other
 * children optional.
 */
#include "common/view/alert/YesNoPanelUI.h"

namespace common::view::alert {

YesNoPanelUI::YesNoPanelUI(Ref<runtime::display::DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void YesNoPanelUI::onSkinComplete() { requireChild(btn_yes != nullptr, "btn_yes"); }

} // namespace common::view::alert
