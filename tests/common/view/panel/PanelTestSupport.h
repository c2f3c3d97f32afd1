#pragma once
// What the panel tests share: a started application on the headless host with the pop-up stack on its
// panel layer, and a fading panel of a given box that counts the clicks it takes and the events it sends.

#include "common/SysSetting.h"
#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "common/event/PanelEvent.h"
#include "common/system/AppLayer.h"
#include "common/view/panel/AlphaPopPanel.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace paneltest {

using common::center::PopCenter;
using common::event::PanelEvent;
using runtime::core::make;
using runtime::core::Ref;

// The fade time of the panels, in ms, and a step that surely passes it.
constexpr std::int64_t kFadeMs = 300;
constexpr std::int64_t kPastFadeMs = kFadeMs + 50;

class BoxPanel : public common::view::panel::AlphaPopPanel {
public:
    BoxPanel(double w = 200, double h = 100, double left = 0, double top = 0)
    {
        graphics().beginFill(0x336699);
        graphics().drawRect(left, top, w, h);
        graphics().endFill();
    }
    int clicks = 0;
    std::vector<std::string> events;

protected:
    void constructed() override
    {
        AlphaPopPanel::constructed();
        for (auto type : {PanelEvent::PANEL_PREPARE_COMPLETE, PanelEvent::SHOW_IN, PanelEvent::SHOW_IN_END,
                 PanelEvent::SHOW_OUT, PanelEvent::SHOW_OUT_END}) {
            addEventListener(type, {this, &BoxPanel::heard});
        }
        addEventListener(runtime::display::MouseEvent::CLICK, {this, &BoxPanel::clicked});
    }

private:
    void heard(runtime::core::Event& event) { events.push_back(event.type()); }
    void clicked() { ++clicks; }
};

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture()
    {
        runtime::core::Clock::useVirtual();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true));
    }
    static const Ref<runtime::display::Sprite>& layer() { return common::system::AppLayer::app()->LAYER_PANEL; }
    static Ref<PopCenter> pop() { return PopCenter::getInstance(); }

    // The panel layer's children by name, the mask as "m": "A m B".
    static std::string order()
    {
        std::string text;
        for (const auto& child : layer()->children()) {
            text += (text.empty() ? "" : " ") + (child == pop()->mask() ? std::string("m") : child->name());
        }
        return text;
    }

    static Ref<BoxPanel> named(const std::string& name, double w = 200, double h = 100)
    {
        auto panel = make<BoxPanel>(w, h);
        panel->setName(name);
        return panel;
    }

    Ref<runtime::display::Stage> stage = make<runtime::display::Stage>(800, 600);
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
};

} // namespace paneltest
