#include "tkit/ui/controls/QoSliderBar.h"

#include "ControlFixture.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Keyboard.h"
#include "tkit/event/UIEvent.h"
#include "tkit/ui/SkinError.h"
#include "tkit/ui/controls/QoButton.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoSliderList.h"

#include <cmath>
#include <string>
#include <vector>

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::geom::Point;
using runtime::text::TextField;
using tkit::event::UIEvent;
using tkit::ui::controls::QoButton;
using tkit::ui::controls::QoDataList;
using tkit::ui::controls::QoSliderBar;
using tkit::ui::controls::QoSliderList;

namespace demo {

// An object with one listed number, for the bar to drive by name.
class Volume : public runtime::core::Object {
public:
    double level = -1;

    BOOST_DESCRIBE_CLASS(Volume, (), (level), (), ())
};

} // namespace demo

namespace {

// Tracks of 200 by 10 that start where the thumb's travel starts, and a 20 by 20 thumb placed away from
// the start; five list slots for the data list.
constexpr const char* kSkins = R"(sprite slide.TrackH
  shape rect=0,0,200,10 fill=#cccccc
sprite slide.TrackV
  shape rect=0,0,10,200 fill=#cccccc
clip slide.Knob frames 3
  shape rect=0,0,20,20 fill=#333333
sprite slide.Dot
  shape rect=-2,-2,4,4 fill=#ff0000
sprite slide.H
  place slide.TrackH as img_rect at 0,5
  place slide.Knob as btn_slider at 40,0
sprite slide.V
  place slide.TrackV as img_rect at 5,0
  place slide.Knob as btn_slider at 0,40
  place slide.Dot as img_icon at 0,0
sprite slide.NoTrack
  place slide.Knob as btn_slider at 0,0
sprite slide.NoThumb
  place slide.TrackH as img_rect at 0,0
sprite slide.Row
  shape rect=0,0,100,30 fill=#888888
sprite slide.List
  place slide.Row as item_1 at 0,0
  place slide.Row as item_2 at 0,40
  place slide.Row as item_3 at 0,80
  place slide.Row as item_4 at 0,120
  place slide.Row as item_5 at 0,160
sprite slide.Window
  shape rect=0,0,200,400 fill=#ffffff
  shape as mc_mask rect=0,0,200,400 fill=#000000
)";

constexpr const char* kVolume = "net.tesmo.demo.Volume";
// Where the bar stands on the stage, and a place on the stage far from it.
constexpr double kBarX = 50;
constexpr double kBarY = 50;
constexpr Point kElsewhere{600, 400};

Value numbers(int count)
{
    Array list;
    for (int i = 0; i < count; ++i) {
        list.emplace_back(i);
    }
    return Value(std::move(list));
}

class SliderBar : public ControlFixture {
protected:
    void SetUp() override
    {
        readSkins(kSkins);
        runtime::core::Registry::add<demo::Volume>(kVolume);
    }

    Ref<QoSliderBar> onStage(const std::string& symbol)
    {
        auto bar = make<QoSliderBar>(skin(symbol));
        bar->setPosition(kBarX, kBarY);
        stage->addChild(bar);
        listen(*bar, {UIEvent::CHANGE});
        return bar;
    }

    static Point thumbCentre(const QoSliderBar& bar)
    {
        const auto& thumb = *bar.btn_slider;
        return thumb.parent()->localToGlobal({thumb.x() + thumb.width() / 2, thumb.y() + thumb.height() / 2});
    }

    // Moves the pointer by (dx, dy) from where it is, in `steps` equal moves.
    void moveBy(double dx, double dy, int steps = 1)
    {
        const Point start = stage->pointer();
        for (int i = 1; i <= steps; ++i) {
            host->pointerMove(start.x + dx * i / steps, start.y + dy * i / steps);
        }
    }

    // Presses the thumb at its centre, then moves as moveBy does.
    void pressAndMove(const QoSliderBar& bar, double dx, double dy, int steps = 1)
    {
        const Point start = thumbCentre(bar);
        host->pointerMove(start.x, start.y);
        host->pointerDown(start.x, start.y);
        moveBy(dx, dy, steps);
    }

    // A release far from the bar, with no move on the way.
    void releaseElsewhere() { host->pointerUp(kElsewhere.x, kElsewhere.y); }

    // A click on the track, at `along` pixels from its start.
    void clickTrack(const QoSliderBar& bar, double along)
    {
        const auto& track = *bar.img_rect;
        const Point at = track.localToGlobal(bar.horizonType ? Point{along, 5} : Point{5, along});
        host->click(at.x, at.y);
    }

    double thumbAt(const QoSliderBar& bar) const { return bar.horizonType ? bar.btn_slider->x() : bar.btn_slider->y(); }
};

TEST_F(SliderBar, TheTracksShapeGivesTheAxisAndTheThumbIsDraggedAlongItOnly)
{
    struct Row {
        const char* symbol;
        bool horizontal;
    };
    for (const Row& row : {Row{"slide.H", true}, Row{"slide.V", false}}) {
        auto bar = onStage(row.symbol);
        EXPECT_EQ(bar->horizonType, row.horizontal) << row.symbol;
        bar->set(180);
        EXPECT_DOUBLE_EQ(thumbAt(*bar), 0) << row.symbol;

        // 60 along the axis and 25 across it.
        const double dx = row.horizontal ? 60 : 25;
        const double dy = row.horizontal ? 25 : 60;
        pressAndMove(*bar, dx, dy);
        EXPECT_TRUE(bar->moving);
        EXPECT_DOUBLE_EQ(bar->btn_slider->x(), row.horizontal ? 60 : 0) << row.symbol;
        EXPECT_DOUBLE_EQ(bar->btn_slider->y(), row.horizontal ? 0 : 60) << row.symbol;
        EXPECT_DOUBLE_EQ(bar->value(), 60) << "the travel is the track less the thumb, 180";

        // Far past the end; the release lands off the bar.
        moveBy(dx * 10, dy * 10);
        EXPECT_DOUBLE_EQ(thumbAt(*bar), 180) << row.symbol;
        EXPECT_DOUBLE_EQ(bar->valueScale(), 1);
        releaseElsewhere();
        EXPECT_FALSE(bar->moving);
        sent.clear();
        host->pointerMove(kBarX, kBarY);
        EXPECT_DOUBLE_EQ(thumbAt(*bar), 180) << "the drag ended with the release";
        EXPECT_TRUE(sent.empty());
        stage->removeChild(*bar);
    }
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SliderBar, TheIconRidesTheThumbsCentreAndHidesWithIt)
{
    auto bar = onStage("slide.V");
    EXPECT_FALSE(bar->img_icon->visible()) << "hidden when the skin is bound";
    bar->set(10);
    bar->setValue(5);
    EXPECT_TRUE(bar->img_icon->visible());
    EXPECT_DOUBLE_EQ(bar->img_icon->x(), 10);
    EXPECT_DOUBLE_EQ(bar->img_icon->y(), 90 + 10);

    // Dragged with the thumb, and left with it where the thumb is released.
    pressAndMove(*bar, 0, 40);
    EXPECT_DOUBLE_EQ(bar->img_icon->y(), 130 + 10);
    releaseElsewhere();
    EXPECT_DOUBLE_EQ(bar->img_icon->y(), 130 + 10);
    EXPECT_DOUBLE_EQ(bar->img_icon->x(), 10);

    bar->set(3, 3);
    EXPECT_FALSE(bar->btn_slider->visible());
    EXPECT_FALSE(bar->img_icon->visible());
}

TEST_F(SliderBar, TheThumbShowsTheVisibleFractionWithinItsBounds)
{
    struct Row {
        double pageSize;
        double thumb;
        double travel;
    };
    // The default thumb of 20 stays for no visible fraction; 15 % of the track at the least; the whole
    // track at the most.
    const std::vector<Row> rows = {{0, 20, 180}, {0.05, 30, 170}, {0.5, 100, 100}, {1, 200, 0}, {2, 200, 0}};
    for (const char* symbol : {"slide.H", "slide.V"}) {
        for (const Row& row : rows) {
            auto bar = onStage(symbol);
            bar->set(10, 0, false, row.pageSize);
            const double thumb = bar->horizonType ? bar->btn_slider->width() : bar->btn_slider->height();
            EXPECT_NEAR(thumb, row.thumb, 1e-9) << symbol << " " << row.pageSize;
            bar->setValue(10);
            EXPECT_NEAR(thumbAt(*bar), row.travel, 1e-9) << symbol << " " << row.pageSize;
            stage->removeChild(*bar);
        }
    }
}

TEST_F(SliderBar, AThumbFillingTheTrackCannotBeDraggedToANumberThatIsNone)
{
    auto bar = onStage("slide.H");
    bar->set(10, 2, false, 1);
    pressAndMove(*bar, 40, 0, 4);
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 0);
    EXPECT_DOUBLE_EQ(bar->value(), 2);
    releaseElsewhere();
    EXPECT_FALSE(std::isnan(bar->valueScale()));
}

TEST_F(SliderBar, InIntegerModeADragSendsAChangeOnlyWhenTheRoundedValueChanges)
{
    auto bar = onStage("slide.H");
    bar->set(4, 0, true);
    std::vector<double> values;
    bar->addEventListener(UIEvent::CHANGE, [&](runtime::core::Event&) { values.push_back(bar->value()); });

    // A fifth of the travel of 180, a pixel at a time: the rounded value reaches 1 at 22.5 pixels.
    pressAndMove(*bar, 36, 0, 36);
    EXPECT_EQ(values, (std::vector<double>{1}));
    // On to the end: every whole value once, in order.
    moveBy(144, 0, 144);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4}));

    // Back to 50 pixels, and released there: the thumb rests where it was left until the next update.
    moveBy(-130, 0, 130);
    releaseElsewhere();
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 3, 2, 1}));
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 50);
    bar->update();
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 45);
}

TEST_F(SliderBar, WritingTheValueIsIgnoredWhileDraggedAndSendsNothingAtRest)
{
    auto bar = onStage("slide.H");
    auto volume = make<demo::Volume>();
    bar->bind(volume, "level", 90);

    pressAndMove(*bar, 30, 0);
    EXPECT_DOUBLE_EQ(bar->value(), 15);
    EXPECT_DOUBLE_EQ(volume->level, 15) << "the drag drives the target";
    bar->setValue(80);
    EXPECT_DOUBLE_EQ(bar->value(), 15);
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 30);
    releaseElsewhere();
    EXPECT_EQ(sent.size(), 1u);

    sent.clear();
    bar->setValue(80);
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 160);
    bar->setValue(500);
    EXPECT_DOUBLE_EQ(bar->value(), 90) << "clamped to the range";
    EXPECT_TRUE(sent.empty());
    EXPECT_DOUBLE_EQ(volume->level, 15) << "writing the value drives nothing";
}

TEST_F(SliderBar, ATrackClickCentresTheThumbOnThePointerAndDrivesOnlyARealProperty)
{
    auto bar = onStage("slide.H");
    auto volume = make<demo::Volume>();
    bar->bind(volume, "level", 180);
    clickTrack(*bar, 150);
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 140);
    EXPECT_DOUBLE_EQ(bar->value(), 140);
    EXPECT_DOUBLE_EQ(volume->level, 140);
    EXPECT_EQ(sent, (std::vector<std::string>{"qochange"}));
    clickTrack(*bar, 3);
    EXPECT_DOUBLE_EQ(bar->valueScale(), 0) << "clamped at the start";

    bar->bind(volume, "loudness", 180);
    clickTrack(*bar, 100);
    EXPECT_DOUBLE_EQ(bar->value(), 90);
    EXPECT_DOUBLE_EQ(volume->level, 0) << "a property the target lacks is left alone";
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SliderBar, AnEmptyRangeHidesTheThumbAndIgnoresTheTrack)
{
    struct Row {
        double max;
        double min;
    };
    for (const Row& row : {Row{5, 5}, Row{3, 5}}) {
        auto bar = onStage("slide.H");
        bar->set(10);
        bar->setValue(4);
        bar->set(row.max, row.min);
        EXPECT_DOUBLE_EQ(bar->max, 5) << row.max;
        EXPECT_DOUBLE_EQ(bar->valueScale(), 0) << row.max;
        EXPECT_DOUBLE_EQ(bar->value(), 5) << row.max;
        EXPECT_FALSE(bar->btn_slider->visible()) << row.max;
        sent.clear();
        clickTrack(*bar, 150);
        EXPECT_TRUE(sent.empty()) << row.max;
        EXPECT_DOUBLE_EQ(bar->valueScale(), 0) << row.max;
        stage->removeChild(*bar);
    }
}

TEST_F(SliderBar, StepButtonsMoveTheValueAFifthAndStopAtTheEnds)
{
    auto bar = onStage("slide.H");
    bar->set(10);
    auto up = make<QoButton>(skin("slide.Knob"));
    auto down = make<QoButton>(skin("slide.Knob"));
    up->setPosition(400, 300);
    down->setPosition(450, 300);
    stage->addChild(up);
    stage->addChild(down);
    up->onClick({bar.get(), &QoSliderBar::upButtonHandler});
    down->onClick({bar.get(), &QoSliderBar::downButtonHandler});

    bar->setValue(1);
    host->click(410, 310);
    EXPECT_DOUBLE_EQ(bar->valueScale(), 0);
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 0);
    bar->setValue(9);
    host->click(460, 310);
    EXPECT_DOUBLE_EQ(bar->valueScale(), 1);
    EXPECT_DOUBLE_EQ(bar->btn_slider->x(), 180);
    host->click(410, 310);
    EXPECT_NEAR(bar->value(), 8, 1e-9);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(SliderBar, ItScrollsATextFieldByLinesAndFollowsItsScrollsAndEdits)
{
    auto field = make<TextField>();
    field->setMultiline(true);
    field->setType(TextField::Type::Input);
    std::string text = "line 1";
    for (int i = 2; i <= 40; ++i) {
        text += "\nline " + std::to_string(i);
    }
    field->setText(text);
    field->setWidth(200);
    field->setHeight(10 * field->getLineMetrics(0).height + 2 * TextField::kGutter);
    field->setPosition(300, 50);
    stage->addChild(field);
    ASSERT_EQ(field->numLines(), 40);
    ASSERT_EQ(field->bottomScrollV(), 10);

    auto bar = onStage("slide.V");
    bar->bindTextField(field);
    EXPECT_DOUBLE_EQ(bar->min, 1);
    EXPECT_DOUBLE_EQ(bar->max, 31);
    EXPECT_TRUE(bar->intMode);
    EXPECT_NEAR(bar->btn_slider->height(), 50, 1e-9);

    // The wheel scrolls the field three lines; the thumb follows, with no change sent.
    host->pointerMove(350, 100);
    host->wheel(350, 100, -3);
    ASSERT_EQ(field->scrollV(), 4);
    EXPECT_DOUBLE_EQ(bar->value(), 4);
    EXPECT_DOUBLE_EQ(bar->btn_slider->y(), 15);
    EXPECT_TRUE(sent.empty());

    // Dragging the thumb to the end scrolls the field to its last line.
    pressAndMove(*bar, 0, 300);
    releaseElsewhere();
    EXPECT_EQ(field->scrollV(), 31);
    EXPECT_EQ(sent.size(), 1u);

    // Ten new lines typed in: the range and the thumb follow.
    host->click(350, 100);
    for (int i = 0; i < 10; ++i) {
        host->pressKey(runtime::display::Keyboard::ENTER);
    }
    ASSERT_EQ(field->numLines(), 50);
    EXPECT_DOUBLE_EQ(bar->max, 41);
    EXPECT_NEAR(bar->btn_slider->height(), 40, 1e-9);
    EXPECT_EQ(sent.size(), 1u);

    // A bar bound to a field scrolled already shows where it stands.
    ASSERT_GT(field->scrollV(), 1);
    auto late = onStage("slide.V");
    late->bindTextField(field);
    EXPECT_DOUBLE_EQ(late->value(), field->scrollV());
    EXPECT_DOUBLE_EQ(bar->value(), field->scrollV());
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SliderBar, ItScrollsADataListItemByItem)
{
    auto list = make<QoDataList>(skin("slide.List"));
    list->setPosition(400, 50);
    stage->addChild(list);
    list->setItemClass("");
    auto bar = onStage("slide.V");
    bar->bindDataList(list);
    EXPECT_FALSE(bar->btn_slider->visible()) << "no data";

    auto shown = [&] {
        std::string out;
        for (const auto& item : list->itemArray()) {
            out += item->visible() ? item->data().toString() + " " : "- ";
        }
        return out;
    };
    list->setDatas(numbers(12));
    EXPECT_DOUBLE_EQ(bar->min, 0);
    EXPECT_DOUBLE_EQ(bar->max, 7);
    EXPECT_TRUE(bar->btn_slider->visible());
    EXPECT_NEAR(bar->btn_slider->height(), 200.0 * 5 / 12, 1e-9);
    pressAndMove(*bar, 0, 300);
    releaseElsewhere();
    EXPECT_EQ(shown(), "7 8 9 10 11 ");

    // Fewer data while the thumb is dragged: the longer thumb keeps to its shorter travel.
    pressAndMove(*bar, 0, -40);
    list->setDatas(numbers(6));
    moveBy(0, 300);
    EXPECT_NEAR(bar->btn_slider->y(), 200.0 - 200.0 * 5 / 6, 1e-9);
    releaseElsewhere();
    EXPECT_EQ(shown(), "1 2 3 4 5 ");

    list->setDatas(numbers(3));
    EXPECT_FALSE(bar->btn_slider->visible());
    EXPECT_DOUBLE_EQ(bar->value(), 0);
    EXPECT_EQ(shown(), "0 1 2 - - ");

    // Once disposed, the bar no longer follows the list.
    bar->dispose();
    list->setDatas(numbers(12));
    EXPECT_DOUBLE_EQ(bar->max, 0);
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SliderBar, ItFollowsAndDrivesASliderListWithoutEchoes)
{
    // 25 rows of 50 in a window of 400, where the pointer meets it at x 400.
    auto list = make<QoSliderList>(skin("slide.Window"));
    list->setPosition(300, 0);
    stage->addChild(list);
    list->setList("net.tesmo.tkit.ui.controls.QoSliderListItem", 10, false, 50);
    list->setDatas(numbers(25));
    int listChanges = 0;
    list->addEventListener(UIEvent::CHANGE, [&](runtime::core::Event&) { ++listChanges; });

    auto bar = onStage("slide.V");
    bar->bindSliderList(list);
    EXPECT_TRUE(list->sendEventSwitch);
    EXPECT_DOUBLE_EQ(bar->max, 850);
    EXPECT_FALSE(bar->intMode);
    EXPECT_NEAR(bar->btn_slider->height(), 200.0 * 400 / 1250, 1e-9);

    // Half the travel of 136 on the bar scrolls the list half way; the list sends nothing back.
    pressAndMove(*bar, 0, 68);
    releaseElsewhere();
    EXPECT_NEAR(list->process_value(), 425, 1e-9);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(listChanges, 0);

    // Dragging and flinging the list moves the thumb with it; the bar sends nothing back.
    sent.clear();
    host->pointerMove(400, 300);
    host->pointerDown(400, 300);
    host->pointerMove(400, 180);
    host->frames(1);
    host->pointerUp(400, 180);
    for (int guard = 0; guard < 1000 && list->rollSpeed != 0; ++guard) {
        host->frames(1);
    }
    EXPECT_GT(listChanges, 0);
    EXPECT_GT(list->process_value(), 425);
    EXPECT_NEAR(bar->value(), list->process_value(), 1e-9);
    EXPECT_TRUE(sent.empty());

    // New data start the list again from the top, and the thumb with it.
    list->setDatas(numbers(30));
    EXPECT_DOUBLE_EQ(bar->value(), 0);
    EXPECT_DOUBLE_EQ(bar->btn_slider->y(), 0);

    // A list bound when scrolled already shows where it stands.
    list->setProcess_value(700);
    auto late = onStage("slide.V");
    late->bindSliderList(list);
    EXPECT_DOUBLE_EQ(late->value(), 700);
    EXPECT_TRUE(sent.empty());

    // New data that fit the window empty the range.
    list->setDatas(numbers(3));
    EXPECT_DOUBLE_EQ(bar->max, 0);
    EXPECT_FALSE(bar->btn_slider->visible());
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SliderBar, ASkinWithoutTrackOrThumbIsRefused)
{
    struct Row {
        const char* symbol;
        const char* message;
    };
    for (const Row& row : {Row{"slide.NoTrack", "skin slide.NoTrack has no child img_rect"},
             Row{"slide.NoThumb", "skin slide.NoThumb has no child btn_slider"}}) {
        try {
            make<QoSliderBar>(skin(row.symbol));
            ADD_FAILURE() << row.symbol;
        } catch (const tkit::ui::SkinError& error) {
            EXPECT_EQ(std::string(error.what()), row.message);
        }
    }
}

} // namespace
