#pragma once
// Builds the tables of Table from the sheets in the text store, once, when the loading screen has loaded
// them, and answers the lookups across tables that the wardrobe and the mall make.

#include "mirel/data/MenuEntry.h"
#include "mirel/data/SubMenu.h"
#include "tkit/utils/core/Singleton.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirel::data {

class DataCenter : public tkit::utils::core::Singleton {
public:
    // The text resources that hold the sheets, and the art symbol of the thumbnail rectangles.
    static constexpr std::string_view kClothes = "clothes";
    static constexpr std::string_view kTasks = "tasks";
    static constexpr std::string_view kCards = "cards";
    static constexpr std::string_view kTitles = "titles";
    static constexpr std::string_view kLevels = "levels";
    static constexpr std::string_view kSetting = "setting";
    static constexpr std::string_view kSetting2 = "setting2";
    static constexpr std::string_view kFashions = "fashions";
    static constexpr std::string_view kAreaSymbol = "ui.imgarea";
    static constexpr std::string_view kAreaPrefix = "area";

    static Ref<DataCenter> getIns() { return getInstanceOrCreate<DataCenter>(); }

    // Builds every table, the rectangles of startUp2 last. Throws SheetError, naming the file and where it can the
    // row, for a sheet that is missing or not JSON, a garment without a picture, or a missing symbol;
    // the tables are then left as they were.
    void startUp();
    // Builds Table::imgarea alone, from a new instance of the symbol.
    void startUp2();

    // The ids of the garments drawn on that layer, in the table's order.
    std::vector<std::int32_t> getAllClothesIdByLayer(double layer) const;
    // One sub-menu per entry of a settings menu list.
    std::vector<SubMenu> subMenus(const std::vector<MenuEntry>& menu) const;
};

} // namespace mirel::data
