#include "mirel/panel/dress/DressBoxUI.h"

#include "mirel/Game.h"
#include "mirel/data/DataCenter.h"
#include "mirel/data/Table.h"
#include "tkit/event/UIEvent.h"

#include <algorithm>
#include <set>

namespace mirel::panel::dress {

using runtime::core::Array;
using runtime::core::Value;
using tkit::event::UIEvent;

namespace {

constexpr const char* kRowClass = "net.tesmo.mirel.panel.dress.DressListItem";
constexpr const char* kSubMenuClass = "net.tesmo.mirel.panel.dress.DressTopListItem";

Value idsValue(const DressBoxUI::Ids& ids)
{
    Array list;
    list.reserve(ids.size());
    for (const std::int32_t id : ids) {
        list.emplace_back(id);
    }
    return Value(std::move(list));
}

} // namespace

DressBoxUI::DressBoxUI(Ref<runtime::display::DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

Value DressBoxUI::prepareBySettingArray(const std::vector<data::MenuEntry>& menu)
{
    Array entries;
    for (const data::SubMenu& sub : data::DataCenter::getIns()->subMenus(menu)) {
        Value entry = Value::object();
        entry["name"] = sub.name;
        entry["clothes"] = idsValue(sub.clothes);
        entries.push_back(std::move(entry));
    }
    return Value(std::move(entries));
}

void DressBoxUI::onSkinComplete()
{
    requireChild(list_clothes != nullptr, "list_clothes");
    requireChild(stepper_list != nullptr, "stepper_list");
    requireChild(list_top != nullptr, "list_top");
    requireChild(stepper_top != nullptr, "stepper_top");
    requireChild(switch_left != nullptr, "switch_left");
    requireChild(btn_close != nullptr, "btn_close");
    requireChild(btn_mine != nullptr, "btn_mine");
    requireChild(btn_mineAll != nullptr, "btn_mineAll");
    requireChild(btn_arq != nullptr, "btn_arq");
    requireChild(btn_asj != nullptr, "btn_asj");
    if (switch_left->buttons.size() < kTabs.size()) {
        requireChild(false, "switch_left/btn_" + std::to_string(switch_left->buttons.size() + 1));
    }
    list_clothes->setItemClass(kRowClass);
    list_top->setItemClass(kSubMenuClass);
    stepper_list->setList(list_clothes);
    stepper_top->setList(list_top);
    stepper_list->setVisible(false);
    for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
        switch_left->buttons[tab]->setTip(std::string(kTabs[tab].tip));
    }
    btn_mine->onClick({this, &DressBoxUI::showWorn});
    btn_mineAll->onClick({this, &DressBoxUI::showOwned});
    btn_arq->onClick({this, &DressBoxUI::sortByPopularity});
    btn_asj->onClick({this, &DressBoxUI::sortByTime});
    buildDress();
}

void DressBoxUI::buildDress()
{
    switch_left->addEventListener(UIEvent::SELECT, {this, &DressBoxUI::tabHandler});
    list_top->addEventListener(UIEvent::SELECT, {this, &DressBoxUI::subMenuHandler});
    Array values;
    for (const Tab& tab : kTabs) {
        values.emplace_back(tab.value);
    }
    switch_left->setValueArr(values);
    const data::GameSettings& settings = data::Table::settings2();
    arr_fx = prepareBySettingArray(settings.dress_fx.get());
    arr_sz = prepareBySettingArray(settings.dress_sz.get());
    arr_xz = prepareBySettingArray(settings.dress_xz.get());
    arr_lyz = prepareBySettingArray(settings.dress_lyz.get());
    arr_xw = prepareBySettingArray(settings.dress_xw.get());
    arr_sp = prepareBySettingArray(settings.dress_sp.get());
    arr_mr = prepareBySettingArray(settings.dress_mr.get());
}

void DressBoxUI::setFigure(const Ref<view::PoseMan>& figure)
{
    figure_ = figure;
    for (const auto& row : list_clothes->itemArray()) {
        if (auto garmentRow = std::dynamic_pointer_cast<DressListItem>(row)) {
            garmentRow->setFigure(figure);
        }
    }
}

const Value* DressBoxUI::subMenusOf(std::string_view tab) const
{
    const std::array<const Value*, kTabs.size()> lists = {
        &arr_fx, &arr_sz, &arr_xz, &arr_lyz, &arr_xw, &arr_sp, &arr_mr};
    for (std::size_t at = 0; at < kTabs.size(); ++at) {
        if (kTabs[at].value == tab) {
            return lists[at];
        }
    }
    return nullptr;
}

void DressBoxUI::tabHandler()
{
    const Value* menus = subMenusOf(switch_left->value().toString());
    list_top->setDatas(menus != nullptr ? *menus : Value::array());
    list_top->turnPage(1);
    const auto& rows = list_top->itemArray();
    if (list_top->totalItems() > 0 && !rows.empty()) {
        rows.front()->sendSelect();
    } else {
        showClothes({});
    }
}

void DressBoxUI::subMenuHandler()
{
    const Value& entry = list_top->curSelectedItemData();
    const Value& owned = Game::currentMaster()->clothes;
    Ids ids;
    if (entry["clothes"].isArray()) {
        for (const Value& id : entry["clothes"].asArray()) {
            if (element::ClothVo(id.toInt()).has(owned)) {
                ids.push_back(id.toInt());
            }
        }
    }
    showClothes(ids);
}

void DressBoxUI::showWorn()
{
    list_top->releaseAllSelect();
    Ids ids;
    std::set<std::int32_t> listed;
    if (auto figure = figure_.lock()) {
        for (const auto& [layer, part] : figure->layers) {
            if (listed.insert(part->cloth->id).second) {
                ids.push_back(part->cloth->id);
            }
        }
    }
    showClothes(ids);
}

void DressBoxUI::showOwned()
{
    Ids ids;
    const Value& owned = Game::currentMaster()->clothes;
    if (owned.isObject()) {
        for (const auto& [key, held] : owned.asObject()) {
            // A garment whose row is gone stays in the record and is not shown.
            const element::ClothVo cloth(Value(key).toInt());
            if (held.toBoolean() && cloth.hasTable()) {
                ids.push_back(cloth.id);
            }
        }
    }
    showClothes(ids);
}

void DressBoxUI::showClothes(const Ids& ids)
{
    list_clothes->setDatas(idsValue(ids));
    list_clothes->turnPage(1);
    stepper_list->setVisible(list_clothes->totalPages() > 1);
}

void DressBoxUI::sortByPopularity()
{
    sortBy([](const element::ClothVo& cloth) { return cloth.rq(); }, arq);
    arq = !arq;
}

void DressBoxUI::sortByTime()
{
    const Value times = Game::currentMaster()->clothesTime;
    sortBy([&times](const element::ClothVo& cloth) { return cloth.getTime(times); }, asj);
    asj = !asj;
}

void DressBoxUI::sortBy(const std::function<std::int32_t(const element::ClothVo&)>& key, bool descending)
{
    list_clothes->turnPage(1);
    Ids shownIds;
    const Value& shown = list_clothes->itemDataArray();
    if (shown.isArray()) {
        for (const Value& id : shown.asArray()) {
            shownIds.push_back(id.toInt());
        }
    }
    list_clothes->setDatas(idsValue(element::ClothVo::sortedBy(shownIds, key, descending)));
}

} // namespace mirel::panel::dress
