/*
 * Fills a GameSettings by passing each SheetValue member to take(). The member's type selects the
 * overload, and with it the field reader, while the member itself supplies the key, so key and
 * type are stated once, in the struct. A new setting must also be added to read(), or it stays
 * without a value even when the sheet has it.
 */
#include "mirel/data/GameSettings.h"

#include "mirel/data/SheetFields.h"
#include "runtime/core/Convert.h"

namespace mirel::data {

using runtime::core::Value;

namespace {

// Sets the value from the sheet's entry of its key; an entry that is missing or null leaves it absent.
template <class T, class Read>
void take(SheetValue<T>& target, const Value& sheet, Read read)
{
    // Only a missing or null entry counts as absent. One of an unexpected form is still set, to
    // whatever the reader makes of it.
    if (!sheet[target.key()].isNothing()) {
        target.set(read(sheet, target.key()));
    }
}

void take(SheetValue<std::int32_t>& target, const Value& sheet) { take(target, sheet, fields::integer); }
void take(SheetValue<double>& target, const Value& sheet) { take(target, sheet, fields::number); }
void take(SheetValue<std::string>& target, const Value& sheet) { take(target, sheet, fields::text); }
void take(SheetValue<GameSettings::Ids>& target, const Value& sheet) { take(target, sheet, fields::integers); }
void take(SheetValue<GameSettings::Texts>& target, const Value& sheet) { take(target, sheet, fields::texts); }
void take(SheetValue<std::vector<double>>& target, const Value& sheet) { take(target, sheet, fields::numbers); }

// Each property of each object of the list is one sub-menu, in order.
GameSettings::Menu menuList(const Value& sheet, std::string_view key)
{
    GameSettings::Menu menu;
    for (const Value& entry : fields::entries(sheet[key])) {
        if (!entry.isObject()) {
            continue;
        }
        // A list of two objects, the first with A holding 3 and 4, the second with B holding 5,
        // gives two entries: A with layers 3, 4 and B with 5. An object with several properties
        // gives one entry for each.
        for (const auto& [label, layers] : entry.asObject()) {
            MenuEntry item{label, {}};
            for (const Value& layer : fields::entries(layers)) {
                item.layers.push_back(layer.toNumber());
            }
            menu.push_back(std::move(item));
        }
    }
    return menu;
}

// Follows menuList because it names it; menuList has the same sheet-and-key form as the field
// readers, so the general take() can call it.
void take(SheetValue<GameSettings::Menu>& target, const Value& sheet) { take(target, sheet, menuList); }

} // namespace

GameSettings GameSettings::read(const Value& sheet)
{
    GameSettings s;
    // Pointers let one loop set the members themselves, but a braced list needs a single type, so
    // each loop holds settings of one type.
    for (auto* value : {&s.save_mode, &s.api_mode, &s.sprite_name, &s.rank_id}) {
        take(*value, sheet);
    }
    for (auto* value : {&s.trace_mode, &s.rq_base_value, &s.rq_star_value, &s.rq_titlebase_value,
             &s.rq_titlelevel_value, &s.abandon_money, &s.tip_cost, &s.fashion_add, &s.money_money2}) {
        take(*value, sheet);
    }
    for (auto* value : {&s.first_money1, &s.first_money2, &s.first_ml, &s.start_task, &s.show_body, &s.work_titlelevel,
             &s.worker_time, &s.max_work, &s.quick_fill, &s.max_clothes_count}) {
        take(*value, sheet);
    }
    for (auto* value : {&s.default_clothes, &s.empty_dress, &s.default_dress, &s.special_default_dress}) {
        take(*value, sheet);
    }
    take(s.random_firstname, sheet);
    take(s.random_lastname, sheet);
    take(s.get_ml, sheet);
    for (auto* value : {&s.dress_fx, &s.dress_sz, &s.dress_xz, &s.dress_lyz, &s.dress_xw, &s.dress_sp, &s.dress_mr,
             &s.shop_vip, &s.shop_fz, &s.shop_mrmf, &s.shop_xbsp}) {
        take(*value, sheet);
    }
    return s;
}

} // namespace mirel::data
