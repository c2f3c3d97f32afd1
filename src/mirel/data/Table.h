#pragma once
// The data sheets as typed tables, built once at start-up by DataCenter and read-only afterwards. Keyed
// tables hold one row per key: of two rows with the same key the later one is kept.

#include "mirel/data/CardRow.h"
#include "mirel/data/ClothRow.h"
#include "mirel/data/FashionRow.h"
#include "mirel/data/FigureSetting.h"
#include "mirel/data/GameSettings.h"
#include "mirel/data/LayerRow.h"
#include "mirel/data/LevelRow.h"
#include "mirel/data/TaskRow.h"
#include "mirel/data/TitleRow.h"
#include "runtime/geom/Rectangle.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::data {

class DataCenter;

class Table {
public:
    using Rects = std::map<std::string, runtime::geom::Rectangle, std::less<>>;

    static const std::map<std::int32_t, ClothRow>& clothes() { return clothes_; }
    static const std::map<std::int32_t, TaskRow>& tasks() { return tasks_; }
    static const std::map<std::int32_t, CardRow>& cards() { return cards_; }
    // By title level.
    static const std::map<std::int32_t, TitleRow>& titles() { return titles_; }
    // The row at position L is the experience to rise from level L.
    static const std::vector<LevelRow>& levels() { return levels_; }
    static const FigureSetting& settings() { return settings_; }
    // The rows of settings().part by layer number.
    static const std::map<double, LayerRow>& layers() { return layers_; }
    static const GameSettings& settings2() { return settings2_; }
    static const std::map<std::string, FashionRow, std::less<>>& fashions() { return fashions_; }
    // The marker rectangles of the art's "ui.imgarea", by marker name.
    static const Rects& imgarea() { return imgarea_; }

    // The row of an id or key, or none.
    static const ClothRow* cloth(std::int32_t id);
    static const TaskRow* task(std::int32_t id);
    static const CardRow* card(std::int32_t id);
    static const TitleRow* title(std::int32_t level);
    static const LayerRow* layer(double layer);
    static const runtime::geom::Rectangle* area(std::string_view name);

private:
    friend class DataCenter;

    static inline std::map<std::int32_t, ClothRow> clothes_;
    static inline std::map<std::int32_t, TaskRow> tasks_;
    static inline std::map<std::int32_t, CardRow> cards_;
    static inline std::map<std::int32_t, TitleRow> titles_;
    static inline std::vector<LevelRow> levels_;
    static inline FigureSetting settings_;
    static inline std::map<double, LayerRow> layers_;
    static inline GameSettings settings2_;
    static inline std::map<std::string, FashionRow, std::less<>> fashions_;
    static inline Rects imgarea_;
};

} // namespace mirel::data
