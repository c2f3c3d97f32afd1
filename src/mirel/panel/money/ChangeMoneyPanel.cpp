#include "mirel/panel/money/ChangeMoneyPanel.h"

#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/money/CoinExchange.h"
#include "runtime/core/Convert.h"

#include <string>

namespace mirel::panel::money {

using common::view::alert::Alert;
using runtime::core::make;

namespace {
double rate() { return data::Table::settings2().money_money2.get(); }
} // namespace

ChangeMoneyPanel::ChangeMoneyPanel() { buffMode = false; }

void ChangeMoneyPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<ChangeMoneyPanelUI>();
    } catch (...) {
        dispose();
        throw;
    }
    addChild(ui);
    ui->text_num->setRestrict(kDigits);
    ui->text_num->setText(kFirstAmount);
    ui->text_num->addEventListener(runtime::core::Event::CHANGE, {this, &ChangeMoneyPanel::changeHandler});
    ui->btn_yes->onClick({this, &ChangeMoneyPanel::yesHandler});
    ui->btn_close->onClick({this, &ChangeMoneyPanel::closeHandler});
    changeHandler();
}

void ChangeMoneyPanel::changeHandler()
{
    const std::int32_t amount = CoinExchange::readAmount(ui->text_num->text());
    const std::string written = std::to_string(amount);
    if (ui->text_num->text() != written) {
        ui->text_num->setText(written);
        // After the emptied field's "0" a typed digit comes after it, and so replaces it.
        const int end = static_cast<int>(written.size());
        ui->text_num->setSelection(end, end);
    }
    ui->text_money2->setText(written + kPremiumUnit);
    ui->text_money->setText(runtime::core::convert::numberToString(CoinExchange::worth(amount, rate())) + kCoinUnit);
}

void ChangeMoneyPanel::yesHandler()
{
    const std::int32_t amount = CoinExchange::readAmount(ui->text_num->text());
    std::int32_t credited = 0;
    switch (CoinExchange::exchange(*Game::currentMaster(), amount, rate(), credited)) {
    case CoinExchange::Outcome::NotPositive:
        Alert::showMsg(kNotPositive);
        return;
    case CoinExchange::Outcome::NotEnough:
        Alert::showMsg(kNotEnough);
        return;
    case CoinExchange::Outcome::Done:
        break;
    }
    addNum = credited;
    Game::sendRoleChangeEvent();
    // A portal save is not waited for: the coins are the player's already.
    net::NetCenter::getIns()->save();
    Alert::showMsg(kGainedPrefix + std::to_string(addNum) + kCoinUnit);
    showOut();
}

void ChangeMoneyPanel::closeHandler() { showOut(); }

} // namespace mirel::panel::money
