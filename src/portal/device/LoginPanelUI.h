#pragma once
// The skin of the login window: a button for each profile of the device, and a field with a button that
// adds a profile of the name typed into it.

#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

#include <vector>

namespace portal::device {

using runtime::core::Ref;
using tgu::ui::controller::QoLightButton;

class LoginPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "portal.LoginPanelUI";

    explicit LoginPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_title;
    Ref<QoLightButton> btn_1;
    Ref<QoLightButton> btn_2;
    Ref<QoLightButton> btn_3;
    Ref<QoLightButton> btn_4;
    Ref<QoLightButton> btn_5;
    Ref<QoLightButton> btn_6;
    // An input field.
    Ref<runtime::text::TextField> text_name;
    Ref<QoLightButton> btn_add;

    // The profile buttons in order.
    std::vector<Ref<QoLightButton>> profileButtons() const { return {btn_1, btn_2, btn_3, btn_4, btn_5, btn_6}; }

    // Every child is needed: a skin without one fails naming its symbol and the child.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(
        LoginPanelUI, (UIComponent), (text_title, btn_1, btn_2, btn_3, btn_4, btn_5, btn_6, text_name, btn_add), (), ())
};

} // namespace portal::device
