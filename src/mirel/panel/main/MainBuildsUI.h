#pragma once
// The street's front layer: the agency, the clothes shop and the heroine's home, each a drawn building
// with its door button. The first time the street is built the buildings drop into place one after the
// other, and the doors take the hand pointer.

#include "runtime/clip/MovieClip.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::main {

using runtime::core::Ref;

class MainBuildsUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kCursor = "ui.Cursor";
    // The intro: the pause before the first building moves, each building's drop, and how far above its
    // place each one starts.
    static constexpr double kIntroDelay = 1.2;
    static constexpr double kIntroTime = 0.5;
    static constexpr double kIntroRise = 100;

    explicit MainBuildsUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tgu::ui::controller::QoLightButton> btn_company;
    Ref<tgu::ui::controller::QoLightButton> btn_mall;
    Ref<tgu::ui::controller::QoLightButton> btn_home;
    Ref<runtime::clip::MovieClip> mc_company;
    Ref<runtime::clip::MovieClip> mc_mall;
    Ref<runtime::clip::MovieClip> mc_home;

    // All six are needed. Starts the intro and gives the doors the hand pointer.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(
        MainBuildsUI, (UIComponent), (btn_company, btn_mall, btn_home, mc_company, mc_mall, mc_home), (), ())
};

} // namespace mirel::panel::main
