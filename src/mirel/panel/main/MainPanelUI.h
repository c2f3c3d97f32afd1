#pragma once
// The hub street's skin: the sky and the two street layers behind the buildings, the buildings, the light
// over the street, and the status bar that the hub shares with the screens reached from it.

#include "mirel/panel/main/MainBuildsUI.h"
#include "mirel/panel/main/RoleInfoUI.h"
#include "runtime/clip/MovieClip.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::main {

using runtime::core::Ref;

class MainPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.MainPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit MainPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::clip::MovieClip> mc_sky;
    Ref<runtime::clip::MovieClip> mc_back;
    Ref<runtime::clip::MovieClip> mc_mid;
    Ref<MainBuildsUI> mc_front;
    Ref<runtime::clip::MovieClip> mc_light;
    Ref<RoleInfoUI> ui_info;

    // Every layer, the light and the bar are needed: a skin without one fails naming it. The light holds.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(MainPanelUI, (UIComponent), (mc_sky, mc_back, mc_mid, mc_front, mc_light, ui_info), (), ())
};

} // namespace mirel::panel::main
