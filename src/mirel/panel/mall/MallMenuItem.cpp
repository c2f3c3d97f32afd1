#include "mirel/panel/mall/MallMenuItem.h"

namespace mirel::panel::mall {

MallMenuItem::MallMenuItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void MallMenuItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(btn_select != nullptr, "btn_select");
    requireChild(text_text != nullptr, "text_text");
    // The name lies on the button: a click on it is the button's.
    text_text->setMouseEnabled(false);
    btn_select->onClick({this, &MallMenuItem::clickHandler});
}

void MallMenuItem::onData(const runtime::core::Value& datum) { text_text->setText(datum["name"].toString()); }

} // namespace mirel::panel::mall
