#include "mirel/panel/main/MainPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::main {

MainPanelUI::MainPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the hub street"))
{
}

void MainPanelUI::onSkinComplete()
{
    requireChild(mc_sky != nullptr, "mc_sky");
    requireChild(mc_back != nullptr, "mc_back");
    requireChild(mc_mid != nullptr, "mc_mid");
    requireChild(mc_front != nullptr, "mc_front");
    requireChild(mc_light != nullptr, "mc_light");
    requireChild(ui_info != nullptr, "ui_info");
    // The pointer picks the light's frame; it never plays by itself. It lies over the whole street, so it
    // must let the pointer through to the doors.
    mc_light->stop();
    mc_light->setMouseEnabled(false);
    mc_light->setMouseChildren(false);
}

} // namespace mirel::panel::main
