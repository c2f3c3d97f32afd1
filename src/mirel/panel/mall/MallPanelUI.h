#pragma once
// The clothes shop's skin: the boutique's room with its three category entries (and a fourth, the
// guests' corner, hidden for good), the screen's close button and the shop box waiting off the right
// edge of the stage.

#include "mirel/panel/main/RoleInfoUI.h"
#include "mirel/panel/mall/MallShopUI.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::mall {

using runtime::core::Ref;

class MallPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.MallPanelUI";
    static constexpr const char* kMenuRowClass = "net.tesmo.mirel.panel.mall.MallMenuItem";
    static constexpr const char* kGarmentRowClass = "net.tesmo.mirel.panel.mall.MallListItem";

    // Always on kSymbol, whatever skin is given.
    explicit MallPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<MallShopUI> ui_shop;
    Ref<tgu::ui::controller::QoLightButton> btn_fz;
    Ref<tgu::ui::controller::QoLightButton> btn_mrmf;
    Ref<tgu::ui::controller::QoLightButton> btn_xbsp;
    Ref<tgu::ui::controller::QoLightButton> btn_vip;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    // The one status bar, the street's, while the shop carries it; the skin has none of its own.
    Ref<main::RoleInfoUI> ui_info;

    // Every child is needed: a skin without one fails naming it. Hides the guests' entry and tab, and
    // gives the sub-menu column and the shelf their row classes.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(MallPanelUI, (UIComponent), (ui_shop, btn_fz, btn_mrmf, btn_xbsp, btn_vip, btn_close), (), ())
};

} // namespace mirel::panel::mall
