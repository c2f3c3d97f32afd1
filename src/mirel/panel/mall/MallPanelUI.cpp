#include "mirel/panel/mall/MallPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::mall {

MallPanelUI::MallPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the clothes shop"))
{
}

void MallPanelUI::onSkinComplete()
{
    requireChild(ui_shop != nullptr, "ui_shop");
    requireChild(btn_fz != nullptr, "btn_fz");
    requireChild(btn_mrmf != nullptr, "btn_mrmf");
    requireChild(btn_xbsp != nullptr, "btn_xbsp");
    requireChild(btn_vip != nullptr, "btn_vip");
    requireChild(btn_close != nullptr, "btn_close");
    // The guests' corner is built like the others and never opened to the player.
    btn_vip->setVisible(false);
    ui_shop->switch_top->buttons.front()->setVisible(false);
    ui_shop->list_leftMenu->setItemClass(kMenuRowClass);
    ui_shop->list_mall->setItemClass(kGarmentRowClass);
}

} // namespace mirel::panel::mall
