#include "mirel/panel/mall/MallListItem.h"

#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "runtime/text/HtmlText.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Filter.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

namespace mirel::panel::mall {

using common::view::alert::Alert;
using runtime::core::make;
using tkit::utils::Filter;
using tkit::utils::broadcast::GlobalBroadcast;

MallListItem::MallListItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void MallListItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(text_name != nullptr, "text_name");
    requireChild(text_money != nullptr, "text_money");
    requireChild(mc_rq != nullptr, "mc_rq");
    requireChild(container_img != nullptr, "container_img");
    requireChild(btn_buy != nullptr, "btn_buy");
    mc_rq->gotoAndStop(1);
    btn_buy->onClick({this, &MallListItem::buyHandler});
    GlobalBroadcast::addEventListener(Game::ROLE_INFO_CHANGE, {this, &MallListItem::roleChangeHandler});
}

void MallListItem::onData(const runtime::core::Value& datum)
{
    cloth_ = make<element::ClothVo>(datum.toInt());
    if (!cloth_->hasTable()) {
        cloth_ = nullptr;
        text_name->setText("");
        text_money->setText("");
        container_img->reset();
        mc_rq->gotoAndStop(1);
        refresh();
        return;
    }
    text_name->setText(cloth_->name());
    text_money->setText(std::to_string(cloth_->money()));
    mc_rq->gotoAndStop(cloth_->rqFlag());
    view::ClothListImg::showIn(*container_img, make<view::ClothListImg>(cloth_->id), kImgPadding);
    refresh();
}

void MallListItem::refresh()
{
    const bool affordable = cloth_ && Game::currentMaster()->money1() >= cloth_->money();
    btn_buy->setMouseEnabled(affordable);
    if (affordable) {
        Filter::clean(*btn_buy);
        return;
    }
    // The test runs on every change of the player's values; a greyed button takes no second grey-out.
    Filter::discoloration(*btn_buy);
}

void MallListItem::roleChangeHandler(runtime::core::Event& /*event*/) { refresh(); }

std::string MallListItem::confirmText(const element::ClothVo& cloth)
{
    return "你确定要消费 " + Game::color_money(std::to_string(cloth.money())) + " 金币来购买 <b>" +
        runtime::text::HtmlText::escape(cloth.name()) + "</b> ？";
}

void MallListItem::buyHandler()
{
    if (!cloth_) {
        return;
    }
    // A garment the player came to own while the shop was shut goes to the shop as it is, which refuses
    // it without a charge and drops it from the list; the player is never asked to pay for it.
    if (Game::currentMaster()->ownsCloth(cloth_->id)) {
        sendBuy();
        return;
    }
    if (Game::currentMaster()->money1() < cloth_->money()) {
        Alert::showMsg(kNoCoins);
        return;
    }
    Alert::yesno(kBuyTitle, confirmText(*cloth_), {this, &MallListItem::sendBuy});
}

void MallListItem::sendBuy()
{
    if (cloth_) {
        dispatchEvent(tkit::event::QoEvent(BUY, cloth_->id, true));
    }
}

void MallListItem::dispose()
{
    GlobalBroadcast::removeEventListener(Game::ROLE_INFO_CHANGE, {this, &MallListItem::roleChangeHandler});
    QoListItem::dispose();
}

} // namespace mirel::panel::mall
