/*
 * Shows what the base panel does without a derived fade: it announces the show-in, takes clicks
 * after showInEnd, and on showOut leaves the stack but not the layer. PlainPanel records events
 * and clicks for this.
 */
#include "PanelTestSupport.h"

#include "common/view/panel/BasePopPanel.h"

using namespace paneltest;

namespace {

class BasePanelTest : public PanelFixture {};

// A centred panel without fades, with a box that could take clicks.
class PlainPanel : public common::view::panel::BasePopPanel {
public:
    PlainPanel()
    {
        graphics().beginFill(0);
        graphics().drawRect(0, 0, 200, 100);
        graphics().endFill();
    }
    int clicks = 0;
    std::vector<std::string> events;
    // Opens the protected step to the case, which plays the part of a derived panel whose show-in
    // has finished.
    void finishShowIn() { showInEnd(); }

protected:
    void constructed() override
    {
        // The base sets itself up first, then the listeners are added.
        BasePopPanel::constructed();
        for (auto type :
            {PanelEvent::SHOW_IN, PanelEvent::SHOW_IN_END, PanelEvent::SHOW_OUT, PanelEvent::SHOW_OUT_END}) {
            addEventListener(type, {this, &PlainPanel::heard});
        }
        addEventListener(runtime::display::MouseEvent::CLICK, {this, &PlainPanel::clicked});
    }

private:
    void heard(runtime::core::Event& event) { events.push_back(event.type()); }
    void clicked() { ++clicks; }
};

} // namespace

TEST_F(BasePanelTest, InputIsLeftToTheEndOfTheShowInAndShowOutLeavesThePanelInPlace)
{
    auto panel = make<PlainPanel>();
    PopCenter::POP(panel);
    host->advance(kPastFadeMs);
    // Time alone does not end the show-in: after 350 ms there is still no showinend, and the click
    // is ignored.
    EXPECT_EQ(panel->events, std::vector<std::string>{"showin"});
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 0);

    panel->finishShowIn();
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 1);

    panel->showOut();
    host->click(400, 300);
    EXPECT_EQ(panel->clicks, 1);
    EXPECT_EQ(panel->events, (std::vector<std::string>{"showin", "showinend", "showout"}));
    // Off the stack with the mask gone; what ends the show-out is the derived panel's to do.
    EXPECT_EQ(layer()->numChildren(), 1);
    EXPECT_EQ(panel->parent(), layer().get());
}
