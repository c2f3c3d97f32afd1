// The agency game's shared skins bound with the classes that serve them: the buttons and their states,
// the tabs, the page stepper, the sliders, the bars, the image box, the window frame, and the
// application's dialogs, message, tip and waiting panel, all under real pointer input.

#include "../../TGUTestSupport.h"
#include "common/view/alert/Alert.h"
#include "common/view/alert/ScreenMessage.h"
#include "common/view/tip/TextTip.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "tgu/TGUWaitingPanel.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tgu/ui/controller/QoLightListStepper.h"
#include "tgu/ui/controller/QoLightSwitch.h"
#include "tkit/ui/containers/QoImgContainer.h"
#include "tkit/ui/controls/Qo9Grid.h"
#include "tkit/ui/controls/QoBar.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoSliderBar.h"

#include <filesystem>
#include <string>
#include <typeinfo>

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::display::DisplayObject;
using tgu::ui::controller::QoLightButton;
using tgu::ui::controller::QoLightListStepper;
using tgu::ui::controller::QoLightSwitch;
using tkit::ui::controls::QoButton;

namespace {

// A list of two slots for the stepper to follow; the game's lists come with their screens.
constexpr const char* kList = R"(sprite sheet.Row
  shape rect=0,0,100,20 fill=#cccccc
sprite sheet.List
  place sheet.Row as item_1 at 0,0
  place sheet.Row as item_2 at 0,30
)";

// How far the sliders' knob runs along the track, as the skin draws them.
constexpr double kKnobTravel = 172;

// The red offset of the touch lighter: 0 plain, 25 under the pointer, 51 pressed.
double light(const DisplayObject& object) { return object.colorTransform().redOffset; }

class MirelSkins : public tgutest::GameFixture {
protected:
    MirelSkins()
    {
        // The library is shared by the whole process while the test framework builds a new fixture
        // for each test, so the skins are read for the first fixture and found there by the later
        // ones. The flag is set before the reading, so a reading that throws is not tried again.
        static bool read = false;
        if (!read) {
            read = true;
            auto& library = *runtime::clip::Library::shared();
            const std::filesystem::path root = MIREL_CONTENT;
            for (const auto& entry : std::filesystem::directory_iterator(root / "skins")) {
                if (entry.path().extension() == ".clip") {
                    runtime::clip::ClipReader::readFile(library, entry.path(), root);
                }
            }
            runtime::clip::ClipReader::readText(library, kList, "sheet.clip", {});
        }
    }

    static Ref<DisplayObject> skin(const std::string& symbol)
    {
        return runtime::clip::Library::shared()->create(symbol);
    }

    // Places a control on the stage at (x, y).
    template <class T>
    Ref<T> placed(Ref<T> control, double x, double y)
    {
        control->setPosition(x, y);
        stage->addChild(control);
        return control;
    }

    runtime::geom::Point middleOf(const DisplayObject& object) const
    {
        // The bounds are taken in the stage's coordinates because the host's pointer is driven in
        // them. An object at 100 that is 80 wide gives an x of 140, however deeply it is nested.
        const auto box = object.getBounds(stage.get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void moveTo(const DisplayObject& object)
    {
        const auto at = middleOf(object);
        host->pointerMove(at.x, at.y);
    }
    void clickOn(const DisplayObject& object)
    {
        const auto at = middleOf(object);
        host->click(at.x, at.y);
    }
};

} // namespace

TEST_F(MirelSkins, TheFourButtonsShowTheirFiveStatesUnderThePointer)
{
    for (const char* symbol : {"ui.ButtonPink", "ui.ButtonMint", "ui.ButtonLilac", "ui.ButtonGold"}) {
        SCOPED_TRACE(symbol);
        auto button = placed(make<QoLightButton>(skin(symbol)), 100, 100);
        button->setText("确定");
        // Goes through the button at each call, so every check sees the frame of that moment.
        const auto frame = [&button] { return button->mc_bg->currentFrame(); };
        EXPECT_EQ(frame(), 1);
        moveTo(*button);
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(light(*button), 25);
        const auto at = middleOf(*button);
        host->pointerDown(at.x, at.y);
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(light(*button), 51);
        host->pointerUp(at.x, at.y);
        EXPECT_EQ(frame(), 2);
        // Far from the button at (100, 100), so both the hover frame and the light must go.
        host->pointerMove(700, 500);
        EXPECT_EQ(frame(), 1);
        EXPECT_EQ(light(*button), 0);
        button->setSelected(true);
        EXPECT_EQ(frame(), 4);
        // Selection is taken off first, so that frame 5 can come from the disabling alone.
        button->setSelected(false);
        button->setEnabled(false);
        EXPECT_EQ(frame(), 5);
        // The caption was set while frame 1 was showing. The button has to carry it over to the
        // field that frame 5 brings, or the disabled button would show the skin's own text.
        EXPECT_EQ(button->text_text->text(), "确定") << "the disabled frame's own caption field";
        // The next skin is placed at the same spot; a button left here would share the pointer
        // with it.
        stage->removeChild(*button);
    }
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(MirelSkins, TheTabsAndThePageStepperAreLit)
{
    auto tabs = placed(make<QoLightSwitch>(skin("ui.Tabs")), 20, 20);
    ASSERT_EQ(tabs->buttons.size(), 4u);
    // Flags count from 1 and the buttons from 0, so flag 1 is buttons[0] and the click on
    // buttons[2] below gives flag 3.
    tabs->selectFlag(1);
    EXPECT_EQ(tabs->buttons[0]->mc_bg->currentFrame(), 5) << "the current tab";
    moveTo(*tabs->buttons[1]);
    EXPECT_EQ(tabs->buttons[1]->mc_bg->currentFrame(), 2);
    EXPECT_EQ(light(*tabs->buttons[1]), 25);
    clickOn(*tabs->buttons[2]);
    EXPECT_EQ(tabs->flag, 3);
    EXPECT_EQ(tabs->buttons[2]->mc_bg->currentFrame(), 5);
    // Choosing another tab must also release the former one: it goes from the disabled frame 5
    // back to the plain frame 1.
    EXPECT_EQ(tabs->buttons[0]->mc_bg->currentFrame(), 1);

    auto list = placed(make<tkit::ui::controls::QoDataList>(skin("sheet.List")), 20, 300);
    list->setItemClass("");
    auto stepper = placed(make<QoLightListStepper>(skin("ui.PageStepper")), 300, 300);
    EXPECT_EQ(typeid(*stepper->btn_prev), typeid(QoLightButton));
    EXPECT_EQ(typeid(*stepper->btn_next), typeid(QoLightButton));
    // The stepper is tied to the list before there are data, so the page text below shows that it
    // follows later changes of the list.
    stepper->setList(list);
    // Five entries over two slots make three pages, the last one half full: hence 1/3.
    list->setDatas(Value(Array{Value(1), Value(2), Value(3), Value(4), Value(5)}));
    EXPECT_EQ(stepper->text_page->text(), "1/3");
    // There is no page before the first, so the previous button is disabled; turning to page 2
    // brings it back to frame 1.
    EXPECT_EQ(stepper->btn_prev->mc_bg->currentFrame(), 5);
    clickOn(*stepper->btn_next);
    EXPECT_EQ(stepper->text_page->text(), "2/3");
    EXPECT_EQ(stepper->btn_prev->mc_bg->currentFrame(), 1);
    moveTo(*stepper->btn_prev);
    EXPECT_EQ(light(*stepper->btn_prev), 25);
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(MirelSkins, TheSlidersRunTheirWholeRangeUnderADraggedKnob)
{
    struct Row {
        const char* symbol;
        bool horizontal;
    };
    for (const Row& row : {Row{"ui.SliderBar", true}, Row{"ui.SliderBarV", false}}) {
        SCOPED_TRACE(row.symbol);
        auto slider = placed(make<tkit::ui::controls::QoSliderBar>(skin(row.symbol)), 100, 100);
        EXPECT_EQ(slider->horizonType, row.horizontal);
        slider->set(10, 0, true);
        // Measured after the value is set, so that the press lands where the knob then stands.
        const auto knob = middleOf(*slider->btn_slider);
        // Either distance is longer than the 172 the knob can run, so both drags overshoot the
        // track and the value has to be held at 10 and at 0.
        const double far = row.horizontal ? 400 : 300;
        host->pointerMove(knob.x, knob.y);
        host->pointerDown(knob.x, knob.y);
        EXPECT_EQ(slider->btn_slider->mc_bg->currentFrame(), 3);
        const auto along = [&] { return row.horizontal ? slider->btn_slider->x() : slider->btn_slider->y(); };
        host->pointerMove(row.horizontal ? knob.x + far : knob.x, row.horizontal ? knob.y : knob.y + far);
        EXPECT_EQ(slider->value(), 10);
        // Kept before the drag back. The difference of the two end positions gives the travel
        // without knowing where the track starts inside the skin.
        const double end = along();
        host->pointerMove(row.horizontal ? knob.x - far : knob.x, row.horizontal ? knob.y : knob.y - far);
        EXPECT_EQ(slider->value(), 0);
        EXPECT_NEAR(end - along(), kKnobTravel, 1) << "the knob runs the track's length, less its own";
        host->pointerUp(knob.x, knob.y);
        EXPECT_FALSE(slider->moving);
        stage->removeChild(*slider);
    }
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(MirelSkins, TheBarsTheImageBoxAndTheWindowFrameBind)
{
    for (const char* symbol : {"ui.ValueBar", "ui.ValueBarGold"}) {
        auto bar = placed(make<tkit::ui::controls::QoBar>(skin(symbol)), 20, 200);
        // Taken before a value is set, because the bar shows its value by its width: with 350 of
        // 1000, a bar 200 wide would shrink to 70.
        const double full = bar->img_bar->width();
        bar->setValue(350, 1000, 0, false);
        EXPECT_EQ(bar->text_info->text(), "350/1000") << symbol;
        EXPECT_NEAR(bar->img_bar->width(), full * 0.35, 1e-6) << symbol;
        // The icon rides on the bar's right edge, so it is the bar's x plus the same 0.35 of the
        // full width.
        EXPECT_NEAR(bar->img_icon->x(), bar->img_bar->x() + full * 0.35, 1e-6) << symbol;
    }

    auto box = placed(make<tkit::ui::containers::QoImgContainer>(skin("ui.ImageBox")), 300, 200);
    ASSERT_NE(box->mc_waiting, nullptr);
    // Until something is loaded, the waiting clip must be both hidden and halted; a clip that is
    // merely hidden would go on playing.
    EXPECT_FALSE(box->mc_waiting->visible());
    EXPECT_FALSE(box->mc_waiting->isPlaying());
    auto picture = make<runtime::display::Bitmap>(make<runtime::display::BitmapData>(300, 200, false, 0xFFFFFFFF));
    // Read before loading, since the picture becomes part of what the box holds and could change
    // its width.
    const double side = box->width();
    box->loadImg(picture);
    // Bounds in the box's own coordinates leave out its place on the stage, so a centred picture
    // has its middle at half the side.
    const auto shown = picture->getBounds(box.get());
    EXPECT_LE(shown.width, side);
    EXPECT_NEAR(shown.x + shown.width / 2, side / 2, 1e-6);

    auto frame = placed(make<tkit::ui::controls::Qo9Grid>(skin("ui.WindowFrame")), 420, 200);
    // The stretching middle runs from 40 to 120 both ways, which leaves a fixed border of 40 at
    // the left and the top.
    EXPECT_EQ(frame->rect(), (runtime::geom::Rectangle{40, 40, 80, 80}));
    frame->setWidth(300);
    EXPECT_DOUBLE_EQ(frame->width(), 300);
    // The grid is wider than the width asked for by some surplus. If the whole picture were
    // scaled, going from 300 to 200 would cut that surplus to two thirds; an equal surplus shows
    // that the middle alone gave way.
    const double corners = frame->grid()->width() - 300;
    frame->setWidth(200);
    EXPECT_DOUBLE_EQ(frame->grid()->width() - 200, corners) << "the corners keep their size";
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(MirelSkins, TheApplicationsSkinsServeTheirPanelsAndTips)
{
    using common::view::alert::Alert;
    auto dialog = Alert::yesno("提示", "确定要购买吗？");
    auto one = Alert::yes("提示", "完成");
    ASSERT_NE(dialog->ui->btn_no, nullptr);
    // A dialog with a single answer has a null btn_no, so code that serves both kinds must test it
    // before use.
    EXPECT_EQ(one->ui->btn_no, nullptr);
    // Time is run past the fade before the pointer goes to the dialog's button.
    host->advance(tgutest::kPastFadeMs);
    moveTo(*one->ui->btn_yes);
    EXPECT_EQ(one->ui->btn_yes->mc_bg->currentFrame(), 2);

    auto message = make<common::view::alert::ScreenMessage>();
    message->setContent("没有更多的任务了！");
    EXPECT_EQ(message->text_content->text(), "没有更多的任务了！");

    auto tip = make<common::view::tip::TextTip>();
    ASSERT_NE(tip->bg, nullptr);
    EXPECT_NE(tip->bg->grid(), nullptr);
    tip->importData(Value("点击查看详情"));
    EXPECT_GT(tip->tipWidth(), 0);
    EXPECT_EQ(tip->textField()->text_text->text(), "点击查看详情");

    auto waiting = tgu::TGUWaitingPanel::getIns();
    EXPECT_FALSE(waiting->ui->bar_bar->visible()) << "as the skin has it";
    waiting->setPanel("正在加载…", "请稍候", true)->popIn();
    EXPECT_TRUE(waiting->ui->bar_bar->visible());
    // The control and the skin inside it each have a visible flag, and a bar is seen only if both
    // are set.
    EXPECT_TRUE(waiting->ui->bar_bar->skin()->visible());
    EXPECT_TRUE(waiting->ui->mc_mc->isPlaying());
    EXPECT_EQ(host->errors(), 0u);
}
