#pragma once
// One theme card up close: its picture, name, bonus and description, and the choice of making it the
// poster, whose picture the status bar shows and whose bonus the rules apply. Each card's view is built
// for it and destroyed when it closes; closing goes back to the card album.

#include "mirel/element/CardVo.h"
#include "mirel/panel/card/CardViewPanelUI.h"
#include "tgu/TGUPopPanel.h"

namespace mirel::panel::card {

class CardViewPanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kPosterChanged = "更换了新的海报！";

    CardViewPanel();

    // The card shown; set before the view is popped.
    Ref<element::CardVo> card;
    Ref<CardViewPanelUI> ui;

    // The show: the card's picture and texts; the set button grey while the card is the poster already.
    void init() override;
    // The card becomes the poster: the message, the status bar told, the record saved, then close.
    void setHandler();
    // The view shows out, and the album comes back.
    void closeHandler();

protected:
    void constructed() override;
};

} // namespace mirel::panel::card
