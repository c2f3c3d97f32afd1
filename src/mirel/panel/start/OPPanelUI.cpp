/*
 * Builds the frame on its fixed library symbol and refuses a skin that lacks the close button or
 * the movie's holder.
 */
#include "mirel/panel/start/OPPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::start {

OPPanelUI::OPPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the opening movie"))
{
}

void OPPanelUI::onSkinComplete()
{
    requireChild(btn_close != nullptr, "btn_close");
    requireChild(container_op != nullptr, "container_op");
}

} // namespace mirel::panel::start
