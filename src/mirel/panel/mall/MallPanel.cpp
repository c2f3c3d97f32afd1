/*
 * Runs a visit to the shop as a chain: an entry button or a tab picks a category, the category
 * fills the sub-menu column, the chosen sub-menu fills the shelf, and a row's BUY event ends in a
 * sale and a rebuilt shelf. What is on offer and whether a sale goes through is decided by
 * MallStock; the panel shows the result. The step from a purchase to the rebuild passes its page
 * through curpage. The skin and the sub-menu lists are made in constructed, and init and the
 * handlers rely on them.
 */
#include "mirel/panel/mall/MallPanel.h"

#include "common/center/PopCenter.h"
#include "common/center/SoundCenter.h"
#include "common/driver/ClockDriver.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/element/ClothVo.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/dress/DressBoxUI.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/mall/MallListItem.h"
#include "mirel/panel/mall/MallStock.h"
#include "runtime/tween/Tween.h"
#include "tkit/event/QoEvent.h"
#include "tkit/event/UIEvent.h"

#include <array>

namespace mirel::panel::mall {

using common::view::alert::Alert;
using runtime::core::Array;
using runtime::core::make;
using runtime::core::Value;
using runtime::tween::Tween;
using tkit::event::UIEvent;

void MallPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<MallPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    const data::GameSettings& settings = data::Table::settings2();
    // Prepared once for the panel's life; choosing a tab later only looks these lists up.
    arr_vip = dress::DressBoxUI::prepareBySettingArray(settings.shop_vip.get());
    arr_fz = dress::DressBoxUI::prepareBySettingArray(settings.shop_fz.get());
    arr_mrmf = dress::DressBoxUI::prepareBySettingArray(settings.shop_mrmf.get());
    arr_xbsp = dress::DressBoxUI::prepareBySettingArray(settings.shop_xbsp.get());
    const auto& shop = ui->ui_shop;
    shop->switch_top->addEventListener(UIEvent::SELECT, {this, &MallPanel::tabHandler});
    shop->list_leftMenu->addEventListener(UIEvent::SELECT, {this, &MallPanel::chooseSubMenu});
    shop->list_mall->addEventListener(MallListItem::BUY, {this, &MallPanel::buyHandler});
}

// Takes the status bar at each show, because the street and the other screens share that single
// bar.
void MallPanel::init()
{
    main::MainPanel::carryStatusBar(*this);
    // A second reference to the street's own bar, not a new one.
    ui->ui_info = main::MainPanel::getIns()->ui->ui_info;
    ui->btn_fz->onClick({this, &MallPanel::fzHandler});
    ui->btn_mrmf->onClick({this, &MallPanel::mrmfHandler});
    ui->btn_xbsp->onClick({this, &MallPanel::xbspHandler});
    ui->btn_close->onClick({this, &MallPanel::closeHandler});
    ui->ui_shop->btn_close->onClick({this, &MallPanel::closeShop});
}

// Also reached from a failed build in constructed, when ui may still be null, so the steps added
// here must not use ui. The bar goes back before the base class takes the panel down.
void MallPanel::dispose()
{
    main::MainPanel::returnStatusBar(*this);
    TGUPopPanel::dispose();
}

const Value* MallPanel::subMenusOf(std::string_view category) const
{
    // Paired with kCategories by position, so both must keep the same order: "mrmf" is at index 2
    // and yields arr_mrmf. A category added there without a list here would leave a null pointer
    // at the end. The pointers returned lead into this panel's members and are good only while it
    // lives.
    const std::array<const Value*, MallShopUI::kCategories.size()> lists = {&arr_vip, &arr_fz, &arr_mrmf, &arr_xbsp};
    for (std::size_t at = 0; at < lists.size(); ++at) {
        if (MallShopUI::kCategories[at].value == category) {
            return lists[at];
        }
    }
    return nullptr;
}

void MallPanel::setEntriesVisible(bool visible)
{
    ui->btn_fz->setVisible(visible);
    ui->btn_mrmf->setVisible(visible);
    ui->btn_xbsp->setVisible(visible);
}

void MallPanel::openCategory(std::string_view category)
{
    setEntriesVisible(false);
    // The guests' entry is not among those setEntriesVisible handles, so closeShop does not bring
    // it back.
    ui->btn_vip->setVisible(false);
    Tween::to(ui->ui_shop, kSlideSeconds, {{"x", kShopOpenX}});
    // Chosen by code, the tab sends no click of its own: the category is shown here.
    ui->ui_shop->switch_top->selectByValue(Value(std::string(category)));
    chooseTab(category);
}

void MallPanel::tabHandler() { chooseTab(ui->ui_shop->switch_top->value().toString()); }

// Reached from a click on a tab and from openCategory. The shelf is emptied before a sub-menu is
// selected, so a category without sub-menus, or an unknown one, does not keep showing the garments
// of the previous category.
void MallPanel::chooseTab(std::string_view category)
{
    const auto& shop = *ui->ui_shop;
    const Value* menus = subMenusOf(category);
    shop.list_leftMenu->setDatas(menus != nullptr ? *menus : Value::array());
    shop.list_mall->setDatas(Value::array());
    const auto& rows = shop.list_leftMenu->itemArray();
    if (shop.list_leftMenu->totalItems() > 0 && !rows.empty()) {
        // Takes the same path as a click on that row, so the shelf is filled by the usual
        // selection handling.
        rows.front()->sendSelect();
    }
}

// Serves both a sub-menu selection and the rebuild after a purchase. An entry whose "clothes" is
// not an array gives an empty shelf.
void MallPanel::chooseSubMenu()
{
    const auto& shelf = ui->ui_shop->list_mall;
    const Value& entry = ui->ui_shop->list_leftMenu->curSelectedItemData();
    MallStock::Ids clothes;
    if (entry["clothes"].isArray()) {
        for (const Value& id : entry["clothes"].asArray()) {
            clothes.push_back(id.toInt());
        }
    }
    Array offer;
    // Filtered against the player's record at each rebuild, which is how a garment just bought
    // drops out. The ids come in the sub-menu's order, so an earlier sort of the shelf is not
    // kept.
    for (const std::int32_t id : MallStock::offered(clothes, *Game::currentMaster())) {
        offer.emplace_back(id);
    }
    shelf->setDatas(Value(std::move(offer)));
    // With curpage at -1 the shelf opens on page 1; with 3, left by a purchase, it returns to page
    // 3. The reset below makes that hold for one rebuild only.
    shelf->turnPage(curpage == kFirstPage ? 1 : curpage);
    curpage = kFirstPage;
}

void MallPanel::buyHandler(runtime::core::Event& event)
{
    // The cast relies on BUY being dispatched as a QoEvent carrying the garment's id, as
    // MallListItem::sendBuy does.
    const std::int32_t id = static_cast<tkit::event::QoEvent&>(event).data.toInt();
    const MallStock::Sale sale = MallStock::sell(*Game::currentMaster(), id, common::driver::ClockDriver::timestamp());
    const element::ClothVo cloth(id);
    switch (sale) {
    case MallStock::Sale::Bought:
        Alert::showMsg(kBoughtLead + cloth.name() + kNameTail);
        break;
    case MallStock::Sale::Owned:
        Alert::showMsg(kOwnedLead + cloth.name() + kOwnedTail);
        break;
    case MallStock::Sale::TooPoor:
        Alert::showMsg(MallListItem::kNoCoins);
        // Nothing was sold and the offer is unchanged, so the shelf is left alone.
        return;
    case MallStock::Sale::Unknown:
        break;
    }
    // The list is rebuilt on the page it was on: without the garment bought, or the one found owned.
    curpage = ui->ui_shop->list_mall->curPage();
    chooseSubMenu();
    // The other outcomes leave the coins and garments as they were, so there is no change to
    // announce.
    if (sale == MallStock::Sale::Bought) {
        common::center::SoundCenter::getInstance()->play(kCashSound);
        Game::sendRoleChangeEvent();
    }
}

void MallPanel::closeShop()
{
    setEntriesVisible(true);
    Tween::to(ui->ui_shop, kSlideSeconds, {{"x", kShopShutX}});
}

void MallPanel::closeHandler()
{
    net::NetCenter::getIns()->save();
    showOut();
    common::center::PopCenter::POP(main::MainPanel::getIns());
}

} // namespace mirel::panel::mall
