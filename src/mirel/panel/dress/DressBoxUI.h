#pragma once
// The wardrobe box of the dressing room: seven category tabs, a paged list of each tab's sub-menus, and a
// paged list of the player's garments, whose rows put garments on or take them off. Two buttons list what
// the heroine wears or everything the player owns, two sort the list by popularity or by when each
// garment was got, each the other way round at its next press.

#include "mirel/data/MenuEntry.h"
#include "mirel/panel/dress/DressListItem.h"
#include "mirel/view/PoseMan.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tgu/ui/controller/QoLightListStepper.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoListStepper.h"
#include "tkit/ui/controls/QoSwitch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace mirel::panel::dress {

using runtime::core::Ref;

class DressBoxUI : public tkit::ui::UIComponent {
public:
    using Ids = std::vector<std::int32_t>;

    // A tab: its value, its tip, and the sub-menus of its settings key.
    struct Tab {
        std::string_view value;
        std::string_view tip;
    };
    static constexpr std::array<Tab, 7> kTabs = {{{"fx", "发型"}, {"sz", "上装"}, {"xz", "下装"}, {"lyz", "连衣装"},
        {"xw", "鞋袜"}, {"sp", "饰品"}, {"mr", "美容"}}};

    explicit DressBoxUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoDataList> list_clothes;
    Ref<tgu::ui::controller::QoLightListStepper> stepper_list;
    Ref<tkit::ui::controls::QoDataList> list_top;
    Ref<tkit::ui::controls::QoListStepper> stepper_top;
    Ref<tkit::ui::controls::QoSwitch> switch_left;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    Ref<tgu::ui::controller::QoLightButton> btn_mine;
    Ref<tgu::ui::controller::QoLightButton> btn_mineAll;
    Ref<tgu::ui::controller::QoLightButton> btn_arq;
    Ref<tgu::ui::controller::QoLightButton> btn_asj;

    // The sub-menus of each tab, as list data: entries {name, clothes}.
    runtime::core::Value arr_fx;
    runtime::core::Value arr_sz;
    runtime::core::Value arr_xz;
    runtime::core::Value arr_lyz;
    runtime::core::Value arr_xw;
    runtime::core::Value arr_sp;
    runtime::core::Value arr_mr;
    // The next sort of that kind is descending.
    bool arq = true;
    bool asj = true;

    // A settings menu as sub-menu list data: one entry per menu entry, holding every garment of its
    // layers, layer by layer in the entry's order. The shop builds its menus the same way.
    static runtime::core::Value prepareBySettingArray(const std::vector<data::MenuEntry>& menu);

    // Every child is needed: a skin without one fails naming it. Binds the steppers, the tips and the
    // buttons, and builds the tabs; no tab is chosen and both lists are empty.
    void onSkinComplete() override;
    // Listens to the tabs and the sub-menus (once, however often it runs), gives the tabs their values
    // and builds the seven sub-menu lists from the settings.
    void buildDress();

    // The figure of the dressing room: the worn list reads it and every garment row follows it.
    void setFigure(const Ref<view::PoseMan>& figure);

    // The sub-menu list of a tab value; none for a value that is no tab.
    const runtime::core::Value* subMenusOf(std::string_view tab) const;
    // The shown garments, sorted by popularity or by when each was got (in the order the flag asks),
    // the flag then flipped; from page 1, the selection cleared.
    void sortByPopularity();
    void sortByTime();
    // The garment list: what the heroine wears, each garment once in the order of her layers; or every
    // garment the player owns that the clothes sheet still has.
    void showWorn();
    void showOwned();

    BOOST_DESCRIBE_CLASS(DressBoxUI, (UIComponent),
        (list_clothes, stepper_list, list_top, stepper_top, switch_left, btn_close, btn_mine, btn_mineAll, btn_arq,
            btn_asj),
        (), ())

private:
    void tabHandler();
    void subMenuHandler();
    // Shows the ids in the garment list from page 1; the stepper only when there is more than a page.
    void showClothes(const Ids& ids);
    // The shown garments ordered by a key, descending or not, from page 1; an id without a row is dropped.
    void sortBy(const std::function<std::int32_t(const element::ClothVo&)>& key, bool descending);

    std::weak_ptr<view::PoseMan> figure_;
};

} // namespace mirel::panel::dress
