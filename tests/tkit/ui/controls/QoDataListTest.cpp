/*
 * Drives a paged data list and its page stepper with real clicks on a simulated stage, then checks
 * slots, selection and events. The fixture builds a five-slot list from text skins and fills its
 * slots with a row class that turns a button click into a selection request. The list decides what
 * such a request changes, and the tests read the outcome from the slots and from the recorded
 * event names. Clicks go by stage position, so the skin coordinates and the click positions must
 * change together.
 */
#include "tkit/ui/controls/QoDataList.h"

#include "ControlFixture.h"
#include "runtime/core/Registry.h"
#include "tkit/TkitSetting.h"
#include "tkit/event/UIEvent.h"
#include "tkit/ui/SkinError.h"
#include "tkit/ui/controls/QoListItem.h"
#include "tkit/ui/controls/QoListStepper.h"

#include <stdexcept>
#include <string>
#include <vector>

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::event::UIEvent;
using tkit::ui::controls::QoDataList;
using tkit::ui::controls::QoListItem;
using tkit::ui::controls::QoListStepper;

namespace demo {

// A row that asks for selection on a click of its select button and remembers what reset saw.
class RowItem : public QoListItem {
public:
    std::vector<std::string> shown;
    // Filled from data() while reset runs, so each entry tells which datum the row still held at
    // that moment.
    std::vector<std::string> resetSaw;

    void onSkinComplete() override
    {
        // A skin may lack the button; the row then never asks for selection by click.
        if (btn_select) {
            btn_select->onClick({this, &RowItem::selectClicked});
        }
    }
    void onData(const Value& datum) override { shown.push_back(datum.toString()); }
    void reset() override { resetSaw.push_back(data().toString()); }

    BOOST_DESCRIBE_CLASS(RowItem, (QoListItem), (), (), ())

private:
    // This only asks: at the selection maximum the list refuses, and the row stays unmarked.
    void selectClicked(runtime::core::Event&) { sendSelect(); }
};

} // namespace demo

namespace {

// Five rows of 40 pixels from y 0, and a stepper whose buttons stand at y 300.
constexpr const char* kSkins = R"(clip row.Button frames 5
  shape rect=0,0,100,30 fill=#888888
sprite row.Item
  place row.Button as btn_select at 0,0
sprite list.Five
  place row.Item as item_1 at 0,0
  place row.Item as item_2 at 0,40
  place row.Item as item_3 at 0,80
  place row.Item as item_4 at 0,120
  place row.Item as item_5 at 0,160
  place row.Item as item_7 at 0,240
sprite list.Bare
  shape rect=0,0,10,10 fill=#000000
sprite step.Pre
  place row.Button as btn_pre at 0,300
  place row.Button as btn_next at 200,300
  text text_page dynamic 110,300,80,30 "0/0"
sprite step.Prev
  place row.Button as btn_prev at 0,300
  place row.Button as btn_next at 200,300
sprite step.NoNext
  place row.Button as btn_prev at 0,300
)";

// The same name must be registered and given to setItemClass, or the list cannot find the row
// class.
constexpr const char* kRow = "net.tesmo.demo.RowItem";

// Counts from 1, so the datum at index i is i + 1: numbers(3) holds 1, 2, 3.
Value numbers(int count)
{
    Array list;
    for (int i = 1; i <= count; ++i) {
        list.emplace_back(i);
    }
    return Value(std::move(list));
}

class DataList : public ControlFixture {
protected:
    void SetUp() override
    {
        // The skins have to be read before skin() can look one up by name.
        readSkins(kSkins);
        runtime::core::Registry::add<demo::RowItem>(kRow);
        list = make<QoDataList>(skin("list.Five"));
        stage->addChild(list);
        list->setItemClass(kRow);
        // Listening starts here, so sent holds nothing from the list's own construction.
        listen(*list, {UIEvent::PAGE_TURN, UIEvent::DATA_UPDATE, UIEvent::SELECT});
    }

    // The cast to a reference throws std::bad_cast if the slot holds another class, which fails
    // the test at once.
    demo::RowItem& row(std::size_t i) const { return dynamic_cast<demo::RowItem&>(*list->itemArray()[i]); }

    // The shown slots' data, "-" for a hidden slot.
    std::string shown() const
    {
        // Each slot adds a trailing space, so expected strings end in one: a selected 1 beside a
        // hidden slot gives "1* - ".
        std::string out;
        for (const auto& item : list->itemArray()) {
            out += item->visible() ? item->data().toString() : "-";
            out += item->selected() ? "* " : " ";
        }
        return out;
    }

    // A real click on the select button of slot i (from 0).
    void clickRow(int i) { host->click(50, 15 + 40 * i); }

    Ref<QoDataList> list;
};

TEST_F(DataList, PagesThroughTwelveDataInFiveSlots)
{
    // The skin has item_1 to item_5 and then item_7; the gap at 6 ends the run, so item_7 is no
    // slot.
    EXPECT_EQ(list->pageSize(), 5);
    Value data = numbers(12);
    list->setDatas(data);
    EXPECT_EQ(&list->itemDataArray().asArray(), &data.asArray()) << "the caller's own list";
    EXPECT_EQ(list->totalPages(), 3);
    EXPECT_EQ(shown(), "1 2 3 4 5 ");
    EXPECT_EQ(sent, (std::vector<std::string>{"pageturn", "dataupdate"}));

    list->turnPage(2);
    // curDataArray runs from the page's first datum to the end of the data, not just over one
    // page: page 2 skips 5 of 12 and leaves 7, starting with 6.
    EXPECT_EQ(list->curDataArray.size(), 7u);
    EXPECT_EQ(list->curDataArray.asArray()[0].toInt(), 6);
    list->nextPage();
    EXPECT_EQ(shown(), "11 12 - - - ");
    // Page 2 put 8 in the third slot; page 3 has only 11 and 12, so that slot is hidden without
    // being overwritten.
    EXPECT_EQ(row(2).data().toInt(), 8) << "a hidden slot keeps its datum";
    sent.clear();
    list->nextPage();
    list->setPage(9);
    EXPECT_EQ(list->page(), 3);
    EXPECT_TRUE(sent.empty());

    list->setDatas(numbers(3));
    EXPECT_EQ(list->curPage(), 1);
    EXPECT_EQ(sent, (std::vector<std::string>{"pageturn", "dataupdate"}));

    // The index counts data from 0, so the window starts at the third datum, and the current page
    // does not move.
    list->showDataByIndex(2);
    EXPECT_EQ(shown(), "3 - - - - ");
    EXPECT_EQ(list->curPage(), 1);

    list->reset();
    EXPECT_EQ(list->curPage(), 0);
    EXPECT_EQ(shown(), "- - - - - ");
    list->setDatas(Value());
    EXPECT_EQ(list->totalItems(), 0);
    EXPECT_EQ(list->curPage(), 0) << "a list with no page stays on page 0";
    sent.clear();
    list->prevPage();
    list->nextPage();
    EXPECT_EQ(list->curPage(), 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(DataList, SingleSelectionByClickSurvivesPageTurnsNotRefresh)
{
    list->setDatas(numbers(12));
    clickRow(1);
    EXPECT_EQ(sent.back(), "qoselect");
    EXPECT_EQ(list->curSelectedItemData().toInt(), 2);
    EXPECT_EQ(list->curSelectedItem(), list->itemArray()[1]);
    EXPECT_TRUE(row(1).btn_select->selected());
    // In single mode the new choice replaces the old one: 2 loses its mark as 4 gains it.
    clickRow(3);
    EXPECT_EQ(shown(), "1 2 3 4* 5 ");

    list->nextPage();
    // The fourth slot now shows 9 unmarked: selection belongs to the datum, not to the slot.
    EXPECT_EQ(shown(), "6 7 8 9 10 ");
    list->prevPage();
    EXPECT_EQ(shown(), "1 2 3 4* 5 ");

    list->refresh();
    EXPECT_EQ(shown(), "1 2 3 4 5 ");
    // With nothing selected in single mode, the array still has one element, an undefined value;
    // it is not empty.
    EXPECT_EQ(list->curSelectedItemDataArray(), Array{Value()});

    list->selectFlag(4);
    EXPECT_EQ(shown(), "1 2 3 4 5* ");
    // Equal numbers in a new list still count as new data, so the selection is dropped.
    list->setDatas(numbers(12));
    EXPECT_TRUE(list->curSelectedItemData().isNothing());
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(DataList, WithdrawalNeedsSelectCanBeNull)
{
    list->setDatas(numbers(4));
    clickRow(0);
    // Ignored while selectCanBeNull is off, since the list would be left without a selection.
    row(0).sendReleaseSelect();
    EXPECT_EQ(shown(), "1* 2 3 4 - ");
    list->selectCanBeNull = true;
    row(0).sendReleaseSelect();
    EXPECT_EQ(shown(), "1 2 3 4 - ");
    EXPECT_TRUE(list->curSelectedItemData().isNothing());
}

TEST_F(DataList, MultipleSelectionStopsAtItsMaximum)
{
    list->setMultiSelected(true);
    list->setMultiSelectedMax(2);
    list->setDatas(numbers(12));
    clickRow(0);
    clickRow(2);
    // Cleared so that the check below sees only what the third, refused click sends.
    sent.clear();
    clickRow(4);
    EXPECT_TRUE(sent.empty());
    // The refused item is still remembered here, though it is neither marked nor counted.
    EXPECT_EQ(list->nearlySelectedItem, list->itemArray()[4]);
    EXPECT_EQ(shown(), "1* 2 3* 4 5 ");
    EXPECT_EQ(list->curSelectedNum(), 2);

    list->nextPage();
    list->prevPage();
    EXPECT_EQ(shown(), "1* 2 3* 4 5 ");
    EXPECT_EQ(list->curSelectedItemDataArray(), (Array{Value(1), Value(3)}));

    row(0).sendReleaseSelect();
    EXPECT_EQ(list->curSelectedNum(), 1);
    list->releaseAllSelect();
    EXPECT_EQ(shown(), "1 2 3 4 5 ");
    EXPECT_EQ(list->curSelectedNum(), 0);
}

TEST_F(DataList, AWindowShownByIndexSelectsTheDataItShows)
{
    // As a slider bar scrolls it, item by item, while the current page stays 1.
    list->setMultiSelected(true);
    list->setDatas(numbers(12));
    list->showDataByIndex(3);
    EXPECT_EQ(shown(), "4 5 6 7 8 ");
    // The first slot shows the datum at index 3, so this selects 4; counting from page 1 would
    // wrongly give 1.
    clickRow(0);
    clickRow(2);
    EXPECT_EQ(list->curSelectedItemDataArray(), (Array{Value(4), Value(6)}));
    row(2).sendReleaseSelect();
    EXPECT_EQ(list->curSelectedItemDataArray(), (Array{Value(4)}));
    list->showDataByIndex(2);
    EXPECT_EQ(shown(), "3 4* 5 6 7 ");
    // A page turn goes back to counting by pages.
    list->nextPage();
    // Page 2 starts at the sixth datum, so the first slot now selects 6, not the 3 it showed
    // before.
    clickRow(0);
    EXPECT_EQ(list->curSelectedItemDataArray(), (Array{Value(4), Value(6)}));
}

TEST_F(DataList, SelectsByValueAndByFieldLoosely)
{
    Array records;
    for (const char* name : {"hat", "coat", "shoe"}) {
        Value record = Value::object();
        record["name"] = Value(name);
        records.push_back(record);
    }
    list->setDatas(Value(records));
    EXPECT_EQ(list->selectByPara("name", Value("coat")), 1);
    EXPECT_EQ(list->curSelectedItem(), list->itemArray()[1]);
    EXPECT_EQ(list->selectByPara("size", Value("coat")), -1);
    list->setDatas(numbers(3));
    // The text "3" matches the number 3, and the result is its index from 0; no match gives -1.
    EXPECT_EQ(list->selectByValue(Value("3")), 2);
    EXPECT_EQ(list->selectByValue(Value(7)), -1);
    EXPECT_TRUE(sent.empty() || sent.back() != "qoselect");
    // Three data fill slots 0 to 2, so slot 3 exists but has no datum to select.
    EXPECT_THROW(list->selectFlag(3), std::out_of_range);
}

TEST_F(DataList, DataBeforeAnItemClassIsRefusedAndABareSkinShowsNothing)
{
    auto bare = make<QoDataList>(skin("list.Bare"));
    try {
        bare->setDatas(numbers(2));
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "[QoSliderDataList]提示：目标QoSliderDataList还没有设置itemClass。");
    }
    bare->setItemClass("");
    EXPECT_EQ(bare->itemClass(), "net.tesmo.tkit.ui.controls.QoListItem");
    bare->setDatas(numbers(2));
    // Without item children there are no slots, and two data over a page size of 0 give 0 pages.
    EXPECT_EQ(bare->pageSize(), 0);
    EXPECT_EQ(bare->totalPages(), 0);
}

TEST_F(DataList, AnItemResetsBeforeItStoresAndIgnoresTheUIScale)
{
    auto& first = row(0);
    first.setData(Value("a"));
    first.setData(Value("b"));
    EXPECT_EQ(first.resetSaw.back(), "a");
    // update() runs reset twice with "b" already stored, which accounts for the last two entries
    // below.
    first.update();
    EXPECT_EQ(first.resetSaw, (std::vector<std::string>{"undefined", "a", "b", "b"}));
    EXPECT_EQ(first.shown.back(), "b");

    tkit::TkitSetting::UIScale = 2;
    auto item = make<QoListItem>();
    // The scale is shared by the whole program, so it is put back at once, before an assertion or
    // a later test can meet it.
    tkit::TkitSetting::UIScale = 1;
    EXPECT_DOUBLE_EQ(item->scaleX(), 1);
    EXPECT_DOUBLE_EQ(item->scaleY(), 1);
}

TEST_F(DataList, DisposingTheListDisposesItsSlots)
{
    list->setDatas(numbers(3));
    // This reference keeps the slot alive, so it can still be examined after the list is disposed.
    auto slot = list->itemArray()[0];
    list->dispose();
    EXPECT_EQ(slot->listenerRecordCount(), 0u);
    EXPECT_EQ(slot->parent(), nullptr);
}

// Reuses the fixture under its own name, so the stepper tests form a separate suite.
class ListStepper : public DataList {};

TEST_F(ListStepper, TurnsPagesByClickAndReadsThePage)
{
    auto stepper = make<QoListStepper>(skin("step.Pre"));
    stage->addChild(stepper);
    // The skin names its button btn_pre; both members must then refer to that one button.
    EXPECT_EQ(stepper->btn_prev, stepper->btn_pre);
    stepper->setList(list);
    list->setDatas(numbers(12));
    EXPECT_EQ(stepper->text_page->text(), "1/3");
    EXPECT_FALSE(stepper->btn_prev->enabled());
    EXPECT_TRUE(stepper->btn_next->enabled());

    host->click(250, 315);
    EXPECT_EQ(list->curPage(), 2);
    EXPECT_EQ(stepper->text_page->text(), "2/3");
    EXPECT_TRUE(stepper->btn_prev->enabled());
    host->click(250, 315);
    EXPECT_FALSE(stepper->btn_next->enabled());
    host->click(50, 315);
    EXPECT_EQ(stepper->text_page->text(), "2/3");

    list->setDatas(Value::array());
    // An empty list stands on page 0 of 0, yet the text reads 1/1 and both buttons are disabled.
    EXPECT_EQ(stepper->text_page->text(), "1/1");
    EXPECT_FALSE(stepper->btn_prev->enabled());
    EXPECT_FALSE(stepper->btn_next->enabled());

    auto other = make<QoDataList>(skin("list.Five"));
    other->setItemClass("");
    stepper->setList(other);
    list->setDatas(numbers(12));
    EXPECT_EQ(stepper->text_page->text(), "1/1") << "the old list is no longer followed";
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(ListStepper, NeedsBothButtonsAndTurnsNothingWithoutAList)
{
    // This skin has no text_page, so the page text is optional, while a missing btn_next makes
    // construction throw.
    auto stepper = make<QoListStepper>(skin("step.Prev"));
    stage->addChild(stepper);
    host->click(250, 315);
    EXPECT_EQ(stepper->list(), nullptr);
    EXPECT_THROW(make<QoListStepper>(skin("step.NoNext")), tkit::ui::SkinError);
}

} // namespace
