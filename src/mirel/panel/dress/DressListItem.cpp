#include "mirel/panel/dress/DressListItem.h"

#include "mirel/event/DressEvent.h"
#include "mirel/view/ClothListImg.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace mirel::panel::dress {

using event::DressEvent;
using runtime::core::make;

DressListItem::DressListItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void DressListItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(btn_sele != nullptr, "btn_sele");
    requireChild(mc_on != nullptr, "mc_on");
    requireChild(mc_rq != nullptr, "mc_rq");
    requireChild(text_name != nullptr, "text_name");
    requireChild(btn_switch != nullptr, "btn_switch");
    requireChild(container_img != nullptr, "container_img");
    mc_rq->gotoAndStop(1);
    // What lies on the row's card shows through to it: a click anywhere on the card is the row's.
    for (const Ref<runtime::display::DisplayObject>& shown :
        {Ref<runtime::display::DisplayObject>(container_img), Ref<runtime::display::DisplayObject>(mc_rq), mc_on}) {
        if (auto container = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(shown)) {
            container->setMouseEnabled(false);
            container->setMouseChildren(false);
        }
    }
    btn_sele->onClick({this, &DressListItem::selectHandler});
    btn_switch->onClick({this, &DressListItem::switchHandler});
    mc_on->setVisible(false);
    btn_switch->setVisible(false);
}

void DressListItem::onData(const runtime::core::Value& datum)
{
    cloth_ = make<element::ClothVo>(datum.toInt());
    if (!cloth_->hasTable()) {
        // A garment without a row shows nothing and answers no click.
        cloth_ = nullptr;
        text_name->setText("");
        container_img->reset();
        mc_rq->gotoAndStop(1);
        refresh();
        return;
    }
    text_name->setText(cloth_->name());
    view::ClothListImg::showIn(*container_img, make<view::ClothListImg>(cloth_->id), kImgPadding);
    mc_rq->gotoAndStop(cloth_->rqFlag());
    refresh();
}

void DressListItem::setFigure(const Ref<view::PoseMan>& figure)
{
    if (auto previous = figure_.lock(); previous && previous != figure) {
        previous->removeEventListener(DressEvent::POSER_CHANGE, {this, &DressListItem::refresh});
    }
    figure_ = figure;
    if (figure) {
        figure->addEventListener(DressEvent::POSER_CHANGE, {this, &DressListItem::refresh});
    }
    refresh();
}

Ref<view::ClothLayer> DressListItem::wornPart() const
{
    auto figure = figure_.lock();
    if (!figure || !cloth_ || !figure->hasDress(cloth_->id)) {
        return nullptr;
    }
    return figure->layers.at(cloth_->layer());
}

void DressListItem::refresh()
{
    btn_switch->setVisible(false);
    const Ref<view::ClothLayer> part = wornPart();
    mc_on->setVisible(part != nullptr);
    if (!part) {
        return;
    }
    const data::LayerRow* row = cloth_->layerRow();
    if (row != nullptr && row->switchLayer) {
        btn_switch->setVisible(true);
        btn_switch->setSelected(part->swit);
    }
}

void DressListItem::switchHandler()
{
    const Ref<view::ClothLayer> part = wornPart();
    if (!part) {
        return;
    }
    btn_switch->switchSelectStatus();
    part->swit = btn_switch->selected();
    figure_.lock()->sort();
}

void DressListItem::selectHandler()
{
    if (!cloth_) {
        return;
    }
    auto figure = figure_.lock();
    const bool worn = figure && figure->hasDress(cloth_->id);
    runtime::core::trace(worn ? "off" : "on");
    dispatchEvent(DressEvent(worn ? DressEvent::DRESS_OFF : DressEvent::DRESS_ON, cloth_->id, true));
}

} // namespace mirel::panel::dress
