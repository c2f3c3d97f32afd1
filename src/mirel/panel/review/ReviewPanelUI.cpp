#include "mirel/panel/review/ReviewPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::review {

ReviewPanelUI::ReviewPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the story log"))
{
}

void ReviewPanelUI::onSkinComplete()
{
    requireChild(text_text != nullptr, "text_text");
    requireChild(slider_text != nullptr, "slider_text");
    requireChild(btn_close != nullptr, "btn_close");
    // Binding leaves a field that cannot be edited or selected deaf to the pointer; the log takes the
    // wheel, and the bar follows its scroll.
    text_text->setMouseEnabled(true);
    text_text->setMouseWheelEnabled(true);
    slider_text->bindTextField(text_text);
}

} // namespace mirel::panel::review
