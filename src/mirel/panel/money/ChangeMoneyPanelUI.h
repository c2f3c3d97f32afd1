#pragma once
// The coin exchange's skin: the field for the premium coins to give, the two result lines, confirm and close.

#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::money {

using runtime::core::Ref;

class ChangeMoneyPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.ChangeMoneyPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit ChangeMoneyPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_num;
    Ref<runtime::text::TextField> text_money2;
    Ref<runtime::text::TextField> text_money;
    Ref<tgu::ui::controller::QoLightButton> btn_yes;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    // Every child is needed.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(
        ChangeMoneyPanelUI, (UIComponent), (text_num, text_money2, text_money, btn_yes, btn_close), (), ())
};

} // namespace mirel::panel::money
