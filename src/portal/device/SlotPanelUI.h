#pragma once
// The skin of the save-slot window: the window's title, a button for each save slot, whose caption
// names the record in it and when it was saved, and a delete button beside each.

#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

#include <vector>

namespace portal::device {

using runtime::core::Ref;
using tgu::ui::controller::QoLightButton;

class SlotPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "portal.SlotPanelUI";

    explicit SlotPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_title;
    Ref<QoLightButton> slot_1;
    Ref<QoLightButton> slot_2;
    Ref<QoLightButton> slot_3;
    Ref<QoLightButton> slot_4;
    Ref<QoLightButton> slot_5;
    Ref<QoLightButton> slot_6;
    // Each slot's delete button, shown on a slot that holds a record.
    Ref<QoLightButton> del_1;
    Ref<QoLightButton> del_2;
    Ref<QoLightButton> del_3;
    Ref<QoLightButton> del_4;
    Ref<QoLightButton> del_5;
    Ref<QoLightButton> del_6;

    std::vector<Ref<QoLightButton>> slotButtons() const { return {slot_1, slot_2, slot_3, slot_4, slot_5, slot_6}; }
    std::vector<Ref<QoLightButton>> deleteButtons() const { return {del_1, del_2, del_3, del_4, del_5, del_6}; }

    // Every child is needed: a skin without one fails naming its symbol and the child.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(SlotPanelUI, (UIComponent),
        (text_title, slot_1, slot_2, slot_3, slot_4, slot_5, slot_6, del_1, del_2, del_3, del_4, del_5, del_6), (), ())
};

} // namespace portal::device
