/*
 * Drives the page stepper with lit buttons over a list of two slots. The first test compares which
 * button classes the stepper builds for two skins that name the previous button differently. The
 * second ties a stepper to a list, fills the list and clicks through its pages, following the
 * list's page, the page text and the state of the buttons together.
 */
#include "tgu/ui/controller/QoLightListStepper.h"

#include "../../../tkit/ui/controls/ControlFixture.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/controls/QoDataList.h"

#include <typeinfo>

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Value;
using tgu::ui::controller::QoLightButton;
using tgu::ui::controller::QoLightListStepper;
using tkit::ui::controls::QoButton;
using tkit::ui::controls::QoDataList;

namespace {

// A list of two slots and steppers whose buttons stand at y 300, the previous one under either name.
constexpr const char* kSkins = R"(clip arrow.Button frames 5
  shape rect=0,0,100,30 fill=#888888
sprite two.Item
  shape rect=0,0,100,30 fill=#cccccc
sprite two.List
  place two.Item as item_1 at 0,0
  place two.Item as item_2 at 0,40
sprite lit.Pre
  place arrow.Button as btn_pre at 0,300
  place arrow.Button as btn_next at 200,300
  text text_page dynamic 110,300,80,30 "0/0"
sprite lit.Prev
  place arrow.Button as btn_prev at 0,300
  place arrow.Button as btn_next at 200,300
)";

class LightStepper : public ControlFixture {
protected:
    void SetUp() override { readSkins(kSkins); }
};

} // namespace

TEST_F(LightStepper, LightsTheNextButtonAndAPreviousButtonNamedBtnPre)
{
    struct Row {
        const char* symbol;
        bool previousLit;
    };
    // The second skin has no page text either, so building a stepper must do without one.
    for (const Row& row : {Row{"lit.Pre", true}, Row{"lit.Prev", false}}) {
        auto stepper = make<QoLightListStepper>(skin(row.symbol));
        EXPECT_EQ(typeid(*stepper->btn_next), typeid(QoLightButton)) << row.symbol;
        // typeid compares the exact class of the object, which a cast to the base button could not
        // tell apart.
        EXPECT_EQ(typeid(*stepper->btn_prev), row.previousLit ? typeid(QoLightButton) : typeid(QoButton)) << row.symbol;
    }
}

TEST_F(LightStepper, TurnsPagesWithLitButtonsThatGoDarkWhenTheyCannotTurn)
{
    auto list = make<QoDataList>(skin("two.List"));
    list->setItemClass("");
    auto stepper = make<QoLightListStepper>(skin("lit.Pre"));
    stage->addChild(list);
    stage->addChild(stepper);
    stepper->setList(list);
    // Four entries over two slots make two pages, so one click reaches the last.
    list->setDatas(Value(Array{Value(1), Value(2), Value(3), Value(4)}));
    EXPECT_EQ(stepper->text_page->text(), "1/2");

    host->pointerMove(250, 315);
    EXPECT_EQ(stepper->btn_next->colorTransform().redOffset, 25);
    host->click(250, 315);
    EXPECT_EQ(list->curPage(), 2);
    EXPECT_EQ(stepper->text_page->text(), "2/2");
    EXPECT_FALSE(stepper->btn_next->enabled());
    // The pointer still rests on the button here, so the light has to be taken off by the
    // disabling and not by a move away.
    EXPECT_EQ(stepper->btn_next->colorTransform().redOffset, 0);
    EXPECT_EQ(stepper->btn_next->mc_bg->currentFrame(), 5);

    host->pointerMove(50, 315);
    EXPECT_EQ(stepper->btn_prev->colorTransform().redOffset, 25);
    host->click(50, 315);
    EXPECT_EQ(list->curPage(), 1);
    EXPECT_EQ(host->errors(), 0u);
}
