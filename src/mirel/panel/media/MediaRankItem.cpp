#include "mirel/panel/media/MediaRankItem.h"

#include <utility>

namespace mirel::panel::media {

using runtime::core::Value;

namespace {
std::string shown(const Value& value) { return value.isNothing() ? std::string() : value.toString(); }
} // namespace

MediaRankItem::MediaRankItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void MediaRankItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(mc_place != nullptr, "mc_place");
    requireChild(text_rank != nullptr, "text_rank");
    requireChild(text_name != nullptr, "text_name");
    requireChild(text_ml != nullptr, "text_ml");
}

void MediaRankItem::onData(const Value& datum)
{
    const double place = datum["rank"].toNumber();
    mc_place->gotoAndStop(place >= 1 && place <= kPodium ? kPodiumFrame : kPlaceFrame);
    text_rank->setText(shown(datum["rank"]));
    text_name->setText(shown(datum["extra"]["name"]));
    text_ml->setText(shown(datum["score"]));
}

} // namespace mirel::panel::media
