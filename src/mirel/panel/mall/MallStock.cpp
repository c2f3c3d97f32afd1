/*
 * Holds the shop's rules without touching the screen: which garments are offered, how they are
 * sorted and whether a sale goes through. Only sell changes the player's record.
 */
#include "mirel/panel/mall/MallStock.h"

#include "mirel/element/ClothVo.h"

namespace mirel::panel::mall {

MallStock::Ids MallStock::offered(const Ids& clothes, const element::MasterVo& player)
{
    const std::int32_t cap = player.maxRqClothsCanBuy();
    Ids offer;
    for (const std::int32_t id : clothes) {
        const element::ClothVo cloth(id);
        // The limit is inclusive: with a cap of 3, a garment of popularity 3 is offered and one of
        // 4 is not.
        if (cloth.hasTable() && !player.ownsCloth(id) && cloth.rq() <= cap) {
            offer.push_back(id);
        }
    }
    return offer;
}

MallStock::Ids MallStock::byPopularity(const Ids& ids, bool highestFirst)
{
    return element::ClothVo::sortedBy(
        ids, [](const element::ClothVo& cloth) { return cloth.rq(); }, highestFirst);
}

MallStock::Ids MallStock::byPrice(const Ids& ids, bool cheapestFirst)
{
    // Negated because sortedBy's flag asks for the highest first.
    return element::ClothVo::sortedBy(
        ids, [](const element::ClothVo& cloth) { return cloth.money(); }, !cheapestFirst);
}

MallStock::Sale MallStock::sell(element::MasterVo& player, std::int32_t clothId, std::int32_t time)
{
    const element::ClothVo cloth(clothId);
    if (!cloth.hasTable()) {
        return Sale::Unknown;
    }
    // Tested before the price, so an owned garment is reported as owned even when the coins fall
    // short.
    if (player.ownsCloth(clothId)) {
        return Sale::Owned;
    }
    if (player.money1() < cloth.money()) {
        return Sale::TooPoor;
    }
    // Reached after every refusal has returned, so a refused sale changes nothing. Exactly the
    // price is enough: 100 coins buy a garment costing 100.
    player.addMoney1(-cloth.money());
    player.giveCloth(clothId, time);
    return Sale::Bought;
}

} // namespace mirel::panel::mall
