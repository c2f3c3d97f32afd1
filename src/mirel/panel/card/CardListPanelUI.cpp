/*
 * Puts the album on its library symbol and checks the children that CardListPanel then wires
 * without null checks of its own.
 */
#include "mirel/panel/card/CardListPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::card {

CardListPanelUI::CardListPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the card album"))
{
}

void CardListPanelUI::onSkinComplete()
{
    requireChild(list_card != nullptr, "list_card");
    requireChild(slider_card != nullptr, "slider_card");
    requireChild(btn_close != nullptr, "btn_close");
    // Follows the checks, since it already goes through list_card.
    list_card->setItemClass(kRowClass);
}

} // namespace mirel::panel::card
