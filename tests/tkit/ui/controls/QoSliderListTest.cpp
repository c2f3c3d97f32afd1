/*
 * Drives a QoSliderList with simulated pointer and frame input and checks what it builds, where
 * its run stands and which events it sends. SliderRow serves as the item: a click makes it ask the
 * list for selection or release, and the list decides. The fixture replaces its list through
 * freshList(), records the list's events in sent, and offers drag() and glide() to play a gesture
 * and then its friction. Positions are read as process_value(), which grows as itemContainer moves
 * towards negative coordinates. setList() has to come before setDatas(), since the list needs an
 * item class before it can build anything.
 */
#include "tkit/ui/controls/QoSliderList.h"

#include "ControlFixture.h"
#include "runtime/core/Registry.h"
#include "runtime/display/MouseEvent.h"
#include "tkit/event/UIEvent.h"
#include "tkit/ui/SkinError.h"
#include "tkit/ui/controls/QoSliderListItem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::event::UIEvent;
using tkit::ui::controls::QoSliderList;
using tkit::ui::controls::QoSliderListItem;

namespace demo {

// A row 200 by 50 that asks for selection on a click, and withdraws it on a click while selected.
class SliderRow : public QoSliderListItem {
public:
    SliderRow()
        : QoSliderListItem(runtime::clip::Library::shared()->create("slider.Row"))
    {
    }

    void onSkinComplete() override
    {
        addEventListener(runtime::display::MouseEvent::CLICK, {this, &SliderRow::clicked});
    }

    // Only the base is listed, so reflection finds the inherited members and none of the row's
    // own.
    BOOST_DESCRIBE_CLASS(SliderRow, (QoSliderListItem), (), (), ())

private:
    // The row only asks and never marks itself here. The list may ignore a request, as it does
    // once multiSelectedMax is reached, so selected() has to be read afresh on each click.
    void clicked()
    {
        if (selected()) {
            sendReleaseSelect();
        } else {
            sendSelect();
        }
    }
};

} // namespace demo

namespace {

// A column window of 400 at the stage's origin over a background that takes the pointer, a row window
// of 400 across, and a skin without a window.
constexpr const char* kSkins = R"(sprite slider.Row
  shape rect=0,0,200,50 fill=#cccccc
sprite slider.Column
  shape rect=0,0,200,400 fill=#ffffff
  shape as mc_mask rect=0,0,200,400 fill=#000000
sprite slider.Strip
  shape rect=0,0,400,50 fill=#ffffff
  shape as mc_mask rect=0,0,400,50 fill=#000000
sprite slider.NoWindow
  shape rect=0,0,200,400 fill=#ffffff
)";

// Name under which SetUp() registers SliderRow. setList() finds the class through it, so both must
// use the same string; an unregistered name makes setList() throw.
constexpr const char* kRow = "net.tesmo.demo.SliderRow";
// Where the pointer meets the list's column.
constexpr double kX = 100;

// Data count from 1, so the datum shown by an item equals its itemCount, while its index in items
// starts at 0. A count of 0 gives an empty list.
Value numbers(int count)
{
    Array list;
    for (int i = 1; i <= count; ++i) {
        list.emplace_back(i);
    }
    return Value(std::move(list));
}

class SliderList : public ControlFixture {
protected:
    // Skins and the row class come first, because freshList() creates a skin by name and passes
    // the class name to setList().
    void SetUp() override
    {
        readSkins(kSkins);
        runtime::core::Registry::add<demo::SliderRow>(kRow);
        freshList();
    }

    // A new column list in place of the old one, also for a new gesture (the speed sampling of a
    // gesture carries over to the next press on the same list).
    void freshList(int data = 0)
    {
        // Empty on the first call, made from SetUp(). Later calls dispose the old list so that it
        // no longer reacts to the pointer or to frames beside the new one.
        if (list) {
            list->dispose();
        }
        list = make<QoSliderList>(skin("slider.Column"));
        stage->addChild(list);
        list->setList(kRow);
        // Listening starts before any data are set, so the "dataupdate" of setDatas() is recorded
        // too.
        listen(*list, {UIEvent::DATA_UPDATE, UIEvent::SELECT, UIEvent::CHANGE});
        if (data > 0) {
            list->setDatas(numbers(data));
        }
    }

    // The built items' data in build order, a "*" after a selected one.
    std::string built() const
    {
        std::string out;
        for (const auto& item : list->items) {
            out += item->data().toString() + (item->selected() ? "* " : " ");
        }
        return out;
    }

    // Presses at y, moves the pointer by dy in one step, runs a frame while held, then releases.
    void drag(double y, double dy)
    {
        // The release repeats the position of the move, so it adds no distance of its own and dy
        // is the whole length of the gesture.
        host->pointerDown(kX, y);
        host->pointerMove(kX, y + dy);
        host->frames(1);
        host->pointerUp(kX, y + dy);
    }

    // Frames until the glide stops, each frame's move in order.
    std::vector<double> glide()
    {
        // The guard ends the loop if the speed never reaches 0. Moves are differences of
        // process_value(), so they are positive while rollSpeed is negative.
        std::vector<double> moves;
        for (int guard = 0; guard < 1000 && list->rollSpeed != 0; ++guard) {
            const double before = list->process_value();
            host->frames(1);
            moves.push_back(list->process_value() - before);
        }
        return moves;
    }

    Ref<QoSliderList> list;
};

// A page holds ten rows of 50, thus 500 pixels, and only pages touching the window of 400 are
// built. At offset 0 the window spans 0 to 400, which is page 0 alone.
TEST_F(SliderList, BuildsOnlyThePagesUnderTheWindowAndReusesReturnedItems)
{
    list->setDatas(numbers(25));
    EXPECT_DOUBLE_EQ(list->itemSpace, 50) << "taken from an item";
    EXPECT_DOUBLE_EQ(list->maskLength, 400);
    EXPECT_DOUBLE_EQ(list->process_pageSize(), 400);
    EXPECT_EQ(list->pageMax, 3);
    // 25 rows of 50 make a run of 1250; less the window of 400, 850 remain to scroll. The
    // container travels the same distance with a negative sign.
    EXPECT_DOUBLE_EQ(list->maxContainerLength, -850);
    EXPECT_DOUBLE_EQ(list->process_max(), 850);
    EXPECT_TRUE(list->canRoll);
    EXPECT_EQ(list->curPages, std::vector<int>{0});
    EXPECT_EQ(built(), "1 2 3 4 5 6 7 8 9 10 ");
    for (std::size_t i = 0; i < list->items.size(); ++i) {
        EXPECT_EQ(list->items[i]->itemCount, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(list->items[i]->y(), 50.0 * static_cast<double>(i));
        EXPECT_EQ(list->items[i]->parent(), list->itemContainer.get());
    }
    EXPECT_EQ(sent, std::vector<std::string>{"dataupdate"});

    // Showing a datum again leaves the item on its page, so the page can still take it back.
    list->items[3]->update();
    // A copy of the references: the list changes its own vector when pages change, and the items
    // returned by then must still be reachable for the checks below.
    const std::vector<Ref<QoSliderListItem>> firstPage = list->items;
    list->sendEventSwitch = true;
    // The window now spans 850 to 1250, touching page 1 (500 to 1000) and page 2 (from 1000).
    list->setProcess_value(850);
    EXPECT_EQ(list->curPages, (std::vector<int>{1, 2}));
    EXPECT_EQ(built(), "11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 ");
    for (const auto& item : firstPage) {
        const bool reused = std::find(list->items.begin(), list->items.end(), item) != list->items.end();
        EXPECT_EQ(item->parent() != nullptr, reused);
        if (!reused) {
            EXPECT_EQ(item->itemCount, 0) << "reset by the pool";
            EXPECT_EQ(item->page, -1);
        }
    }
    // Index 10 follows the ten items of page 1, so it is the first item of page 2 and shows datum
    // 21.
    EXPECT_EQ(list->items[10]->itemCount, 21);
    EXPECT_EQ(list->items[10]->page, 2);
    EXPECT_NE(std::find(firstPage.begin(), firstPage.end(), list->items[10]), firstPage.end())
        << "page 2 is built from page 0's items";
    EXPECT_EQ(sent, std::vector<std::string>{"dataupdate"}) << "writing the value sends nothing";

    // Back at the start, page 1 stays built: only pages two places away go back.
    list->setProcess_value(0);
    // Pages stand in the order they were built, not by number: page 1 was kept and page 0 added
    // after it.
    EXPECT_EQ(list->curPages, (std::vector<int>{1, 0}));
    EXPECT_EQ(list->items.size(), 20u);
}

// The run for 25 rows goes from 0 to 850. Both limits are valid values themselves, and the
// container always stands at the negated value that is read back.
TEST_F(SliderList, WrittenValuesAreClampedToTheRun)
{
    list->setDatas(numbers(25));
    const struct {
        double written;
        double read;
    } cases[] = {{2000, 850}, {-5, 0}, {300, 300}, {850, 850}};
    for (const auto& c : cases) {
        list->setProcess_value(c.written);
        EXPECT_DOUBLE_EQ(list->process_value(), c.read) << c.written;
        EXPECT_DOUBLE_EQ(list->itemContainer->y(), -c.read) << c.written;
    }
}

// Three rows fill 150 of the 400 pixels and eight fill them exactly. The exact fit still reports
// canRoll, so that flag alone does not mean there is room to move; process_max() is 0 in both
// cases.
TEST_F(SliderList, ARunNoLongerThanTheWindowCannotBeMoved)
{
    const struct {
        int data;
        bool canRoll;
    } cases[] = {{3, false}, {8, true}};
    for (const auto& c : cases) {
        list->setDatas(numbers(c.data));
        EXPECT_EQ(list->canRoll, c.canRoll) << c.data;
        EXPECT_DOUBLE_EQ(list->process_max(), 0) << c.data;
        EXPECT_EQ(list->items.size(), static_cast<std::size_t>(c.data));
        // Dragged and flung both ways, since each direction has its own end to hold against.
        drag(120, -60);
        glide();
        drag(120, 60);
        glide();
        host->frames(3);
        EXPECT_DOUBLE_EQ(list->process_value(), 0) << c.data;
        EXPECT_DOUBLE_EQ(list->itemContainer->x(), 0) << c.data;
    }
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SliderList, AFlingGlidesWithFrictionUntilBelowOnePixel)
{
    list->setDatas(numbers(40));
    list->sendEventSwitch = true;
    // Drops the "dataupdate" from setDatas(), so that the counts below concern this gesture alone.
    sent.clear();
    // A move of 20 pixels samples a speed of 10 pixels per frame.
    host->pointerDown(kX, 300);
    host->pointerMove(kX, 280);
    EXPECT_DOUBLE_EQ(list->process_value(), 20) << "the run follows the pointer";
    host->pointerUp(kX, 280);
    // The speed has the sign of the pointer's movement: upwards is negative and raises
    // process_value().
    EXPECT_DOUBLE_EQ(list->rollSpeed, -10);

    const std::vector<double> moves = glide();
    ASSERT_GE(moves.size(), 3u);
    EXPECT_DOUBLE_EQ(moves[0], 10);
    EXPECT_DOUBLE_EQ(moves[1], 9.5);
    EXPECT_DOUBLE_EQ(moves[2], 9.025);
    // 10 x 0.95^k falls below 1 after the 45th move.
    EXPECT_EQ(moves.size(), 45u);
    EXPECT_NEAR(moves.back(), 10 * std::pow(0.95, 44), 1e-9);
    // 20 pixels come from the drag, the rest is the sum of the moves: 10 x (1 - 0.95^45) / 0.05,
    // which is 200 x (1 - 0.95^45).
    EXPECT_NEAR(list->process_value(), 20 + 200 * (1 - std::pow(0.95, 45)), 1e-9);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "qochange"), 45);
    host->frames(5);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "qochange"), 45) << "a still list sends nothing";
}

TEST_F(SliderList, ATapRightAfterAFlingStopsTheGlide)
{
    list->setDatas(numbers(40));
    host->pointerDown(kX, 300);
    host->pointerMove(kX, 280);
    host->pointerUp(kX, 280);
    ASSERT_DOUBLE_EQ(list->rollSpeed, -10);
    // One frame of gliding, so that the tap meets a list really in motion.
    host->frames(1);
    host->pointerDown(kX, 280);
    host->pointerUp(kX, 280);
    EXPECT_DOUBLE_EQ(list->rollSpeed, 0) << "the tap has no speed of its own";
    // Taken after the tap, so any remaining glide would show as a difference three frames later.
    const double at = list->process_value();
    host->frames(3);
    EXPECT_DOUBLE_EQ(list->process_value(), at);
}

// From 1500 the drag leads to 1520 with a speed of 10; the remaining 80 pixels take about ten
// moves. From 50 it leads to 30, and the start is reached in four. Friction alone would need 45,
// hence the limit of 20 moves.
TEST_F(SliderList, AFlingStopsAtOnceAtEitherEnd)
{
    const struct {
        double from;
        double dy;
        double end;
    } cases[] = {{1500, -20, 1600}, {50, 20, 0}};
    for (const auto& c : cases) {
        freshList(40);
        list->setProcess_value(c.from);
        host->pointerDown(kX, 200);
        host->pointerMove(kX, 200 + c.dy);
        host->pointerUp(kX, 200 + c.dy);
        std::vector<double> moves = glide();
        EXPECT_DOUBLE_EQ(list->process_value(), c.end) << c.from;
        EXPECT_LT(moves.size(), 20u) << c.from << ": stopped by the end, not by friction";
        EXPECT_DOUBLE_EQ(list->rollSpeed, 0);
        host->frames(3);
        EXPECT_DOUBLE_EQ(list->process_value(), c.end) << c.from << ": no bounce";
    }
}

// The threshold counts in both directions, and exactly 20 pixels still pass as a click. The run
// follows the pointer, so the item pressed is still under it at the release: at offset 200, y 125
// is 325 in the run, within item 7 (300 to 350).
TEST_F(SliderList, ADragBeyondTwentyPixelsKeepsItsReleaseFromTheItem)
{
    const struct {
        double dy;
        bool clicked;
    } cases[] = {{-10, true}, {-20, true}, {-25, false}, {30, false}};
    for (const auto& c : cases) {
        freshList(40);
        list->setProcess_value(200);
        // Item 7 lies under y 125 at this offset.
        drag(125, c.dy);
        EXPECT_EQ(list->curSelectedNum(), c.clicked ? 1 : 0) << c.dy;
        glide();
        host->frames(1);
        EXPECT_TRUE(list->itemContainer->mouseChildren()) << c.dy << ": the items take input again";
    }
    // After a long drag, a tap reaches the item under the pointer.
    const double scrolled = list->process_value();
    host->click(kX, 10);
    ASSERT_EQ(list->curSelectedNum(), 1);
    // The tap at y 10 lies at scrolled + 10 in the run. Dividing by 50 and truncating gives the
    // row's index, and data start at 1: offset 0 gives 10 / 50, index 0, datum 1.
    EXPECT_EQ(list->curSelectedItemData().toInt(), static_cast<int>((scrolled + 10) / 50) + 1);
    EXPECT_EQ(host->errors(), 0u);
}

// The selection belongs to the data, not to the items. Items are reused for other data, so the
// mark must go when an item leaves its page and return with whichever item next shows the selected
// datum.
TEST_F(SliderList, SingleSelectionMovesFromItemToItem)
{
    list->setDatas(numbers(25));
    host->click(kX, 25);
    host->click(kX, 75);
    EXPECT_EQ(built().substr(0, 6), "1 2* 3");
    EXPECT_EQ(list->curSelectedNum(), 1);
    EXPECT_EQ(list->curSelectedItemData().toInt(), 2);
    EXPECT_EQ(list->curSelectedItem(), list->items[1]);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "qoselect"), 2);

    // Away from its page the selection stays, without an item; back, its item is marked again.
    list->setProcess_value(850);
    EXPECT_EQ(built().find('*'), std::string::npos) << "reused items are not marked";
    EXPECT_EQ(list->curSelectedItem(), nullptr);
    list->setProcess_value(0);
    ASSERT_NE(list->curSelectedItem(), nullptr);
    EXPECT_EQ(list->curSelectedItem()->itemCount, 2);
    EXPECT_TRUE(list->curSelectedItem()->selected());

    // Withdrawing empties the selection and leaves the item's mark to the item.
    host->click(kX, 75);
    EXPECT_EQ(list->curSelectedNum(), 0);
    EXPECT_TRUE(list->curSelectedItemData().isUndefined());
    EXPECT_EQ(list->curSelectedItem(), nullptr);
}

// At the maximum a further request is dropped without any event and without displacing an earlier
// choice. curSelectedItemData() gives the datum selected last, here 2.
TEST_F(SliderList, MultipleSelectionStopsAtItsMaximum)
{
    list->multiSelectedMax = 2;
    list->setDatas(numbers(25));
    host->click(kX, 25);
    host->click(kX, 75);
    sent.clear();
    host->click(kX, 125);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(built().substr(0, 8), "1* 2* 3 ");
    EXPECT_EQ(list->curSelectedItemData().toInt(), 2);

    // Row 1 is already selected, so this click withdraws it and leaves datum 2 alone in the
    // selection.
    host->click(kX, 25);
    EXPECT_EQ(list->curItemDatasSelected, Array{Value(2)});
    EXPECT_EQ(built().substr(0, 8), "1 2* 3 4");
}

TEST_F(SliderList, NewDataStartAgainFromTheTopWithNoSelection)
{
    list->setDatas(numbers(40));
    host->click(kX, 25);
    drag(300, -30);
    // Makes sure a glide is under way when the data change; otherwise the check that it has ended
    // would prove nothing.
    ASSERT_LT(list->rollSpeed, 0);
    host->frames(2);
    sent.clear();
    list->setDatas(numbers(30));
    // Comparing the whole record also shows that dropping the old selection sends no select or
    // change event.
    EXPECT_EQ(sent, std::vector<std::string>{"dataupdate"});
    EXPECT_EQ(list->curSelectedNum(), 0);
    EXPECT_EQ(list->curPages, std::vector<int>{0});
    EXPECT_EQ(built(), "1 2 3 4 5 6 7 8 9 10 ");
    host->frames(10);
    EXPECT_DOUBLE_EQ(list->process_value(), 0) << "the old glide ends with the old data";

    list->setProcess_value(300);
    list->reset();
    EXPECT_EQ(list->itemDatasLength, 0);
    EXPECT_TRUE(list->items.empty());
    EXPECT_DOUBLE_EQ(list->process_value(), 0);
    // An undefined value counts as no data: the list ends up with no pages and does not throw.
    list->setDatas(Value());
    EXPECT_EQ(list->pageMax, 0);
}

// The pointer is still down when the data change. Its later moves and release belong to a press on
// the old data and must neither scroll nor fling the new ones.
TEST_F(SliderList, NewDataSetDuringADragEndItAndStayAtTheirStart)
{
    // Data that still roll, and data too short to roll.
    for (const int data : {40, 3}) {
        freshList(40);
        host->pointerDown(kX, 300);
        host->pointerMove(kX, 250);
        host->frames(1);
        list->setDatas(numbers(data));
        host->pointerMove(kX, 200);
        host->pointerUp(kX, 200);
        host->frames(3);
        host->pointerMove(kX, 100);
        EXPECT_DOUBLE_EQ(list->process_value(), 0) << data;
        EXPECT_DOUBLE_EQ(list->rollSpeed, 0) << data << ": the release of the old drag flings nothing";
        EXPECT_TRUE(list->itemContainer->mouseChildren()) << data;
        // Would select nothing if the old drag had left the items shut off from input.
        host->click(kX, 25);
        EXPECT_EQ(list->curSelectedNum(), 1) << data;
    }
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SliderList, ARowScrollsAlongXOnly)
{
    auto row = make<QoSliderList>(skin("slider.Strip"));
    stage->addChild(row);
    // The spacing of 50 is given here and not taken from the item, whose width is 200; item 3
    // therefore stands at x 150. Twenty items make a run of 1000, less the window of 400.
    row->setList(kRow, 5, true, 50);
    row->setDatas(numbers(20));
    EXPECT_DOUBLE_EQ(row->maskLength, 400);
    EXPECT_DOUBLE_EQ(row->process_max(), 600);
    EXPECT_DOUBLE_EQ(row->items[3]->x(), 150);
    EXPECT_DOUBLE_EQ(row->items[3]->y(), 0);
    // Moves 40 to the left and 25 down; only the first counts. The sampled speed is half the move,
    // 20, so one frame takes the value from 40 to 60.
    host->pointerDown(300, 20);
    host->pointerMove(260, 45);
    host->pointerUp(260, 45);
    EXPECT_DOUBLE_EQ(row->itemContainer->x(), -40);
    EXPECT_DOUBLE_EQ(row->itemContainer->y(), 0);
    EXPECT_DOUBLE_EQ(row->rollSpeed, -20);
    host->frames(1);
    EXPECT_DOUBLE_EQ(row->process_value(), 60);
}

TEST_F(SliderList, RefusesDataBeforeItsItemClassAndASkinWithoutAWindow)
{
    auto unset = make<QoSliderList>(skin("slider.Column"));
    try {
        unset->setDatas(numbers(2));
        // Reached only if setDatas() did not throw; it ends the test here, so the later checks do
        // not run.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "[QoSliderDataList]提示：目标QoSliderDataList还没有设置itemClass。");
    }
    EXPECT_THROW(make<QoSliderList>(skin("slider.NoWindow")), tkit::ui::SkinError);
    EXPECT_THROW(unset->setList("net.tesmo.demo.Nothing"), std::runtime_error);
    // The failed setList() before it must not leave the unknown name behind as the item class.
    EXPECT_TRUE(unset->itemClass.empty());
}

// Disposed in the middle of a glide, so frames that still arrive must not move the list.
TEST_F(SliderList, DisposingEndsTheGlideAndTheItems)
{
    list->setDatas(numbers(40));
    drag(300, -30);
    // An own reference to the item, so that it can still be examined after the list has let go of
    // it.
    const auto item = list->items[0];
    const double at = list->process_value();
    list->dispose();
    host->frames(5);
    EXPECT_DOUBLE_EQ(list->process_value(), at);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(item->listenerRecordCount(), 0u);
    EXPECT_EQ(list->itemContainer->mask(), nullptr);
    EXPECT_EQ(host->errors(), 0u);
}

} // namespace
