/*
 * Keeps the row's card in step with the datum last given, so that a click sends the card whose
 * picture was asked for.
 */
#include "mirel/panel/card/CardListItem.h"

#include "tkit/event/QoEvent.h"

namespace mirel::panel::card {

CardListItem::CardListItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void CardListItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(btn_select != nullptr, "btn_select");
    requireChild(container_img != nullptr, "container_img");
    btn_select->onClick({this, &CardListItem::clickHandler});
}

void CardListItem::onData(const runtime::core::Value& datum)
{
    card_ = datum.as<element::CardVo>();
    // A datum that is no card, or a card without its table row, empties the sleeve: the earlier
    // picture goes and clicks send nothing.
    if (!card_ || !card_->hasTable()) {
        card_ = nullptr;
        container_img->reset();
        return;
    }
    container_img->loadNetImg(card_->src());
}

void CardListItem::clickHandler()
{
    if (card_) {
        dispatchEvent(tkit::event::QoEvent(SHOW_CARD, runtime::core::Value(card_), true));
    }
}

} // namespace mirel::panel::card
