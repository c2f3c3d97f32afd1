/*
 * Builds the loading screen's component from the library symbol, ignoring the skin argument, and
 * requires its bar and text once the skin is complete.
 */
#include "mirel/panel/loading/LoadingPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::loading {

LoadingPanelUI::LoadingPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the loading screen"))
{
}

void LoadingPanelUI::onSkinComplete()
{
    requireChild(bar_loading != nullptr, "bar_loading");
    requireChild(text_loading != nullptr, "text_loading");
}

} // namespace mirel::panel::loading
