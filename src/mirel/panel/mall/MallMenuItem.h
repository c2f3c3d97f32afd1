#pragma once
// A row of the shop's sub-menu column: the sub-menu's name over its select button, which selects the row
// when clicked.

#include "runtime/text/TextField.h"
#include "tkit/ui/controls/QoListItem.h"

namespace mirel::panel::mall {

using runtime::core::Ref;

class MallMenuItem : public tkit::ui::controls::QoListItem {
public:
    explicit MallMenuItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_text;

    // The select button and the name are needed: a skin without one fails naming it.
    void onSkinComplete() override;
    // A sub-menu entry {name, clothes}: its name is shown.
    void onData(const runtime::core::Value& datum) override;

    BOOST_DESCRIBE_CLASS(MallMenuItem, (tkit::ui::controls::QoListItem), (text_text), (), ())

private:
    void clickHandler() { sendSelect(); }
};

} // namespace mirel::panel::mall
