#include "mirel/panel/review/ReviewPanelUI.h"

#include "mirel/panel/LibrarySkin.h"

namespace mirel::panel::review {

ReviewPanelUI::ReviewPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(librarySkin(kSymbol, "the story log's skin"))
{
}

void ReviewPanelUI::onSkinComplete()
{
    requireChild(list_log != nullptr, "list_log");
    requireChild(slider_text != nullptr, "slider_text");
    requireChild(btn_close != nullptr, "btn_close");
}

} // namespace mirel::panel::review
