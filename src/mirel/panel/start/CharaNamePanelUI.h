#pragma once
// The name input's skin: the heroine's card with the name field, the random button and the confirm.

#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"

namespace mirel::panel::start {

using runtime::core::Ref;

class CharaNamePanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.CharaNamePanelUI";

    // On the given skin, else on kSymbol.
    explicit CharaNamePanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoButton> btn_yes;
    // Typed into by the player; what it holds is the name, as typed.
    Ref<runtime::text::TextField> text_name;
    Ref<tgu::ui::controller::QoLightButton> btn_random;

    // All three are needed: a skin without one fails naming its symbol and the child.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(CharaNamePanelUI, (UIComponent), (btn_yes, text_name, btn_random), (), ())
};

} // namespace mirel::panel::start
