#pragma once
// The shop box: the category tabs along its top, the column of the category's sub-menus, the garment
// shelf with its page stepper, the two sort buttons and the box's close button. It slides in over the
// shop's room from the right.

#include "tgu/ui/controller/QoLightButton.h"
#include "tgu/ui/controller/QoLightListStepper.h"
#include "tgu/ui/controller/QoLightSwitch.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoDataList.h"

#include <array>
#include <string_view>

namespace mirel::panel::mall {

using runtime::core::Ref;

class MallShopUI : public tkit::ui::UIComponent {
public:
    // A category: its tab's value and caption, in the tabs' order.
    struct Category {
        std::string_view value;
        std::string_view caption;
    };
    static constexpr std::array<Category, 4> kCategories = {
        {{"vip", "贵宾"}, {"fz", "服装"}, {"mrmf", "妆发"}, {"xbsp", "饰品"}}};
    static constexpr const char* kByPopularity = "按人气";
    static constexpr const char* kByPrice = "按价格";

    explicit MallShopUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tgu::ui::controller::QoLightSwitch> switch_top;
    Ref<tkit::ui::controls::QoDataList> list_leftMenu;
    Ref<tkit::ui::controls::QoDataList> list_mall;
    Ref<tgu::ui::controller::QoLightListStepper> stepper_list;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    Ref<tgu::ui::controller::QoLightButton> btn_arq;
    Ref<tgu::ui::controller::QoLightButton> btn_ajg;
    // The note shown while the shelf holds nothing.
    Ref<runtime::display::DisplayObject> mc_empty;

    // The direction of the next sort of each kind: highest popularity first, cheapest first. Each flips
    // after its sort and outlives categories, sub-menus and visits.
    bool arq = true;
    bool ajg = true;

    // Every child is needed, the four tabs too: a skin without one fails naming it. Gives the tabs their
    // values and captions, binds the stepper to the shelf and the sort buttons to the sorts, and shows the
    // empty shelf's note whenever the shelf's garments change to none.
    void onSkinComplete() override;

    // The shelf's garments from page 1, by popularity or by price in the direction of the flag, which
    // then flips.
    void sortByPopularity();
    void sortByPrice();

    BOOST_DESCRIBE_CLASS(MallShopUI, (UIComponent),
        (switch_top, list_leftMenu, list_mall, stepper_list, btn_close, btn_arq, btn_ajg, mc_empty), (), ())

private:
    // The shelf's ids, as they are listed now.
    std::vector<std::int32_t> shelved() const;
    void shelve(const std::vector<std::int32_t>& ids);
    void shelfHandler();
};

} // namespace mirel::panel::mall
