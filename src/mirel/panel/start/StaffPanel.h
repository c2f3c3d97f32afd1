#pragma once
// The credits screen: who made the game, and a thank-you. Closing it brings a new title screen.

#include "mirel/panel/start/StaffPanelUI.h"
#include "tgu/TGUPopPanel.h"

namespace mirel::panel::start {

class StaffPanel : public tgu::TGUPopPanel {
public:
    StaffPanel();

    Ref<StaffPanelUI> ui;

    // Leaves, and pops the title screen, which was disposed when the credits opened and so starts anew.
    void closeHandler();

protected:
    void constructed() override;
};

} // namespace mirel::panel::start
