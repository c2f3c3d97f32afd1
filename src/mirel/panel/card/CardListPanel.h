#pragma once
// The card album, opened by the status bar's card button over whatever screen is current, which stays
// underneath: the theme cards the player has gained, a page of sleeves at a time in the order of their
// ids, with the slider choosing the page. A card opens its view, which comes back here on the page the
// album was on; close discards the album, so the next visit builds it anew on page 1.

#include "mirel/element/MasterVo.h"
#include "mirel/panel/card/CardListPanelUI.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

namespace runtime::core {
class Event;
}

namespace mirel::panel::card {

class CardListPanel : public tgu::TGUPopPanel {
public:
    static Ref<CardListPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<CardListPanel>(); }

    Ref<CardListPanelUI> ui;

    // Every show: the player's cards on the page the album was on, and the slider over the pages.
    void init() override;
    // The album turns to the page the slider points at.
    void sliderHandler();
    // A sleeve's click: the album steps aside, kept as it is, for the view of that card.
    void showCardHandler(runtime::core::Event& event);
    // Shows the album out for good; the screen underneath is current again.
    void closeHandler();

    // The player's cards in ascending order of id, as list data. A card whose row has left the sheet has
    // nothing to show and is left out.
    static runtime::core::Value sortedCards(const element::MasterVo& player);

protected:
    void constructed() override;

private:
    // The slider's range is the album's pages; it shows only when there is more than one.
    void sliderUpdate();
};

} // namespace mirel::panel::card
