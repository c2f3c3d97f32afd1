#include "mirel/panel/card/CardViewPanel.h"

#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/card/CardListPanel.h"
#include "tkit/utils/Filter.h"

namespace mirel::panel::card {

using runtime::core::make;

CardViewPanel::CardViewPanel() { buffMode = false; }

void CardViewPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<CardViewPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    ui->btn_set->onClick({this, &CardViewPanel::setHandler});
    ui->btn_close->onClick({this, &CardViewPanel::closeHandler});
}

void CardViewPanel::init()
{
    const auto& poster = Game::currentMaster()->curCard;
    // Grey, but it still answers: choosing the poster again says so again and saves again.
    if (poster && poster->id == card->id) {
        tkit::utils::Filter::discoloration(*ui->btn_set);
    }
    ui->text_name->setText(card->name());
    ui->text_buff->setText(card->getHtmlDes());
    ui->text_info->setText(card->des());
    ui->container_img->loadNetBitImg(card->src());
}

void CardViewPanel::setHandler()
{
    Game::currentMaster()->setPoster(card);
    common::view::alert::Alert::showMsg(kPosterChanged);
    Game::sendRoleChangeEvent();
    net::NetCenter::getIns()->save();
    closeHandler();
}

void CardViewPanel::closeHandler()
{
    showOut();
    CardListPanel::getIns()->popIn();
}

} // namespace mirel::panel::card
