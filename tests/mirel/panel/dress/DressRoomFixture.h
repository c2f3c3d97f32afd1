#pragma once
// A dressing room on the headless host over the figure's small wardrobe, with plain skins of its own:
// the room, its wardrobe box of two garment rows (each a card under its picture, stars and name) and two
// sub-menu rows, the hint box, the card clip and the two tutorial clips met here; the dialogs are the
// game's own. The player owns every garment but the braids and the one whose picture is missing; the
// first task is done and the tutorial over unless a test says otherwise.

#include "../../view/FigureFixture.h"
#include "../main/HubSkin.h"
#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "common/view/alert/YesNoPanel.h"
#include "mirel/Game.h"
#include "mirel/Registration.h"
#include "mirel/panel/dress/DressPanel.h"
#include "mirel/panel/dress/DressPanelUI.h"
#include "mirel/view/GuideMovie.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "tkit/utils/core/Registration.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace mirel_test {

using mirel::panel::dress::DressPanel;

// Two themed cards: the floral dress with the boots, and the office look.
constexpr std::int32_t kFloralCard = 5;
constexpr std::int32_t kOfficeCard = 6;

class DressRoomTest : public FigureTest {
protected:
    static constexpr const char* kSkins = R"(clip t.Btn frames 5
  shape rect=0,0,40,24 fill=#f5b3c1
  text text_text dynamic 0,0,40,24 ""
sprite t.Empty
  shape rect=0,0,1,1 fill=#00000000
clip t.Stars frames 5
  shape rect=0,0,50,10 fill=#f3c458
clip t.Row frames 1
  place t.Btn as btn_sele at 0,0 scale=3,8
  shape as mc_on rect=0,0,10,10 fill=#80c4a6
  place t.Stars as mc_rq at 0,40
  text text_name dynamic 0,50,120,20 ""
  place t.Btn as btn_switch at 130,0
  place ui.Box as container_img at 30,60
sprite ui.Box
  shape rect=0,0,60,60 fill=#fffbf4
clip t.Top frames 1
  place t.Btn as btn_select scale=2,1
sprite t.Stepper
  place t.Btn as btn_pre at 0,0
  text text_page dynamic 50,0,40,24 ""
  place t.Btn as btn_next at 100,0
sprite t.Clothes
  place t.Row as item_1 at 0,0
  place t.Row as item_2 at 0,200
sprite t.Tops
  place t.Top as item_1 at 0,0
  place t.Top as item_2 at 0,30
sprite t.Tabs
  place t.Btn as btn_1 at 0,0
  place t.Btn as btn_2 at 0,30
  place t.Btn as btn_3 at 0,60
  place t.Btn as btn_4 at 0,90
  place t.Btn as btn_5 at 0,120
  place t.Btn as btn_6 at 0,150
  place t.Btn as btn_7 at 0,180
sprite t.Box
  shape rect=0,0,300,600 fill=#fff0f8
  place t.Tabs as switch_left at 0,40
  place t.Tops as list_top at 50,40
  place t.Stepper as stepper_top at 50,100
  place t.Clothes as list_clothes at 140,40
  place t.Stepper as stepper_list at 140,450
  place t.Btn as btn_close at 0,0
  place t.Btn as btn_mine at 50,500
  place t.Btn as btn_mineAll at 100,500
  place t.Btn as btn_arq at 150,500
  place t.Btn as btn_asj at 200,500
sprite t.Tip
  text text_text dynamic 0,0,200,60 html "skin text"
  place t.Btn as btn_close at 200,0
clip ui.DressPanelUI frames 1
  place t.Empty as mc_bg at 0,0
  place t.Empty as mc_chara at 154,0
  place t.Box as ui_box at 730,0
  place t.Tip as ui_tip at 20,400
  place t.Btn as btn_yes at 20,20
  place t.Btn as btn_reset at 20,60
  place t.Btn as btn_drop at 20,100
  place t.Btn as btn_close at 20,140
  place t.Btn as btn_tip at 20,180
  place t.Btn as btn_review at 20,220
clip ui.GetCardMovie frames 10
  shape rect=-100,-100,200,200 fill=#fcdbe2
  place t.Empty as mc_chara at -246,-300
  event 10 complete
clip ui.TaskStartPanelUI frames 1
  place t.Btn as btn_skip at 700,560
clip ui.GuideUI_0 frames 1
  shape rect=0,0,10,10 fill=#ffffff
clip ui.GuideUI_4 frames 1
  shape rect=0,0,10,10 fill=#ffffff
bitmap ui.bg2 "bg2.svg"
)";

    DressRoomTest()
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        mirel::registerClasses();
        // The room's own stage, the size of the game's; the figure of the fixture is not the room's.
        host->stage()->removeChild(*figure);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(make<runtime::display::Stage>(800, 600));
        host->stage()->addChild(common::center::StartUpCenter::startUp(host->stage(), true, true));
        std::ofstream(root / "bg2.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                        << R"(<rect width="20" height="20" fill="#fcdbe2"/></svg>)";
        auto& library = *runtime::clip::Library::shared();
        runtime::clip::ClipReader::readText(library, kSkins, "dress.clip", root);
        // The game's own dialogs, floating message and tips.
        const std::filesystem::path content = MIREL_CONTENT;
        runtime::clip::ClipReader::readFile(library, content / "skins/app.clip", content);

        // Popularity and when each was got, for the sorts: 99 and 1000 compare as numbers.
        set("碎花裙", R"("rq": 1000)");
        set("衬衫", R"("rq": 99)");
        set("长裤", R"("rq": 150)");
        set("风衣", R"("rq": 100)");
        setLayer(R"("layer": 40)", R"("keepEmpty": 1)");
        // Every thumbnail is cut from a rectangle the fixture's symbol has.
        for (const std::string area : {"area_hair", "area_shoes", "area_legs", "area_coat"}) {
            std::string& rows = sheets["setting"];
            for (auto at = rows.find(area); at != std::string::npos; at = rows.find(area)) {
                rows.replace(at, area.size(), "area_top");
            }
        }
        sheets["cards"] = R"({"cards": [
            {"id": 5, "name": "春日", "tasks": [], "clothes": [10, 16]},
            {"id": 6, "name": "职场", "tasks": [], "clothes": [11, 12]}]})";
        sheets["setting2"] = R"({"save_mode": "local", "api_mode": "local", "trace_mode": 0,
            "rq_base_value": 100, "rq_star_value": 50, "tip_cost": 0.3, "show_body": 2,
            "empty_dress": [1, 2, 3, 4, 5], "default_dress": [13], "special_default_dress": [16],
            "dress_fx": [{"发型": [110]}], "dress_sz": [{"上衣": [70]}, {"外套": [90]}, {"连帽": [90]}],
            "dress_xz": [{"裤装": [60]}], "dress_lyz": [{"连衣裙": [80]}], "dress_xw": [{"鞋": [50]}],
            "dress_sp": [], "dress_mr": [{"空": [130]}]})";
        build();

        master = runtime::core::make<mirel::element::MasterVo>();
        master->flag = 1;
        master->guide = kTutorialOver;
        master->setMoney1(kCoins);
        for (const std::int32_t owned : {1, 2, 3, 4, 5, 10, 11, 12, 13, 15, 16}) {
            master->clothes[std::to_string(owned)] = true;
        }
        mirel::Game::getIns()->master = master;
    }

    // Adds a field to the garment row of that name.
    void set(const std::string& name, const std::string& field)
    {
        std::string& clothes = sheets["clothes"];
        const std::string key = R"("name": ")" + name + R"(")";
        clothes.replace(clothes.find(key), key.size(), key + ", " + field);
    }
    void setLayer(const std::string& layer, const std::string& field)
    {
        std::string& rows = sheets["setting"];
        rows.replace(rows.find(layer), layer.size(), layer + ", " + field);
    }

    // The symbols of the tutorial clips on a screen, bottom to top.
    static std::vector<std::string> guideClips(const runtime::display::DisplayObjectContainer& screen)
    {
        std::vector<std::string> names;
        for (const auto& child : screen.children()) {
            if (auto guide = std::dynamic_pointer_cast<mirel::view::GuideMovie>(child)) {
                names.push_back(guide->mv ? guide->mv->symbol()->name : "none");
            }
        }
        return names;
    }

    // Opens the room in the mode, as the hub or the task run does, and lets it come in.
    Ref<DressPanel> open(std::string_view mode = DressPanel::kFree)
    {
        room = DressPanel::getIns();
        room->mode = std::string(mode);
        room->buildView();
        common::center::PopCenter::POP(room);
        settle();
        return room;
    }
    // Loads, tweens and fades run out.
    void settle(std::int64_t ms = kSettleMs)
    {
        host->advance(ms);
        loadAll();
    }

    // A click in the middle of what the object shows.
    void press(const Ref<runtime::display::DisplayObject>& object)
    {
        const runtime::geom::Rectangle at = object->getBounds(host->stage().get());
        host->click(at.x + at.width / 2, at.y + at.height / 2);
    }

    // The dialog on top of the pop-up stack, if any.
    Ref<common::view::alert::YesNoPanel> dialog() const
    {
        const auto& panels = common::center::PopCenter::getInstance()->panels();
        return panels.empty() ? nullptr : std::dynamic_pointer_cast<common::view::alert::YesNoPanel>(panels.back());
    }
    // Answers the top dialog once it takes input, and lets it leave.
    void answer(bool yes)
    {
        auto top = dialog();
        ASSERT_TRUE(top);
        settle();
        press(yes ? top->ui->btn_yes : top->ui->btn_no);
        settle();
    }

    mirel::panel::dress::DressPanelUI& ui() const { return *room->ui; }
    Worn roomWorn() const
    {
        Worn result;
        for (const auto& [layer, part] : room->poseMan->layers) {
            result[layer] = part->cloth->id;
        }
        return result;
    }

    static constexpr double kTutorialOver = 8;
    static constexpr std::int32_t kCoins = 500;
    static constexpr std::int64_t kSettleMs = 1200;

    Ref<mirel::element::MasterVo> master;
    Ref<DressPanel> room;
};

} // namespace mirel_test
