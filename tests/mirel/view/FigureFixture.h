#pragma once
// A dress-up figure on the headless host over a small wardrobe laid out like the heroine's: real part
// pictures of one plain colour each, written to a fresh content folder, and a record of what the
// figure sends.

#include "mirel/data/SheetFixture.h"
#include "mirel/data/Table.h"
#include "mirel/event/DressEvent.h"
#include "mirel/view/PoseMan.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/Paths.h"
#include "tkit/display/BitFactory.h"
#include "tkit/utils/debug/CT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirel_test {

using runtime::core::make;
using runtime::core::Ref;
using Ids = mirel::view::PoseMan::Ids;

// Garment ids. Base garments: hair (front 110, back 10), body 20, underwear 30, slip 40 (which a dress
// empties and which comes back when no dress is worn) and slippers 50.
enum Garment : std::int32_t {
    kHair = 1,
    kBody = 2,
    kUnderwear = 3,
    kSlip = 4,
    kSlippers = 5,
    kDress = 10,    // 80, empties 40, 60 and 70; flashes with particles
    kBlouse = 11,   // 70, empties 80, tucks in at 55; flashes
    kTrousers = 12, // 60, empties 80
    kCoat = 13,     // 90
    kBraids = 14,   // another hairstyle: 110 and 10
    kHoodCoat = 15, // 90, with its hood on 110
    kBoots = 16,    // 50, over the trousers at 65
    kLost = 17,     // 90, a picture that is not there
};

// Which garment holds each layer.
using Worn = std::map<double, std::int32_t>;

// Writes down each event the figure sends, with what it wore then.
class FigureLog : public runtime::core::Object {
public:
    std::vector<std::string> events;
    Ref<mirel::view::PoseMan> figure;

    void attach(const Ref<mirel::view::PoseMan>& watched)
    {
        figure = watched;
        watched->addEventListener(runtime::core::Event::COMPLETE, {this, &FigureLog::heard});
        watched->addEventListener(mirel::event::DressEvent::POSER_CHANGE, {this, &FigureLog::heard});
    }
    void heard(runtime::core::Event& event) { events.push_back(event.type()); }
};

class FigureTest : public SheetFixture {
protected:
    FigureTest()
    {
        tkit::TkitSetting::traceMode = true;
        root = std::filesystem::temp_directory_path() /
            ("figure-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        runtime::io::Paths::setContentRoot(root);
        sheets["clothes"] = R"({"clothes": [
            {"id": 1, "name": "长发", "parts": [{"img": "dress/hair/front.png", "layer": 110, "fix": {"x": 180, "y": 20}},
                {"img": "dress/hair/back.png", "layer": 10, "fix": {"x": 180, "y": 30}}]},
            {"id": 2, "name": "身体", "parts": [{"img": "dress/body.png", "layer": 20, "fix": {"x": 150, "y": 50}}]},
            {"id": 3, "name": "内衣", "parts": [{"img": "dress/underwear.png", "layer": 30, "fix": {"x": 200, "y": 160}}]},
            {"id": 4, "name": "衬裙", "parts": [{"img": "dress/slip.png", "layer": 40, "fix": {"x": 200, "y": 200}}]},
            {"id": 5, "name": "拖鞋", "parts": [{"img": "dress/slippers.png", "layer": 50, "fix": {"x": 210, "y": 550}}]},
            {"id": 10, "name": "碎花裙", "parts": [{"img": "dress/dress.png", "layer": 80, "fix": {"x": 160, "y": 150}}]},
            {"id": 11, "name": "衬衫", "parts": [{"img": "dress/blouse.png", "layer": 70, "fix": {"x": 150, "y": 150}}]},
            {"id": 12, "name": "长裤", "parts": [{"img": "dress/trousers.png", "layer": 60, "fix": {"x": 160, "y": 170}}]},
            {"id": 13, "name": "风衣", "parts": [{"img": "dress/coat.png", "layer": 90, "fix": {"x": 148, "y": 148}}]},
            {"id": 14, "name": "辫子", "parts": [{"img": "dress/braids/front.png", "layer": 110, "fix": {"x": 180, "y": 20}},
                {"img": "dress/braids/back.png", "layer": 10, "fix": {"x": 180, "y": 30}}]},
            {"id": 15, "name": "连帽衣", "parts": [{"img": "dress/hood/coat.png", "layer": 90, "fix": {"x": 148, "y": 148}},
                {"img": "dress/hood/hood.png", "layer": 110, "fix": {"x": 180, "y": 10}}]},
            {"id": 16, "name": "靴子", "parts": [{"img": "dress/boots.png", "layer": 50, "fix": {"x": 210, "y": 450}}]},
            {"id": 17, "name": "丢失", "parts": [{"img": "dress/lost.png", "layer": 90, "fix": {"x": 0, "y": 0}}]}]})";
        sheets["setting"] = R"({"part": [
            {"layer": 10, "area": "area_hair"}, {"layer": 20, "area": "area_default"},
            {"layer": 30, "area": "area_top"}, {"layer": 40, "area": "area_top", "ct": "80", "flashShow": 1},
            {"layer": 50, "area": "area_shoes", "switch": 65}, {"layer": 60, "area": "area_legs", "ct": "80"},
            {"layer": 70, "area": "area_top", "ct": "80", "switch": 55, "flashShow": 1},
            {"layer": 80, "area": "area_dress", "ct": "40,60,70", "flashShow": 2},
            {"layer": 90, "area": "area_coat"}, {"layer": 110, "area": "area_hair"}]})";
        areaSymbol = "clip ui.imgarea\n"
                     "  shape as area_default rect=0,0,160,200 fill=#ffffff\n"
                     "  shape as area_top rect=150,150,200,180 fill=#ffffff\n"
                     "  shape as area_dress rect=150,148,200,306 fill=#ffffff\n";
        build();
        for (const auto& [id, row] : mirel::data::Table::clothes()) {
            for (const auto& part : row.parts) {
                if (id != kLost) {
                    picture(part.img, kPartSize, kPartSize, colourOf(id));
                }
            }
        }
        host->stage()->addChild(figure);
        log->attach(figure);
        figure->buildBase({kHair, kBody, kUnderwear, kSlip, kSlippers});
    }
    ~FigureTest() override
    {
        loadAll();
        EXPECT_EQ(host->errors(), 0U);
        std::filesystem::remove_all(root);
    }

    // A plain picture of one colour at the path under the content folder.
    void picture(const std::string& path, int w, int h, std::uint32_t rgb) const
    {
        std::filesystem::create_directories((root / path).parent_path());
        auto stage = make<runtime::display::Stage>(w, h);
        stage->setColor(rgb);
        runtime::host::headless::HeadlessHost painter(stage);
        painter.frames(1);
        ASSERT_TRUE(painter.shot((root / path).string()));
    }
    // Each garment its own colour, so that a pixel tells which one is on top.
    static std::uint32_t colourOf(std::int32_t id)
    {
        constexpr std::uint32_t kStep = 0x0B1D2F;
        return (0x102030U + static_cast<std::uint32_t>(id) * kStep) & 0xFFFFFFU;
    }

    // Runs frames until every load in flight has arrived and been handled.
    void loadAll() const
    {
        auto& queue = runtime::core::MainQueue::instance();
        for (int frame = 0; frame < kMaxFrames && (queue.jobsInFlight() > 0 || queue.pending() > 0); ++frame) {
            host->frames(1);
        }
        host->frames(1);
    }
    // Puts the garments on and lets the pictures arrive.
    void wear(const Ids& clothes, bool show = false)
    {
        figure->dressOn(clothes, show);
        loadAll();
    }

    // Which garment each layer shows, after checking that every garment shown is shown whole and that
    // the parts on the display are exactly those of the layer map, stacked by depth.
    Worn worn() const
    {
        Worn result;
        std::vector<const mirel::view::ClothLayer*> shown;
        for (const auto& [layer, part] : figure->layers) {
            result[layer] = part->cloth->id;
            EXPECT_EQ(part->layer(), layer);
            EXPECT_EQ(part->parent(), figure.get()) << "layer " << layer;
            for (const auto& each : part->cloth->parts()) {
                auto other = figure->layers.find(each.layer);
                EXPECT_TRUE(other != figure->layers.end() && other->second->cloth == part->cloth)
                    << "garment " << part->cloth->id << " is shown without its part on " << each.layer;
            }
        }
        double depth = -1;
        std::size_t parts = 0;
        for (const auto& child : figure->children()) {
            if (auto part = std::dynamic_pointer_cast<mirel::view::ClothLayer>(child)) {
                EXPECT_GE(part->sortValue(), depth) << "stacked by depth";
                depth = part->sortValue();
                ++parts;
            }
        }
        EXPECT_EQ(parts, figure->layers.size()) << "no part is left on the display";
        return result;
    }
    static Worn baseOnly()
    {
        return {{10, kHair}, {20, kBody}, {30, kUnderwear}, {40, kSlip}, {50, kSlippers}, {110, kHair}};
    }
    static Worn with(Worn outfit, const Worn& changes)
    {
        for (const auto& [layer, id] : changes) {
            if (id == 0) {
                outfit.erase(layer);
            } else {
                outfit[layer] = id;
            }
        }
        return outfit;
    }

    // The colour of the stage at a point, as the last frame drew it.
    std::uint32_t pixel(int x, int y) const
    {
        host->frames(1);
        return host->pixels()[static_cast<std::size_t>(y * host->pixelWidth() + x)] & 0xFFFFFFU;
    }

    static constexpr int kPartSize = 40;
    static constexpr int kMaxFrames = 600;

    std::filesystem::path root;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host =
        std::make_unique<runtime::host::headless::HeadlessHost>(make<runtime::display::Stage>(500, 600));
    Ref<mirel::view::PoseMan> figure = make<mirel::view::PoseMan>();
    Ref<FigureLog> log = make<FigureLog>();
};

} // namespace mirel_test
