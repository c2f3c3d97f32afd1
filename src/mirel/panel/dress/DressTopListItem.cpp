/*
 * Puts a sub-menu's name on the row's select button and turns a click on that button into the
 * row's selection through sendSelect.
 */
#include "mirel/panel/dress/DressTopListItem.h"

namespace mirel::panel::dress {

DressTopListItem::DressTopListItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void DressTopListItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(btn_select != nullptr, "btn_select");
    btn_select->onClick({this, &DressTopListItem::clickHandler});
}

void DressTopListItem::onData(const runtime::core::Value& datum) { btn_select->setText(datum["name"].toString()); }

} // namespace mirel::panel::dress
