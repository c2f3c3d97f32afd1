#pragma once
// A row of the wardrobe's sub-menu list: the sub-menu's caption on its select button, which selects the
// row when clicked.

#include "tkit/ui/controls/QoListItem.h"

namespace mirel::panel::dress {

using runtime::core::Ref;

class DressTopListItem : public tkit::ui::controls::QoListItem {
public:
    explicit DressTopListItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    // The select button is needed: a skin without one fails naming it.
    void onSkinComplete() override;
    // A sub-menu entry {name, clothes}: its name is the caption.
    void onData(const runtime::core::Value& datum) override;

    BOOST_DESCRIBE_CLASS(DressTopListItem, (tkit::ui::controls::QoListItem), (), (), ())

private:
    void clickHandler() { sendSelect(); }
};

} // namespace mirel::panel::dress
