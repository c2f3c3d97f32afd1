#pragma once
// The inside of the heroine's agency, behind the street's agency door: the doors to the story lists, to
// the work contracts (closed until her title is high enough) and to the media screen, and close, back to
// the street. The first visit after her first title brings a gift of premium coins, worth one quick fill
// of the work list. Going through a door only shows the agency out; close discards it, so the next visit
// builds it anew with her current title.

#include "mirel/panel/company/CompanyPanelUI.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

namespace mirel::panel::company {

class CompanyPanel : public tgu::TGUPopPanel {
public:
    // The tutorial step shown here, and the step it moves on to.
    static constexpr double kGuideStep = 2;
    static constexpr double kGuideAfterStep = 3;
    // The one-time mark of the first-title gift, which is also its tutorial clip's.
    static constexpr const char* kGiftFlag = "work";
    // The gift clip's field for the amount, and what the player calls the premium coin.
    static constexpr const char* kGiftText = "text_gift";
    static constexpr const char* kPremiumCoin = "M币";

    static Ref<CompanyPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<CompanyPanel>(); }

    Ref<CompanyPanelUI> ui;

    // Every show: the clicks, the status bar on top, the tutorial step, the gift, the work door.
    void init() override;
    // The bar goes back to the street before the agency is disposed with it.
    void dispose() override;

    // Each shows the agency out, which stays alive, and opens the screen behind the door.
    void storyHandler();
    void taskHandler();
    void mediaHandler();
    // Discards the agency and goes back to the street.
    void closeHandler();

protected:
    void constructed() override;

private:
    void guideCheck();
    void giftCheck();
    // Open while the title allows work; otherwise grey and taking no clicks.
    void workDoor();
};

} // namespace mirel::panel::company
