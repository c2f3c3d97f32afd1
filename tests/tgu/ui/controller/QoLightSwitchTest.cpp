/*
 * Checks that a group of lit tabs answers to clicks while the controls are set to use touch
 * events. The tabs are built after that setting is made, given one value each, and then clicked in
 * turn; the flag, the value, the events sent and the state of the tab buttons must all move
 * together.
 */
#include "tgu/ui/controller/QoLightSwitch.h"

#include "../../../tkit/ui/controls/ControlFixture.h"
#include "common/SysSetting.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/event/UIEvent.h"

#include <string>
#include <vector>

using runtime::core::make;
using tgu::ui::controller::QoLightButton;
using tgu::ui::controller::QoLightSwitch;
using tkit::event::UIEvent;

namespace {

// Three tabs of 100 x 40 side by side; a fifth without a fourth is not part of the group.
constexpr const char* kSkins = R"(clip tab.Button frames 5
  shape rect=0,0,100,40 fill=#888888
sprite tab.Three
  place tab.Button as btn_1 at 0,0
  place tab.Button as btn_2 at 100,0
  place tab.Button as btn_3 at 200,0
  place tab.Button as btn_5 at 400,0
)";

class LightSwitch : public ControlFixture {
protected:
    void SetUp() override { readSkins(kSkins); }
    // The setting is static and would outlive this test. TearDown also runs after a failed
    // assertion, so later tests find it off.
    void TearDown() override { common::SysSetting::buttonUseTouchEvent = false; }
};

} // namespace

TEST_F(LightSwitch, LitTabsSelectOnClicksInTouchModeToo)
{
    common::SysSetting::buttonUseTouchEvent = true;
    auto tabs = make<QoLightSwitch>(skin("tab.Three"));
    stage->addChild(tabs);
    listen(*tabs, {UIEvent::CHANGE, UIEvent::SELECT});
    ASSERT_EQ(tabs->buttons.size(), 3u);
    for (const auto& button : tabs->buttons) {
        EXPECT_NE(runtime::core::cast<QoLightButton>(button), nullptr);
    }
    tabs->setValues("main", "sub", "extra");

    host->pointerMove(150, 20);
    EXPECT_EQ(tabs->buttons[1]->colorTransform().redOffset, 25);
    host->click(150, 20);
    // One click sends both events, the change before the selection.
    EXPECT_EQ(sent, (std::vector<std::string>{std::string(UIEvent::CHANGE), std::string(UIEvent::SELECT)}));
    EXPECT_EQ(tabs->flag, 2);
    // Flag 2 is the second tab, buttons[1], and picks the second of the values set above.
    EXPECT_EQ(tabs->value(), runtime::core::Value("sub"));
    const auto& current = tabs->buttons[1];
    EXPECT_TRUE(current->selected());
    EXPECT_EQ(current->mc_bg->currentFrame(), 5);
    EXPECT_EQ(current->colorTransform().redOffset, 0) << "the current tab is disabled, so unlit";

    host->click(50, 20);
    EXPECT_EQ(tabs->flag, 1);
    EXPECT_TRUE(current->enabled());
    // The second click sends the same pair again, two and two.
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_EQ(host->errors(), 0u);
}
