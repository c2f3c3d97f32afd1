/*
 * Shows the current player record in the status bar and opens dialogs from its buttons. The bar
 * keeps no copy of the player's values: update reads them afresh from Game::currentMaster, once
 * when the skin is ready and again on each ROLE_INFO_CHANGE. Code that changes the record
 * therefore has to have that event sent before the bar shows the new values.
 */
#include "mirel/panel/main/RoleInfoUI.h"

#include "common/center/PopCenter.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/money/ChangeMoneyPanel.h"
#include "mirel/panel/setting/SettingPanel.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

namespace mirel::panel::main {

using common::view::alert::Alert;

RoleInfoUI::RoleInfoUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void RoleInfoUI::onSkinComplete()
{
    // The checks come first because the tips and update below use these children without testing
    // them.
    requireChild(text_money1 != nullptr, "text_money1");
    requireChild(text_money2 != nullptr, "text_money2");
    requireChild(text_exp != nullptr, "text_exp");
    requireChild(bar_exp != nullptr, "bar_exp");
    requireChild(text_ml != nullptr, "text_ml");
    requireChild(text_level != nullptr, "text_level");
    requireChild(container_img != nullptr, "container_img");
    requireChild(btn_add1 != nullptr, "btn_add1");
    requireChild(btn_add2 != nullptr, "btn_add2");
    requireChild(btn_setting != nullptr, "btn_setting");
    requireChild(btn_card != nullptr, "btn_card");

    btn_add1->setTip(kExchangeTip);
    btn_add2->setTip(kTopUpTip);
    btn_card->setTip(kCardTip);
    update();
    btn_add1->onClick({this, &RoleInfoUI::addMoney1Handler});
    btn_setting->onClick({this, &RoleInfoUI::settingHandler});
    // Weak: the bar lives as long as the hub's skin, and the subscription ends with it.
    tkit::utils::broadcast::GlobalBroadcast::addEventListener(
        Game::ROLE_INFO_CHANGE, {this, &RoleInfoUI::roleChangeHandler});
}

std::string RoleInfoUI::posterPath(const element::MasterVo& master)
{
    // A poster card with id 12 gives "data/card/12_1.png".
    const std::int32_t id = master.curCard ? master.curCard->id : 0;
    return "data/card/" + std::to_string(id) + "_1.png";
}

void RoleInfoUI::update()
{
    // Set ahead of the record test, so the two buttons have their handlers even while no record
    // exists.
    btn_add1->onClick({this, &RoleInfoUI::addMoney1Handler});
    btn_add2->onClick({this, &RoleInfoUI::addMoney2Handler});
    const auto& master = Game::currentMaster();
    if (!master) {
        // Before a record is loaded or made there is nothing to show.
        return;
    }
    text_money1->setText(std::to_string(master->money1()));
    text_money2->setText(std::to_string(master->money2()));
    container_img->reset();
    container_img->loadNetBitImg(posterPath(*master));
    // Text and bar share this one value, so they agree: 30 of 100 reads "30/100".
    const std::int32_t need = master->nextExp();
    text_exp->setText(std::to_string(master->exp()) + "/" + std::to_string(need));
    bar_exp->setValue(master->exp(), need, 0, true);
    text_ml->setText(std::to_string(master->ml()));
    text_level->setText(kLevelPrefix + std::to_string(master->level));
}

void RoleInfoUI::roleChangeHandler(runtime::core::Event& /*event*/) { update(); }

void RoleInfoUI::addMoney1Handler() { common::center::PopCenter::POP(runtime::core::make<money::ChangeMoneyPanel>()); }

// No callback is passed: the dialog only informs, and no coins change here.
void RoleInfoUI::addMoney2Handler() { Alert::yes(kTopUpTitle, kTopUpText); }

void RoleInfoUI::settingHandler() { common::center::PopCenter::POP(runtime::core::make<setting::SettingPanel>()); }

} // namespace mirel::panel::main
