/*
 * Shows a list of data through a fixed set of item slots found in the skin, a page or a free
 * window at a time. setItemClass builds the slots and with them the page size; setDatas then
 * stores the data and draws through refresh, turnPage and showDataOnPage. A single selection is
 * kept as the selected datum and a multiple one as a flag per datum, so both outlast the slots
 * being filled with other data. Slot events are turned back into data indices through the start of
 * the window on show.
 */
#include "tkit/ui/controls/QoDataList.h"

#include "runtime/core/Convert.h"
#include "runtime/core/Registry.h"
#include "tkit/event/UIEvent.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/ClassNotFoundError.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tkit::ui::controls {

using event::UIEvent;
using runtime::core::Array;
using runtime::core::Event;
using runtime::core::Value;
using runtime::core::convert::looseEquals;

namespace {

constexpr std::string_view kSlotPrefix = "item_";

} // namespace

QoDataList::QoDataList(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

const Array& QoDataList::dataItems() const { return data_.asArray(); }

void QoDataList::setItemClass(const std::string& qualifiedName)
{
    itemClass_ = qualifiedName.empty() ? std::string(kDefaultItemClass) : qualifiedName;
    // Without a container skin only the name is stored and no slots are made.
    auto container = skinAsContainer();
    if (!container) {
        return;
    }
    // Slots are numbered from 1 without gaps, because the first missing number ends the search:
    // item_1, item_2 and item_4 give two slots.
    for (int n = 1;; ++n) {
        auto child = container->getChildByName(std::string(kSlotPrefix) + std::to_string(n));
        if (!child) {
            break;
        }
        auto made = runtime::core::Registry::create(itemClass_);
        if (!made) {
            throw utils::ClassNotFoundError(runtime::core::Registry::normalize(itemClass_));
        }
        auto item = std::dynamic_pointer_cast<QoListItem>(made);
        if (!item) {
            throw SkinError("data list: " + itemClass_ + " is no list item");
        }
        item->setSkin(child);
        item->addEventListener(UIEvent::SELECT, {this, &QoDataList::itemSelectHandler});
        item->addEventListener(UIEvent::SELECT_RELEASE, {this, &QoDataList::itemReleaseHandler});
        // A slot stays hidden until a page gives it a datum.
        item->setVisible(false);
        items_.push_back(item);
    }
    pageSize_ = static_cast<int>(items_.size());
}

void QoDataList::setDatas(const Value& list)
{
    if (itemClass_.empty()) {
        throw std::logic_error(std::string(kNoItemClassError));
    }
    // Anything but an array counts as an empty list, so dataItems can rely on an array.
    data_ = list.isArray() ? list : Value::array();
    // One flag for each datum at the same index. They must be resized before refresh, which reads
    // them while it fills the slots.
    selectFlags_.assign(dataItems().size(), false);
    selectedData_ = Value();
    // Drawing sends PAGE_TURN, so listeners get that event before DATA_UPDATE.
    refresh();
    dispatchEvent(UIEvent(UIEvent::DATA_UPDATE));
}

void QoDataList::prevPage(Event*) { turnPage(curPage_ - 1); }

void QoDataList::nextPage(Event*) { turnPage(curPage_ + 1); }

void QoDataList::turnPage(int n, bool refresh)
{
    // A list with no page stays on page 0, however it is asked to turn.
    const int pages = totalPages();
    // Pages count from 1. With 3 pages, a request for 0 gives 1 and a request for 7 gives 3, so
    // the previous and next calls need no checks of their own.
    n = pages == 0 ? 0 : std::clamp(n, 1, pages);
    if (n == curPage_ && !refresh) {
        return;
    }
    curPage_ = n;
    const auto& all = dataItems();
    // With 10 slots, page 3 starts at datum 20. The list passed on runs from there to the end of
    // the data; the number of slots limits what is shown. The clamp also turns the negative start
    // of page 0 into 0.
    const auto start = static_cast<std::size_t>(std::clamp((n - 1) * pageSize_, 0, static_cast<int>(all.size())));
    showDataOnPage(Value(Array(all.begin() + static_cast<std::ptrdiff_t>(start), all.end())));
}

void QoDataList::showDataOnPage(const Value& list)
{
    // A start left by showDataByIndex is used once and cleared, so the next page turn works out
    // its start from the page number again.
    windowStart_ = std::exchange(pendingStart_, std::nullopt).value_or((curPage_ - 1) * pageSize_);
    curDataArray = list;
    const auto& all = dataItems();
    const std::size_t shown = list.isArray() ? list.asArray().size() : 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        // Slots past the end of the list, and slots whose entry is empty, are hidden and keep
        // their old datum.
        if (i >= shown || list.asArray()[i].isNothing()) {
            item->setVisible(false);
            continue;
        }
        const Value& datum = list.asArray()[i];
        item->setVisible(true);
        item->setData(datum);
        if (multiSelected_) {
            // The flags follow the whole data list, while the slot number counts within the
            // window, so the datum's place in the whole list has to be found first.
            auto at = std::find(all.begin(), all.end(), datum);
            const auto pos = static_cast<std::size_t>(at - all.begin());
            item->setSelected(at != all.end() && pos < selectFlags_.size() && selectFlags_[pos]);
        } else {
            // With nothing selected no slot may light up, so the empty value is ruled out before
            // the loose comparison.
            item->setSelected(!selectedData_.isNothing() && looseEquals(selectedData_, datum));
        }
    }
    dispatchEvent(UIEvent(UIEvent::PAGE_TURN));
}

// Fills the slots from any index without changing the current page. With 4 slots and 7 data, index
// 5 shows data 5 and 6 and hides two slots.
void QoDataList::showDataByIndex(int index)
{
    const auto& all = dataItems();
    Array window;
    for (int i = 0; i < pageSize_; ++i) {
        const int at = index + i;
        window.push_back(
            at >= 0 && static_cast<std::size_t>(at) < all.size() ? all[static_cast<std::size_t>(at)] : Value());
    }
    // Must be set before the draw, which would otherwise take the window's start from the current
    // page.
    pendingStart_ = index;
    showDataOnPage(Value(std::move(window)));
}

int QoDataList::indexOf(const QoListItem& item) const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == &item) {
            // The third slot of page 3 with 10 slots has i = 2 and a window start of 20, which
            // gives index 22.
            return windowStart_ + static_cast<int>(i);
        }
    }
    return -1;
}

void QoDataList::itemSelectHandler(Event& event)
{
    auto* item = dynamic_cast<QoListItem*>(event.currentTarget());
    if (!item) {
        return;
    }
    // Holds the list until the handler ends, even if a SELECT listener lets go of the last other
    // reference.
    auto keep = self<QoDataList>();
    nearlySelectedItem = item->self<QoListItem>();
    const int index = indexOf(*item);
    if (multiSelected_) {
        // A maximum of 0 means no limit. At the limit the click changes no selection and sends no
        // SELECT, though nearlySelectedItem already names the slot.
        if (multiSelectedMax_ != 0 && curSelectedNum() >= multiSelectedMax_) {
            return;
        }
        if (index >= 0 && static_cast<std::size_t>(index) < selectFlags_.size()) {
            selectFlags_[static_cast<std::size_t>(index)] = true;
        }
        item->setSelected(true);
    } else {
        selectedData_ = item->data();
        for (const auto& slot : items_) {
            slot->setSelected(slot.get() == item);
        }
    }
    // Sent after the flags and slots are updated, so listeners read the new selection.
    dispatchEvent(UIEvent(UIEvent::SELECT));
}

void QoDataList::itemReleaseHandler(Event& event)
{
    auto* item = dynamic_cast<QoListItem*>(event.currentTarget());
    if (!item) {
        return;
    }
    if (multiSelected_) {
        const int index = indexOf(*item);
        if (index >= 0 && static_cast<std::size_t>(index) < selectFlags_.size()) {
            selectFlags_[static_cast<std::size_t>(index)] = false;
        }
        // A release changes the selection without sending an event from the list. In single mode
        // it counts only when selectCanBeNull is set; otherwise the selected datum stays.
        item->setSelected(false);
    } else if (selectCanBeNull) {
        item->setSelected(false);
        selectedData_ = Value();
    }
}

Array QoDataList::curSelectedItemDataArray() const
{
    if (!multiSelected_) {
        // In single mode the result has exactly one entry, which is an empty value when nothing is
        // selected.
        return Array{selectedData_};
    }
    Array chosen;
    const auto& all = dataItems();
    for (std::size_t i = 0; i < all.size() && i < selectFlags_.size(); ++i) {
        if (selectFlags_[i]) {
            chosen.push_back(all[i]);
        }
    }
    return chosen;
}

void QoDataList::selectFlag(int index)
{
    const auto& all = dataItems();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        throw std::out_of_range("data list: no datum at " + std::to_string(index));
    }
    selectedData_ = all[static_cast<std::size_t>(index)];
    if (multiSelected_ && static_cast<std::size_t>(index) < selectFlags_.size()) {
        selectFlags_[static_cast<std::size_t>(index)] = true;
    }
    // Updates the slots on show without turning the page or sending SELECT. In multiple mode slots
    // that do not match keep their state; in single mode they are cleared.
    for (const auto& slot : items_) {
        if (looseEquals(slot->data(), selectedData_)) {
            slot->setSelected(true);
        } else if (!multiSelected_) {
            slot->setSelected(false);
        }
    }
}

int QoDataList::selectByValue(const Value& value)
{
    const auto& all = dataItems();
    // The first match wins, and -1 means that nothing matched and the selection is unchanged.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (looseEquals(all[i], value)) {
            selectFlag(static_cast<int>(i));
            return static_cast<int>(i);
        }
    }
    return -1;
}

int QoDataList::selectByPara(const std::string& name, const Value& value)
{
    const auto& all = dataItems();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Data without the field are passed over before comparing, so a missing field cannot match
        // an empty value.
        if (all[i].has(name) && looseEquals(all[i][name], value)) {
            selectFlag(static_cast<int>(i));
            return static_cast<int>(i);
        }
    }
    return -1;
}

void QoDataList::refresh()
{
    // Only the single selection is dropped; the flags of a multiple selection survive a refresh.
    // The forced turn redraws even though the page number is the same.
    selectedData_ = Value();
    turnPage(curPage_, true);
}

int QoDataList::totalItems() const { return static_cast<int>(dataItems().size()); }

// Rounds up: 21 data on 10 slots give (21 + 9) / 10 = 3 pages. Without slots the division is
// skipped.
int QoDataList::totalPages() const { return pageSize_ == 0 ? 0 : (totalItems() + pageSize_ - 1) / pageSize_; }

Ref<QoListItem> QoDataList::curSelectedItem() const
{
    // Looks only at the slots, so a datum selected on another page gives null. With several
    // selected, the first slot is returned.
    for (const auto& slot : items_) {
        if (slot->selected()) {
            return slot;
        }
    }
    return nullptr;
}

void QoDataList::releaseAllSelect()
{
    std::fill(selectFlags_.begin(), selectFlags_.end(), false);
    selectedData_ = Value();
    for (const auto& slot : items_) {
        slot->setSelected(false);
    }
}

int QoDataList::curSelectedNum() const
{
    // Counts flags, not slots, so selections on other pages count towards the maximum.
    return static_cast<int>(std::count(selectFlags_.begin(), selectFlags_.end(), true));
}

// Goes through setDatas, so it needs an item class as well and sends the same events.
void QoDataList::reset() { setDatas(Value::array()); }

void QoDataList::dispose()
{
    for (const auto& slot : items_) {
        slot->dispose();
    }
    UIComponent::dispose();
}

} // namespace tkit::ui::controls
