#pragma once
// The clothes shop, across the street from the agency: the boutique's room with an entry for each
// category, and the shop box that slides in when one is chosen, listing by sub-menu the garments the
// player does not own yet and whose popularity the player's title allows. A garment is bought after a
// confirmation; the record is saved when the shop closes. One instance lives for the whole game, and
// leaving only shows it out, so the next visit finds everything as it was left.

#include "mirel/panel/mall/MallPanelUI.h"
#include "runtime/core/Value.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

#include <string_view>

namespace mirel::panel::mall {

using runtime::core::Ref;

class MallPanel : public tgu::TGUPopPanel {
public:
    // Where the shop box rests when open, and off the right edge of the stage when shut.
    static constexpr double kShopOpenX = 291;
    static constexpr double kShopShutX = 806;
    static constexpr double kSlideSeconds = 0.5;
    // The garment list is turned to page 1 on its next rebuild.
    static constexpr int kFirstPage = -1;

    static constexpr const char* kCashSound = "data/sound/cash.mp3";
    static constexpr const char* kBoughtLead = "购买了【";
    static constexpr const char* kOwnedLead = "你已经拥有【";
    static constexpr const char* kNameTail = "】";
    static constexpr const char* kOwnedTail = "】了。";

    static Ref<MallPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<MallPanel>(); }

    // The sub-menus of each category, as list data: entries {name, clothes}.
    runtime::core::Value arr_vip;
    runtime::core::Value arr_fz;
    runtime::core::Value arr_mrmf;
    runtime::core::Value arr_xbsp;
    // The page the garment list keeps through the rebuild after a purchase; kFirstPage at any other time.
    int curpage = kFirstPage;
    Ref<MallPanelUI> ui;

    // Every show: the status bar on top and the handlers.
    void init() override;

    // The category's entry: the entries hide, the box slides in and the category's tab is chosen.
    void openCategory(std::string_view category);
    // The category's sub-menus in the column, the shelf emptied, and the first sub-menu chosen.
    void chooseTab(std::string_view category);
    // The shelf rebuilt from the chosen sub-menu: its garments on offer, in its order; page 1, or the page
    // kept by a purchase.
    void chooseSubMenu();
    // The box slides out and the three entries show again.
    void closeShop();
    // Saves the record, shows the shop out and opens the street.
    void closeHandler();

    // The sub-menu list of a category; none for a value that is no category.
    const runtime::core::Value* subMenusOf(std::string_view category) const;

    // Gives the status bar back to the street first, should the shop ever be discarded.
    void dispose() override;

protected:
    // Builds the skin and the four categories' sub-menus.
    void constructed() override;

private:
    void fzHandler() { openCategory("fz"); }
    void mrmfHandler() { openCategory("mrmf"); }
    void xbspHandler() { openCategory("xbsp"); }
    void tabHandler();
    // A confirmed purchase from a garment row.
    void buyHandler(runtime::core::Event& event);
    void setEntriesVisible(bool visible);
};

} // namespace mirel::panel::mall
