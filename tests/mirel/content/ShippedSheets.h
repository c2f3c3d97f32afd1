#pragma once
// The sheets and the thumbnail rectangles as the game ships them, for a test that builds the tables
// over the shipped content rather than over a fixture's own rows, and what such tests ask of them: the
// shop's stock and an outfit as the grading counts it.

#include "mirel/data/DataCenter.h"
#include "mirel/data/SheetFixture.h"
#include "mirel/data/Table.h"
#include "mirel/element/ClothVo.h"
#include "runtime/core/Object.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mirel_test {

inline std::string readContentFile(const std::filesystem::path& relative)
{
    std::ifstream in(std::filesystem::path(MIREL_CONTENT) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces every sheet of the fixture, and its rectangles, with the shipped ones.
inline void useShippedSheets(std::map<std::string, std::string>& sheets, std::string& areaSymbol)
{
    for (auto& [id, text] : sheets) {
        text = readContentFile(std::filesystem::path("data") / (id + ".json"));
    }
    areaSymbol = readContentFile(std::filesystem::path("skins") / "areas.clip");
}

// The garments the shop sells: those of every layer its three open categories list, whatever their
// price or popularity.
inline std::vector<std::int32_t> shippedShopStock()
{
    const auto& settings = mirel::data::Table::settings2();
    std::vector<std::int32_t> stock;
    for (const auto* menu : {&settings.shop_fz, &settings.shop_mrmf, &settings.shop_xbsp}) {
        for (const auto& sub : mirel::data::DataCenter::getIns()->subMenus(menu->get())) {
            stock.insert(stock.end(), sub.clothes.begin(), sub.clothes.end());
        }
    }
    return stock;
}

// An outfit as the figure holds it for the grading: one entry per part, so that a two-part hairstyle
// counts twice.
inline std::vector<runtime::core::Ref<mirel::element::ClothVo>> wornParts(const std::vector<std::int32_t>& garments)
{
    std::vector<runtime::core::Ref<mirel::element::ClothVo>> parts;
    for (const auto id : garments) {
        const auto cloth = runtime::core::make<mirel::element::ClothVo>(id);
        parts.insert(parts.end(), cloth->parts().size(), cloth);
    }
    return parts;
}

} // namespace mirel_test
