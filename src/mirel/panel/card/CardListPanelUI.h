#pragma once
// The card album's skin: a page of card sleeves, the slider that chooses the page, and close.

#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoSliderBar.h"

namespace mirel::panel::card {

using runtime::core::Ref;

class CardListPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.CardListPanelUI";
    static constexpr const char* kRowClass = "net.tesmo.mirel.panel.card.CardListItem";

    // Always on kSymbol, whatever skin is given.
    explicit CardListPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoDataList> list_card;
    Ref<tkit::ui::controls::QoSliderBar> slider_card;
    Ref<tgu::ui::controller::QoLightButton> btn_close;

    // The list, the slider and close are needed; the list takes its rows.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(CardListPanelUI, (UIComponent), (list_card, slider_card, btn_close), (), ())
};

} // namespace mirel::panel::card
