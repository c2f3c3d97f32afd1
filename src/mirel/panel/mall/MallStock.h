#pragma once
// The shop's rules, apart from its screen: which garments of a sub-menu are on offer to a player, how the
// offer is ordered by popularity or price, and what a purchase does to the player record.

#include "mirel/element/MasterVo.h"

#include <cstdint>
#include <vector>

namespace mirel::panel::mall {

class MallStock {
public:
    using Ids = std::vector<std::int32_t>;

    enum class Sale {
        Bought,
        // The player holds the garment already (given by a task while the shop was shut): nothing is charged.
        Owned,
        TooPoor,
        // The clothes sheet has no row of that id.
        Unknown,
    };

    // The sub-menu's garments in their order, less those the player owns, those above the popularity the
    // player's title allows and those the clothes sheet no longer has.
    static Ids offered(const Ids& clothes, const element::MasterVo& player);
    // The ids by popularity (highest first when `highestFirst`) or by price (cheapest first when
    // `cheapestFirst`). Keys compare as numbers, so 50 comes before 100; equal keys keep their order. An id
    // without a row is dropped.
    static Ids byPopularity(const Ids& ids, bool highestFirst);
    static Ids byPrice(const Ids& ids, bool cheapestFirst);
    // Sells the garment at `time`: the price paid, the garment owned from then on. Any other outcome
    // leaves the record as it was.
    static Sale sell(element::MasterVo& player, std::int32_t clothId, std::int32_t time);
};

} // namespace mirel::panel::mall
