/*
 * Checks a group of numbered tab buttons of which at most one is selected, both by code and by
 * clicks. Flags count from 1 and the buttons vector from 0, so flag 2 is buttons[1]; flag 0 means
 * nothing has been selected yet. Every selection sends "qochange", and a click adds "qoselect"
 * after it. The fixture records both in sent, while states() shows the buttons as text.
 */
#include "tkit/ui/controls/QoSwitch.h"

#include "ControlFixture.h"
#include "tkit/event/UIEvent.h"

#include <string>
#include <vector>

using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::event::UIEvent;
using tkit::ui::controls::QoSwitch;

namespace {

// Three tabs side by side, 100 pixels wide, 100 apart.
constexpr const char* kSkins = R"(clip tab.Bg frames 5
  shape rect=0,0,90,30 fill=#888888
sprite tab.Three
  place tab.Bg as btn_1 at 0,0
  place tab.Bg as btn_2 at 100,0
  place tab.Bg as btn_3 at 200,0
  place tab.Bg as btn_5 at 300,0
sprite tab.None
  place tab.Bg as btn_2 at 0,0
)";

class OptionGroup : public ControlFixture {
protected:
    void SetUp() override
    {
        readSkins(kSkins);
        group = make<QoSwitch>(skin("tab.Three"));
        stage->addChild(group);
        listen(*group, {UIEvent::CHANGE, UIEvent::SELECT});
    }

    // Which buttons are selected and which disabled, as "sd" letters per button ("-" for neither).
    std::string states() const
    {
        std::string out;
        for (const auto& button : group->buttons) {
            out += button->selected() ? "s" : "";
            out += button->enabled() ? "" : "d";
            out += button->selected() || !button->enabled() ? " " : "- ";
        }
        return out;
    }

    Ref<QoSwitch> group;
};

// Counting stops at the first missing number: btn_5 is ignored because there is no btn_4, and a
// skin starting at btn_2 yields no buttons. Until values are set, each button's value is its own
// number.
TEST_F(OptionGroup, BuildsItsNumberedButtonsUpToTheFirstGap)
{
    ASSERT_EQ(group->buttons.size(), 3u);
    EXPECT_EQ(group->buttons[1]->parent(), group->skin().get());
    EXPECT_DOUBLE_EQ(group->buttons[1]->skin()->x(), 100);
    EXPECT_EQ(group->flag, 0);
    EXPECT_TRUE(group->value().isNothing());
    EXPECT_EQ(group->values["2"].toInt(), 2);
    EXPECT_TRUE(make<QoSwitch>(skin("tab.None"))->buttons.empty());
}

// Selecting by code sends a change only, so a listener for "qoselect" hears the user alone.
TEST_F(OptionGroup, SelectionByCodeChangesAndAClickAlsoSelects)
{
    group->selectFlag(2);
    group->selectFlag(3);
    EXPECT_EQ(states(), "- - sd ");
    EXPECT_EQ(sent, (std::vector<std::string>{"qochange", "qochange"}));

    sent.clear();
    // x 250 falls on the third tab, which spans 200 to 290 and is the selected one.
    host->click(250, 15);
    EXPECT_TRUE(sent.empty()) << "the selected button is disabled";
    host->click(50, 15);
    EXPECT_EQ(sent, (std::vector<std::string>{"qochange", "qoselect"}));
    EXPECT_EQ(states(), "sd - - ");
    EXPECT_EQ(group->value().toInt(), 1);
    EXPECT_EQ(group->selectedButton(), group->buttons[0]);
    EXPECT_EQ(group->buttons[0]->mc_bg->currentFrame(), 5);

    sent.clear();
    // Selecting the button that is already selected still sends a change.
    group->selectFlag(1);
    EXPECT_EQ(sent, (std::vector<std::string>{"qochange"}));
    EXPECT_EQ(states(), "sd - - ");
    EXPECT_EQ(host->errors(), 0u);
}

// Values are compared loosely, so the string "30" finds the number 30. A value that no button has
// leaves the flag as it was and sends nothing.
TEST_F(OptionGroup, SelectsByLooseValue)
{
    group->setValues("main", "sub");
    group->selectByValue(Value("sub"));
    EXPECT_EQ(group->flag, 2);
    EXPECT_EQ(group->value().toString(), "sub");
    // Only two values were given for three buttons, so the third keeps its default.
    EXPECT_EQ(group->values["3"].toInt(), 3);

    sent.clear();
    group->selectByValue(Value("none"));
    EXPECT_EQ(group->flag, 2);
    EXPECT_TRUE(sent.empty());

    group->setValueArr({Value(10), Value(20), Value(30)});
    group->selectByValue(Value("30"));
    EXPECT_EQ(group->flag, 3);
    group->setValue(1, Value("x"));
    EXPECT_EQ(group->values["1"].toString(), "x");
}

// releaseAll() keeps the flag at 2 although no button is selected. Ask selectedButton(), not flag,
// whether there is a selection.
TEST_F(OptionGroup, ReleaseAllLeavesNoneSelectedAndTheNextSelectionOne)
{
    group->selectFlag(2);
    group->setEnabled(1);
    group->releaseAll();
    EXPECT_EQ(states(), "- - - ");
    EXPECT_EQ(group->selectedButton(), nullptr);
    EXPECT_EQ(group->flag, 2);

    // The second tab can be chosen again even though flag still holds its number.
    host->click(150, 15);
    EXPECT_EQ(states(), "- sd - ");
    EXPECT_EQ(sent.back(), "qoselect");
    group->selectFlag(3);
    EXPECT_EQ(states(), "- - sd ");
}

// Valid numbers run from 1 to 3; a refused call leaves the flag untouched.
TEST_F(OptionGroup, NumbersOutsideTheGroupAreRefused)
{
    EXPECT_THROW(group->selectFlag(0), std::out_of_range);
    EXPECT_THROW(group->setEnabled(4), std::out_of_range);
    EXPECT_EQ(group->flag, 0);
}

} // namespace
