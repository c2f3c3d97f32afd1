#pragma once
// The "setting2" sheet: every game setting the rules and screens read, one value per key. A key the
// sheet leaves out stays without a value (see SheetValue).

#include "mirel/data/MenuEntry.h"
#include "mirel/data/SheetValue.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::data {

struct GameSettings {
    using Ids = std::vector<std::int32_t>;
    using Texts = std::vector<std::string>;
    using Menu = std::vector<MenuEntry>;

    // "local": the record lives in local storage; anything else: in a portal save slot.
    SheetValue<std::string> save_mode{"save_mode"};
    // "net": portal clock, word check and ranking; "local": none of them.
    SheetValue<std::string> api_mode{"api_mode"};
    // 1 turns on the debug shortcuts.
    SheetValue<double> trace_mode{"trace_mode"};

    // A new record.
    SheetValue<std::int32_t> first_money1{"first_money1"};
    SheetValue<std::int32_t> first_money2{"first_money2"};
    SheetValue<std::int32_t> first_ml{"first_ml"};
    SheetValue<std::string> sprite_name{"sprite_name"};
    SheetValue<Ids> default_clothes{"default_clothes"};
    SheetValue<std::int32_t> start_task{"start_task"};
    SheetValue<Texts> random_firstname{"random_firstname"};
    SheetValue<Texts> random_lastname{"random_lastname"};

    // The figure: its base garments, the outfits the dressing room opens with, and what a thumbnail
    // wears under its garment.
    SheetValue<Ids> empty_dress{"empty_dress"};
    SheetValue<Ids> default_dress{"default_dress"};
    SheetValue<Ids> special_default_dress{"special_default_dress"};
    SheetValue<std::int32_t> show_body{"show_body"};

    // Sub-menus of the seven wardrobe tabs and the four mall categories.
    SheetValue<Menu> dress_fx{"dress_fx"};
    SheetValue<Menu> dress_sz{"dress_sz"};
    SheetValue<Menu> dress_xz{"dress_xz"};
    SheetValue<Menu> dress_lyz{"dress_lyz"};
    SheetValue<Menu> dress_xw{"dress_xw"};
    SheetValue<Menu> dress_sp{"dress_sp"};
    SheetValue<Menu> dress_mr{"dress_mr"};
    SheetValue<Menu> shop_vip{"shop_vip"};
    SheetValue<Menu> shop_fz{"shop_fz"};
    SheetValue<Menu> shop_mrmf{"shop_mrmf"};
    SheetValue<Menu> shop_xbsp{"shop_xbsp"};

    // Popularity stars, and the popularity cap of buyable garments by title level.
    SheetValue<double> rq_base_value{"rq_base_value"};
    SheetValue<double> rq_star_value{"rq_star_value"};
    SheetValue<double> rq_titlebase_value{"rq_titlebase_value"};
    SheetValue<double> rq_titlelevel_value{"rq_titlelevel_value"};

    // The agency and its worker.
    SheetValue<std::int32_t> work_titlelevel{"work_titlelevel"};
    SheetValue<std::int32_t> worker_time{"worker_time"};
    SheetValue<std::int32_t> max_work{"max_work"};
    SheetValue<double> abandon_money{"abandon_money"};
    SheetValue<std::int32_t> quick_fill{"quick_fill"};

    // Dressing and grading.
    SheetValue<double> tip_cost{"tip_cost"};
    SheetValue<double> fashion_add{"fashion_add"};
    // Charm per score point for the grades 1 to 4.
    SheetValue<std::vector<double>> get_ml{"get_ml"};
    SheetValue<std::int32_t> max_clothes_count{"max_clothes_count"};

    SheetValue<double> money_money2{"money_money2"};
    // The portal's ranking id, as text whatever form the sheet gives it.
    SheetValue<std::string> rank_id{"rank_id"};

    static GameSettings read(const runtime::core::Value& sheet);
};

} // namespace mirel::data
