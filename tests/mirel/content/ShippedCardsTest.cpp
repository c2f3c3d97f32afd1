// The shipped theme cards can be gained: every card's garments can be worn together on the figure, and a
// new player can gain one with the start wardrobe, the first task's award and what the shop offers for
// the coins she has by then. A garment row, a layer or a price that drifts so that a card can no longer be
// completed fails here.

#include "../element/PlayerRecordFixture.h"
#include "ShippedSheets.h"

#include "mirel/data/Table.h"
#include "mirel/element/ClothVo.h"
#include "mirel/panel/mall/MallStock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::data::Table;
using mirel::element::ClothVo;
using Ids = std::vector<std::int32_t>;

class ShippedCards : public PlayerRecordFixture {
protected:
    void SetUp() override
    {
        useShippedSheets(sheets, areaSymbol);
        build();
    }

    static std::set<double> layersOf(std::int32_t cloth)
    {
        std::set<double> layers;
        for (const auto& part : ClothVo(cloth).parts()) {
            layers.insert(part.layer);
        }
        return layers;
    }
    // What a garment empties when it is put on: the layers its parts stand on and those they clear.
    static std::set<double> clearedBy(std::int32_t cloth)
    {
        std::set<double> cleared = layersOf(cloth);
        for (const double layer : layersOf(cloth)) {
            if (const auto* row = Table::layer(layer)) {
                cleared.insert(row->ct.begin(), row->ct.end());
            }
        }
        return cleared;
    }
};

TEST_F(ShippedCards, EveryCardsGarmentsCanBeWornTogether)
{
    ASSERT_GE(Table::cards().size(), 3u);
    for (const auto& [id, card] : Table::cards()) {
        SCOPED_TRACE(card.name);
        EXPECT_GE(card.clothes.size(), 3u);
        for (const std::int32_t worn : card.clothes) {
            for (const std::int32_t other : card.clothes) {
                if (worn == other) {
                    continue;
                }
                const auto cleared = clearedBy(other);
                for (const double layer : layersOf(worn)) {
                    EXPECT_FALSE(cleared.contains(layer))
                        << "putting on " << other << " takes off " << worn << " (layer " << layer << ")";
                }
            }
        }
    }
}

TEST_F(ShippedCards, ANewPlayerCanGainACardAfterHerFirstTask)
{
    const auto& settings = Table::settings2();
    auto player = newRecord();
    const auto* first = Table::task(settings.start_task.get());
    ASSERT_TRUE(first);
    for (const std::int32_t award : first->award) {
        player->giveCloth(award, 0);
    }
    const std::int32_t coins = settings.first_money1.get() + first->money;
    const Ids offer = mirel::panel::mall::MallStock::offered(shippedShopStock(), *player);

    std::vector<std::string> reachable;
    for (const auto& [id, card] : Table::cards()) {
        std::int32_t price = 0;
        bool onSale = true;
        for (const std::int32_t cloth : card.clothes) {
            if (player->ownsCloth(cloth)) {
                continue;
            }
            onSale = onSale && std::find(offer.begin(), offer.end(), cloth) != offer.end();
            price += ClothVo(cloth).money();
        }
        if (onSale && price <= coins) {
            reachable.push_back(card.name);
        }
    }
    EXPECT_FALSE(reachable.empty()) << "no card within " << coins << " coins of the shop";
}

} // namespace
} // namespace mirel_test
