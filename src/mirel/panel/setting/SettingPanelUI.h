#pragma once
// The settings dialog's skin: the music and effect switches (a selected button is a switch that is on),
// the wipe of the saved game and close.

#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"

namespace mirel::panel::setting {

using runtime::core::Ref;

class SettingPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.SettingPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit SettingPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoButton> btn_bgm;
    Ref<tgu::ui::controller::QoLightButton> btn_effect;
    Ref<tkit::ui::controls::QoButton> btn_reset;
    Ref<tgu::ui::controller::QoLightButton> btn_close;

    // Every child is needed.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(SettingPanelUI, (UIComponent), (btn_bgm, btn_effect, btn_reset, btn_close), (), ())
};

} // namespace mirel::panel::setting
