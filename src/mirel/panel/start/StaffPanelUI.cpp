/*
 * Builds the credits on their fixed library symbol, without looking at the given skin, and insists
 * on the close button.
 */
#include "mirel/panel/start/StaffPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::start {

StaffPanelUI::StaffPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the credits screen"))
{
}

void StaffPanelUI::onSkinComplete() { requireChild(btn_close != nullptr, "btn_close"); }

} // namespace mirel::panel::start
