/*
 * Builds the skin once in constructed() and refills it from the player's record in init(). Cards
 * run from the record's map through sortedCards() into the list, whose page count then sets up the
 * slider. From there a slider change turns the list's page, and a sleeve's event opens the view of
 * its card.
 */
#include "mirel/panel/card/CardListPanel.h"

#include "common/center/PopCenter.h"
#include "mirel/Game.h"
#include "mirel/panel/card/CardListItem.h"
#include "mirel/panel/card/CardViewPanel.h"
#include "tkit/event/QoEvent.h"
#include "tkit/event/UIEvent.h"

#include <algorithm>
#include <vector>

namespace mirel::panel::card {

using runtime::core::make;
using runtime::core::Value;

void CardListPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<CardListPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    ui->btn_close->onClick({this, &CardListPanel::closeHandler});
    ui->slider_card->addEventListener(tkit::event::UIEvent::CHANGE, {this, &CardListPanel::sliderHandler});
    ui->list_card->addEventListener(CardListItem::SHOW_CARD, {this, &CardListPanel::showCardHandler});
}

Value CardListPanel::sortedCards(const element::MasterVo& player)
{
    std::vector<Ref<element::CardVo>> cards;
    if (player.cards.isObject()) {
        for (const auto& [key, entry] : player.cards.asObject()) {
            if (auto record = entry.as<element::CardVo>(); record && record->hasTable()) {
                cards.push_back(record);
            }
        }
    }
    // The album's order comes from this sort alone, not from the order the map is walked in.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    runtime::core::Array list;
    for (const auto& record : cards) {
        list.emplace_back(record);
    }
    return Value(std::move(list));
}

void CardListPanel::init()
{
    ui->list_card->setDatas(sortedCards(*Game::currentMaster()));
    // Comes after setDatas(), because the page count is read from the filled list.
    sliderUpdate();
}

void CardListPanel::sliderUpdate()
{
    const auto& list = *ui->list_card;
    auto& slider = *ui->slider_card;
    const int pages = list.totalPages();
    // Four pages pass 4 and 0.25; an empty album passes 1 and 1.0, so nothing is divided by zero.
    slider.set(std::max(pages, 1), 1, true, pages > 0 ? 1.0 / pages : 1.0);
    slider.setVisible(pages > 1);
    // The slider points at the page the album shows, on a return from a card's view too.
    slider.setValue(list.curPage());
}

// The cast drops a fraction: 2.7 would turn to page 2.
void CardListPanel::sliderHandler() { ui->list_card->turnPage(static_cast<int>(ui->slider_card->value())); }

void CardListPanel::showCardHandler(runtime::core::Event& event)
{
    auto record = static_cast<tkit::event::QoEvent&>(event).data.as<element::CardVo>();
    if (!record) {
        return;
    }
    // Not showOutAndRemove(), which close uses: CardViewPanel gets the album back through getIns()
    // and pops it in again.
    showOut();
    auto view = make<CardViewPanel>();
    view->card = record;
    common::center::PopCenter::POP(view);
}

void CardListPanel::closeHandler() { showOutAndRemove(); }

} // namespace mirel::panel::card
