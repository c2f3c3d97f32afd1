/*
 * Puts the card view on its library symbol and checks all six children when the skin completes,
 * because CardViewPanel attaches its handlers and fills the texts and picture without null checks
 * of its own.
 */
#include "mirel/panel/card/CardViewPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::card {

CardViewPanelUI::CardViewPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the card view"))
{
}

void CardViewPanelUI::onSkinComplete()
{
    requireChild(container_img != nullptr, "container_img");
    requireChild(text_name != nullptr, "text_name");
    requireChild(text_buff != nullptr, "text_buff");
    requireChild(text_info != nullptr, "text_info");
    requireChild(btn_set != nullptr, "btn_set");
    requireChild(btn_close != nullptr, "btn_close");
}

} // namespace mirel::panel::card
