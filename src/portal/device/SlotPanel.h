#pragma once
// The save-slot window of the device portal: the player opens a slot that holds a record, takes an empty
// one, or deletes a record once they have agreed to. The window reports the slot and stays until its
// owner closes it, so that a slot that could not be taken can be chosen again.

#include "portal/device/PortalWindow.h"
#include "portal/device/SaveSlots.h"
#include "portal/device/SlotPanelUI.h"
#include "runtime/core/Callback.h"

#include <string>
#include <vector>

namespace portal::device {

class SlotPanel : public PortalWindow {
public:
    using Picked = runtime::core::Callback<void(int)>;

    static constexpr const char* kTitle = "选择存档";
    // A slot's caption: its number, then its title and save time, or that it is empty.
    static constexpr const char* kEmpty = "空档案";
    static constexpr const char* kDeleteTitle = "删除存档";

    // onDelete runs once the player has agreed to delete the slot's record.
    SlotPanel(Picked onPicked, Picked onDelete);

    Ref<SlotPanelUI> ui;

    // Shows the slots; the window's slot buttons follow the given order.
    void show(const std::vector<Slot>& slots);
    // Leaves for good.
    void close() { showOutAndRemove(); }

    static std::string caption(const Slot& slot);

protected:
    void constructed() override;

private:
    void pickHandler(runtime::core::Event& event);
    void deleteHandler(runtime::core::Event& event);

    Picked onPicked_;
    Picked onDelete_;
    std::vector<Slot> shown_;
};

} // namespace portal::device
