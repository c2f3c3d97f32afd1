#pragma once
// The card view's skin: the card's picture, its name, its bonus line and description, set as poster and
// close.

#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/containers/QoImgContainer.h"

namespace mirel::panel::card {

using runtime::core::Ref;

class CardViewPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.CardViewPanelUI";

    // Always on kSymbol, whatever skin is given.
    explicit CardViewPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::containers::QoImgContainer> container_img;
    Ref<runtime::text::TextField> text_name;
    Ref<runtime::text::TextField> text_buff;
    Ref<runtime::text::TextField> text_info;
    Ref<tgu::ui::controller::QoLightButton> btn_set;
    Ref<tgu::ui::controller::QoLightButton> btn_close;

    // Every child is needed: a skin without one fails naming it.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(
        CardViewPanelUI, (UIComponent), (container_img, text_name, text_buff, text_info, btn_set, btn_close), (), ())
};

} // namespace mirel::panel::card
