#pragma once
// A sleeve of the card album: the card's picture, loaded as it comes into view. A click sends
// "SHOW_CARD" with the card, bubbling, for the album to open it.

#include "mirel/element/CardVo.h"
#include "tkit/ui/containers/QoImgContainer.h"
#include "tkit/ui/controls/QoListItem.h"

namespace mirel::panel::card {

using runtime::core::Ref;

class CardListItem : public tkit::ui::controls::QoListItem {
public:
    static constexpr std::string_view SHOW_CARD = "SHOW_CARD";

    explicit CardListItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::containers::QoImgContainer> container_img;

    // The picture and the sleeve's button, which lies over it, are needed.
    void onSkinComplete() override;
    // A card record: its picture in the box, the box's waiting dots until it has come.
    void onData(const runtime::core::Value& datum) override;
    // Sends "SHOW_CARD" with the row's card.
    void clickHandler();

    // The card shown; none while the sleeve is empty.
    const Ref<element::CardVo>& card() const { return card_; }

    BOOST_DESCRIBE_CLASS(CardListItem, (tkit::ui::controls::QoListItem), (container_img), (), ())

private:
    Ref<element::CardVo> card_;
};

} // namespace mirel::panel::card
