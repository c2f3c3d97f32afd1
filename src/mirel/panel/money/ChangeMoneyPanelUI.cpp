#include "mirel/panel/money/ChangeMoneyPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::money {

ChangeMoneyPanelUI::ChangeMoneyPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the coin exchange"))
{
}

void ChangeMoneyPanelUI::onSkinComplete()
{
    requireChild(text_num != nullptr, "text_num");
    requireChild(text_money2 != nullptr, "text_money2");
    requireChild(text_money != nullptr, "text_money");
    requireChild(btn_yes != nullptr, "btn_yes");
    requireChild(btn_close != nullptr, "btn_close");
}

} // namespace mirel::panel::money
