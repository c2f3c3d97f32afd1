#include "mirel/panel/media/MediaRankUI.h"

#include <utility>

namespace mirel::panel::media {

using runtime::core::Value;

MediaRankUI::MediaRankUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void MediaRankUI::onSkinComplete()
{
    requireChild(list_rank != nullptr, "list_rank");
    requireChild(slider_rank != nullptr, "slider_rank");
    list_rank->setItemClass(kRowClass);
    slider_rank->bindDataList(list_rank);
}

void MediaRankUI::clear() { list_rank->setDatas(Value::array()); }

void MediaRankUI::showRows(const Value& rows)
{
    list_rank->setDatas(rows.isArray() ? rows : Value::array());
    list_rank->turnPage(1);
}

} // namespace mirel::panel::media
