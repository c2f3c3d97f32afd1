#pragma once
// The title screen's skin: the three buttons, the update notice with its close and show buttons, and the
// art's own clip. Setting it up shows the notice the first time the game runs on a device.

#include "runtime/clip/MovieClip.h"
#include "runtime/tween/Tween.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"

namespace mirel::panel::start {

using runtime::core::Ref;

class StartPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.StartPanelUI";
    // Local storage: true once the update notice was shown on this device.
    static constexpr const char* kUpdateKey = "update11";
    // The notice's fade in and out, in seconds.
    static constexpr double kNoticeFade = 0.5;

    // On the given skin, else on kSymbol.
    explicit StartPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoButton> btn_start;
    Ref<tkit::ui::controls::QoButton> btn_staff;
    Ref<tkit::ui::controls::QoButton> btn_movie;
    Ref<runtime::clip::MovieClip> mc_update;
    Ref<tgu::ui::controller::QoLightButton> btn_update;
    Ref<tkit::ui::controls::QoButton> btn_updateShow;
    Ref<runtime::clip::MovieClip> mc_xsyp;
    // The notice's running fade.
    Ref<runtime::tween::Tween> t;

    // Hides the notice, shows it once per device and binds its buttons; a skin without one of the
    // children fails naming it.
    void onSkinComplete() override;

    // Fades the notice in and shows its close button.
    void showUpdate();
    // Fades the notice out and hides its close button.
    void hideUpdate();

    BOOST_DESCRIBE_CLASS(StartPanelUI, (UIComponent),
        (btn_start, btn_staff, btn_movie, mc_update, btn_update, btn_updateShow, mc_xsyp), (), ())

private:
    void stopFade();
    void hiddenHandler();
};

} // namespace mirel::panel::start
