#include "mirel/panel/mall/MallStock.h"

#include "mirel/element/ClothVo.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace mirel::panel::mall {

namespace {

using Key = std::function<std::int32_t(const element::ClothVo&)>;

MallStock::Ids sortedBy(const MallStock::Ids& ids, const Key& key, bool ascending)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> keyed;
    keyed.reserve(ids.size());
    for (const std::int32_t id : ids) {
        const element::ClothVo cloth(id);
        if (cloth.hasTable()) {
            keyed.emplace_back(key(cloth), id);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
        [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : a.first > b.first; });
    MallStock::Ids sorted;
    sorted.reserve(keyed.size());
    for (const auto& [value, id] : keyed) {
        sorted.push_back(id);
    }
    return sorted;
}

} // namespace

MallStock::Ids MallStock::offered(const Ids& clothes, const element::MasterVo& player)
{
    const std::int32_t cap = player.maxRqClothsCanBuy();
    Ids offer;
    for (const std::int32_t id : clothes) {
        const element::ClothVo cloth(id);
        if (cloth.hasTable() && !player.ownsCloth(id) && cloth.rq() <= cap) {
            offer.push_back(id);
        }
    }
    return offer;
}

MallStock::Ids MallStock::byPopularity(const Ids& ids, bool highestFirst)
{
    return sortedBy(
        ids, [](const element::ClothVo& cloth) { return cloth.rq(); }, !highestFirst);
}

MallStock::Ids MallStock::byPrice(const Ids& ids, bool cheapestFirst)
{
    return sortedBy(
        ids, [](const element::ClothVo& cloth) { return cloth.money(); }, cheapestFirst);
}

MallStock::Sale MallStock::sell(element::MasterVo& player, std::int32_t clothId, std::int32_t time)
{
    const element::ClothVo cloth(clothId);
    if (!cloth.hasTable()) {
        return Sale::Unknown;
    }
    if (player.ownsCloth(clothId)) {
        return Sale::Owned;
    }
    if (player.money1() < cloth.money()) {
        return Sale::TooPoor;
    }
    player.addMoney1(-cloth.money());
    player.giveCloth(clothId, time);
    return Sale::Bought;
}

} // namespace mirel::panel::mall
