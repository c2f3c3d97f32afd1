#pragma once
// The data sheets of a test: a small valid set that a test changes sheet by sheet, put into the text
// store as the loading screen leaves them, and the thumbnail rectangles' symbol. build() runs the
// start-up over them.

#include "SettledSounds.h"

#include "common/manager/RM.h"
#include "common/net/resource/ResourceVo.h"
#include "mirel/data/DataCenter.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace mirel_test {

class SheetFixture : public ::testing::Test {
protected:
    // Every sheet, by resource id; a test replaces or erases entries before build().
    std::map<std::string, std::string> sheets = {
        {"clothes", R"({"clothes": [
            {"id": 1, "name": "白衬衫", "rq": 120, "money": 50, "type": "上衣",
             "type_value": [{"name": "可爱,成熟", "value": 7}], "type_style": ["清新"],
             "type_color": ["白"], "type_element": ["纽扣"], "type_work": ["办公"],
             "parts": [{"img": "data/clothes/1.png", "layer": 30, "fix": {"x": 2, "y": -4}}]}]})"},
        {"tasks", R"({"tasks": [
            {"id": 10, "name": "第一天", "type": 1, "des": "去事务所报到", "story": "opening",
             "afterStory": "opening_after", "money": 95, "exp": 40, "needLevel": 0, "ml": 0,
             "needTitle": 0, "pz": 2, "ggfs": 60, "award": [1], "needColor": [{"name": "白", "value": 2}],
             "needType": [{"name": "上衣", "value": 3}], "nextTask": [""], "unlock": true}]})"},
        {"cards", R"({"cards": [{"id": 5, "name": "春日", "des": "春天的主题", "tasks": [10],
            "addType": "money", "addValue": 0.2, "clothes": [1]}]})"},
        {"titles", R"({"titles": [{"level": 1, "name": "新人", "getTask": "10"}]})"},
        {"levels", R"({"datas": [{"exp": 100}, {"exp": 150}]})"},
        {"setting", R"({"part": [{"layer": 30, "area": "area_top", "ct": "31,32", "gradeValue": 1.5,
            "flashShow": 2, "keepEmpty": 1}]})"},
        {"setting2", R"({"save_mode": "local", "api_mode": "local", "trace_mode": 0, "first_money1": 500,
            "first_money2": 10, "first_ml": 0, "sprite_name": "小铃", "default_clothes": [1], "start_task": 10,
            "rq_base_value": 100, "rq_star_value": 50, "abandon_money": 0.3, "max_work": 3,
            "dress_fx": [{"上衣": [30]}]})"},
        {"fashions", R"({"fashions": [{"type": "清新"}]})"},
    };
    // The symbol of the thumbnail rectangles, as clip text.
    std::string areaSymbol = "clip ui.imgarea\n"
                             "  shape as area_default rect=0,0,120,160 fill=#ffffff\n"
                             "  shape as area_top rect=10,20,100,80 fill=#ffffff\n";

    // Puts the sheets and the symbol in place, then builds the tables.
    void build()
    {
        place();
        mirel::data::DataCenter::getIns()->startUp();
    }

    // Puts the sheets in the text store and reads the symbol into the library, without building.
    void place()
    {
        auto rm = common::manager::RM::getInstance();
        for (const auto& [id, text] : sheets) {
            auto record = runtime::core::make<common::net::resource::ResourceVo>("data/" + id + ".json");
            record->setData(text);
            rm->add(record);
        }
        if (!areaSymbol.empty() && !runtime::clip::Library::shared()->has(mirel::data::DataCenter::kAreaSymbol)) {
            runtime::clip::ClipReader::readText(
                *runtime::clip::Library::shared(), areaSymbol, "imgarea.clip", std::filesystem::temp_directory_path());
        }
    }

    // Takes a sheet out of the text store again.
    void remove(const std::string& id)
    {
        sheets.erase(id);
        auto rm = common::manager::RM::getInstance();
        if (auto record = common::manager::RM::TXT->getResource(id)) {
            rm->remove(record);
        }
    }
};

} // namespace mirel_test
