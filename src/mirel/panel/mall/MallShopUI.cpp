/*
 * Sets up the shop box and reorders its shelf. A sort reads the ids back from the list, has
 * MallStock order them and puts them in again, so the list itself is the only store of what is
 * shelved. The box knows nothing of sub-menus or the player; its owner fills the lists.
 */
#include "mirel/panel/mall/MallShopUI.h"

#include "mirel/panel/mall/MallStock.h"
#include "tkit/event/UIEvent.h"

namespace mirel::panel::mall {

using runtime::core::Array;
using runtime::core::Value;

MallShopUI::MallShopUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void MallShopUI::onSkinComplete()
{
    requireChild(switch_top != nullptr, "switch_top");
    requireChild(list_leftMenu != nullptr, "list_leftMenu");
    requireChild(list_mall != nullptr, "list_mall");
    requireChild(stepper_list != nullptr, "stepper_list");
    requireChild(btn_close != nullptr, "btn_close");
    requireChild(btn_arq != nullptr, "btn_arq");
    requireChild(btn_ajg != nullptr, "btn_ajg");
    requireChild(mc_empty != nullptr, "mc_empty");
    if (switch_top->buttons.size() < kCategories.size()) {
        // With three buttons in the skin, the failure names "switch_top/btn_4", the first one
        // lacking.
        requireChild(false, "switch_top/btn_" + std::to_string(switch_top->buttons.size() + 1));
    }
    Array values;
    for (std::size_t at = 0; at < kCategories.size(); ++at) {
        // Value and caption go to the same position, so the button at index 1 reads "服装" and
        // selects "fz".
        values.emplace_back(kCategories[at].value);
        switch_top->buttons[at]->setText(std::string(kCategories[at].caption));
    }
    switch_top->setValueArr(values);
    stepper_list->setList(list_mall);
    list_mall->addEventListener(tkit::event::UIEvent::DATA_UPDATE, {this, &MallShopUI::shelfHandler});
    // Run once by hand, so the note is right before the first data update arrives.
    shelfHandler();
    btn_arq->setText(kByPopularity);
    btn_ajg->setText(kByPrice);
    btn_arq->onClick({this, &MallShopUI::sortByPopularity});
    btn_ajg->onClick({this, &MallShopUI::sortByPrice});
}

// Covers the whole list in its present order; data that is not an array counts as an empty shelf.
std::vector<std::int32_t> MallShopUI::shelved() const
{
    std::vector<std::int32_t> ids;
    const Value& data = list_mall->itemDataArray();
    if (data.isArray()) {
        for (const Value& id : data.asArray()) {
            ids.push_back(id.toInt());
        }
    }
    return ids;
}

void MallShopUI::shelve(const std::vector<std::int32_t>& ids)
{
    Array list;
    list.reserve(ids.size());
    for (const std::int32_t id : ids) {
        list.emplace_back(id);
    }
    list_mall->setDatas(Value(std::move(list)));
}

void MallShopUI::shelfHandler() { mc_empty->setVisible(list_mall->totalItems() == 0); }

void MallShopUI::sortByPopularity()
{
    list_mall->turnPage(1);
    // The flag is used before it flips: the first click sorts highest first, the second lowest
    // first.
    shelve(MallStock::byPopularity(shelved(), arq));
    arq = !arq;
}

void MallShopUI::sortByPrice()
{
    list_mall->turnPage(1);
    shelve(MallStock::byPrice(shelved(), ajg));
    // Separate from the popularity flag, so sorting one way does not turn the other's direction.
    ajg = !ajg;
}

} // namespace mirel::panel::mall
