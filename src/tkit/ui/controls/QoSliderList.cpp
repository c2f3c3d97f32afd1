/*
 * Scrolls a long run of items through a masked window, with item objects built just for the pages
 * near it. setList fixes the item class and sizes and must come before setDatas, which measures
 * the run, registers step with the frame driver if the run can roll, and builds the first pages. A
 * press lets the container follow the pointer, the release turns the gesture's speed into a glide,
 * and step slows it, holds it within the run and fills in pages. Items are recycled through pool_,
 * so selection is kept as data in curItemDatasSelected, not in the items.
 */
#include "tkit/ui/controls/QoSliderList.h"

#include "runtime/core/Registry.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/geom/Rectangle.h"
#include "tkit/driver/EnterFrameDriver.h"
#include "tkit/event/UIEvent.h"
#include "tkit/ui/SkinError.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/utils/ClassNotFoundError.h"
#include "tkit/utils/Oncer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tkit::ui::controls {

using common::utils::Gesturer;
using driver::EnterFrameDriver;
using event::UIEvent;
using runtime::core::Event;
using runtime::core::make;
using runtime::core::Registry;
using runtime::core::Value;

namespace {

// The release is judged before anything else hears the gesture end.
constexpr int kTapOverPriority = 1000;
// A glide slower than this in pixels per frame stops.
constexpr double kMinRollSpeed = 1;

Ref<QoSliderListItem> makeItem(const std::string& className)
{
    // Does not return null: an unknown class and a class of the wrong type each end in their own
    // exception.
    auto made = Registry::create(className);
    if (!made) {
        throw utils::ClassNotFoundError(Registry::normalize(className));
    }
    auto item = std::dynamic_pointer_cast<QoSliderListItem>(made);
    if (!item) {
        throw SkinError("slider list: " + className + " is no slider list item");
    }
    return item;
}

} // namespace

QoSliderList::QoSliderList(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void QoSliderList::constructed()
{
    UIComponent::constructed();
    // Made here and not in the constructor, because the gesturer is handed a reference to the list
    // itself.
    gesturer = make<Gesturer>(self<DisplayObject>(), true);
    jumpper = make<utils::Jumper>(kPageCheckGate);
}

void QoSliderList::onSkinComplete() { requireChild(mc_mask != nullptr, "mc_mask"); }

double QoSliderList::offset() const
{
    // The offset is 0 at the start of the run and goes negative as the list scrolls on;
    // process_value turns the sign round. Before setList there is no container and the list counts
    // as unscrolled.
    if (!itemContainer) {
        return 0;
    }
    return horizon ? itemContainer->x() : itemContainer->y();
}

void QoSliderList::setOffset(double value)
{
    if (horizon) {
        itemContainer->setX(value);
    } else {
        itemContainer->setY(value);
    }
}

void QoSliderList::setList(const std::string& className, int size, bool row, double space)
{
    requireChild(mc_mask != nullptr, "mc_mask");
    pool_ = make<common::pool::BasePool<QoSliderListItem>>();
    auto sample = makeItem(className);
    // A space of 0 means that items lie edge to edge, measured on a sample. The sample then goes
    // into the pool for the first page to use.
    if (space == 0) {
        space = row ? sample->width() : sample->height();
    }
    pool_->drop(sample);

    itemContainer = make<display::QoSprite>();
    addChild(itemContainer);
    itemContainer->setMask(mc_mask);
    maskLength = row ? mc_mask->width() : mc_mask->height();

    itemClass = className;
    pageSize = size;
    horizon = row;
    itemSpace = space;
    pageLength = itemSpace * pageSize;

    gesturer->start();
    gesturer->addEventListener(Gesturer::TAP_OVER, {this, &QoSliderList::tapOverHandler}, false, kTapOverPriority);
    addEventListener(runtime::display::MouseEvent::MOUSE_DOWN, {this, &QoSliderList::downHandler});
}

void QoSliderList::setDatas(const Value& list)
{
    // Taken off the driver first and registered again below only if the new run can roll, so a
    // short list costs nothing per frame.
    EnterFrameDriver::getInstance()->remove({this, &QoSliderList::step});
    if (itemClass.empty()) {
        throw std::logic_error(std::string(QoDataList::kNoItemClassError));
    }
    // A drag under way belongs to the old data: left on, it would carry the new ones off their start, and
    // a run too short to roll would never hear the release that ends it.
    endDrag();
    returnAllPages();
    setOffset(0);
    // A glide left from the old data would carry the new ones away from their start.
    rollSpeed = 0;
    curItemDatasSelected.clear();

    itemDatas = list.isArray() ? list : Value::array();
    itemDatasLength = static_cast<int>(itemDatas.asArray().size());
    // Rounded up, so a last page may be partly filled: 23 items at 10 a page make (23 + 9) / 10 =
    // 3 pages.
    pageMax = pageSize > 0 ? (itemDatasLength + pageSize - 1) / pageSize : 0;
    // The lowest offset allowed: 20 items spaced 30 apart in a window of 150 give 150 - 600 =
    // -450. It is positive when the run is shorter than the window.
    maxContainerLength = maskLength - itemDatasLength * itemSpace;
    // Sent after the lengths are set, since a bound slider bar reads process_max and
    // itemDatasLength from its listener.
    dispatchEvent(UIEvent(UIEvent::DATA_UPDATE));

    canRoll = itemDatasLength * itemSpace >= maskLength;
    if (canRoll) {
        EnterFrameDriver::getInstance()->regist({this, &QoSliderList::step});
    }
    checkWithPosition();
}

void QoSliderList::checkWithPosition()
{
    // Only the pages at the window's two edges are built, so a page must be at least as long as
    // the window or one between them could be missed. With pages of 300 and a window of 150, a
    // start of 200 touches page 0 and an end of 350 page 1.
    const double start = -offset();
    const double end = start + maskLength;
    auto pageAt = [this](double at) { return pageLength > 0 ? static_cast<int>(std::trunc(at / pageLength)) : 0; };
    buildPage(pageAt(start));
    buildPage(pageAt(end));
}

void QoSliderList::buildPage(int page, bool autoRecycle)
{
    // Pages already built end here, which makes repeated position checks cheap.
    if (page < 0 || page >= pageMax || std::find(curPages.begin(), curPages.end(), page) != curPages.end()) {
        return;
    }
    curPages.push_back(page);
    // Pages two away go back before new items are taken, so their items can serve the page being
    // built. The direct neighbours stay.
    if (autoRecycle) {
        removePage(page - 2);
        removePage(page + 2);
    }
    const auto& all = itemDatas.asArray();
    for (int i = 0; i < pageSize; ++i) {
        // Counted from 0 over the whole data, while itemCount starts at 1: slot 3 of page 2 with
        // 10 a page is id 23 and itemCount 24.
        const int id = page * pageSize + i;
        // The caller's list may have shrunk since it was set.
        if (id >= itemDatasLength || static_cast<std::size_t>(id) >= all.size()) {
            break;
        }
        auto item = takeItem();
        item->itemCount = id + 1;
        item->page = page;
        if (horizon) {
            item->setX(id * itemSpace);
        } else {
            item->setY(id * itemSpace);
        }
        const Value& datum = all[static_cast<std::size_t>(id)];
        item->setData(datum);
        // Set for each item either way, since a pooled one may have shown another datum. Equal
        // data count as the same selection.
        item->setSelected(
            std::find(curItemDatasSelected.begin(), curItemDatasSelected.end(), datum) != curItemDatasSelected.end());
        item->addEventListener(UIEvent::SELECT, {this, &QoSliderList::itemSelectHandler});
        item->addEventListener(UIEvent::SELECT_RELEASE, {this, &QoSliderList::itemReleaseHandler});
        items.push_back(item);
        itemContainer->addChild(item);
    }
}

void QoSliderList::removePage(int page)
{
    if (page < 0 || page >= pageMax) {
        return;
    }
    auto built = std::find(curPages.begin(), curPages.end(), page);
    if (built == curPages.end()) {
        return;
    }
    curPages.erase(built);
    // Taken out before they go back: the pool's reset forgets their page.
    auto leaving = std::stable_partition(
        items.begin(), items.end(), [page](const Ref<QoSliderListItem>& item) { return item->page != page; });
    const std::vector<Ref<QoSliderListItem>> returned(leaving, items.end());
    items.erase(leaving, items.end());
    for (const auto& item : returned) {
        returnItem(item);
    }
}

void QoSliderList::returnAllPages()
{
    const std::vector<Ref<QoSliderListItem>> returned = std::move(items);
    // A vector that has been moved from has no guaranteed content, so it is cleared before new
    // pages fill it.
    items.clear();
    curPages.clear();
    for (const auto& item : returned) {
        returnItem(item);
    }
}

Ref<QoSliderListItem> QoSliderList::takeItem() { return pool_->length() > 0 ? pool_->get() : makeItem(itemClass); }

void QoSliderList::returnItem(const Ref<QoSliderListItem>& item)
{
    pool_->drop(item);
    itemContainer->removeChild(*item);
}

// A run shorter than the window would give a negative maximum; it becomes 0, which means nothing
// to scroll.
double QoSliderList::process_max() const { return std::max(0.0, -maxContainerLength); }

double QoSliderList::process_value() const { return -offset(); }

void QoSliderList::setProcess_value(double value)
{
    if (!itemContainer) {
        return;
    }
    // A glide still under way would carry the list off the position set here.
    rollSpeed = 0;
    setOffset(-std::clamp(value, 0.0, process_max()));
    // With the speed at 0 and no drag, step returns early, so the pages must be built here. No
    // event is sent.
    checkWithPosition();
}

void QoSliderList::setItemsInput(bool on)
{
    itemContainer->setMouseEnabled(on);
    itemContainer->setMouseChildren(on);
}

void QoSliderList::step()
{
    // An idle list returns before it sends anything. A drag keeps step running at speed 0, because
    // the container then moves with the pointer and still needs its pages built.
    if (!dragging_ && (rollSpeed == 0 || itemDatasLength == 0)) {
        return;
    }
    if (jumpper->jump()) {
        checkWithPosition();
    }
    setOffset(offset() + rollSpeed);
    // Once a drag has gone further than checkRollMinLength, the items stop receiving the mouse; a
    // shorter one leaves them clickable.
    if (dragging_ && std::abs(offset() - startRollContainerLength) > checkRollMinLength) {
        setItemsInput(false);
    }
    rollSpeed *= rollK;
    if (std::abs(rollSpeed) < kMinRollSpeed) {
        rollSpeed = 0;
    }
    // Reaching either end stops the glide as well, so no leftover speed presses against the end.
    // The lower limit is not positive here, as step is registered only for a run at least as long
    // as the window.
    if (offset() > 0) {
        setOffset(0);
        rollSpeed = 0;
    } else if (offset() < maxContainerLength) {
        setOffset(maxContainerLength);
        rollSpeed = 0;
    }
    if (sendEventSwitch) {
        dispatchEvent(UIEvent(UIEvent::CHANGE));
    }
}

void QoSliderList::downHandler(Event&)
{
    if (!canRoll) {
        return;
    }
    // A press catches a gliding list and holds it where it is.
    rollSpeed = 0;
    startRollContainerLength = offset();
    dragging_ = true;
    // With a run of 600 and a window of 150 this is -450, and the rectangle reaches from there to
    // 0, the same limits as in step. canRoll guarantees that its length is not negative.
    const double lowest = (horizon ? mc_mask->width() : mc_mask->height()) - itemDatasLength * itemSpace;
    runtime::geom::Rectangle bounds;
    if (horizon) {
        bounds.x = lowest;
        bounds.width = -lowest;
    } else {
        bounds.y = lowest;
        bounds.height = -lowest;
    }
    itemContainer->startMoveDrag(false, &bounds);
}

void QoSliderList::endDrag()
{
    dragging_ = false;
    if (itemContainer) {
        itemContainer->stopMoveDrag();
        setItemsInput(true);
    }
}

void QoSliderList::tapOverHandler(Event&)
{
    // Only the release of a drag still under way flings: new data end the drag of the old.
    if (!canRoll || !dragging_) {
        return;
    }
    dragging_ = false;
    itemContainer->stopMoveDrag();
    // The speed along the list's own axis becomes the glide, which step applies frame by frame.
    rollSpeed = horizon ? gesturer->speedX() : gesturer->speedY();
    // Unlike endDrag, the release does not give the items their input back itself but hands that
    // to Oncer.
    utils::Oncer::lastRun({this, &QoSliderList::restoreInput});
}

void QoSliderList::restoreInput() { setItemsInput(true); }

void QoSliderList::itemSelectHandler(Event& event)
{
    auto* item = dynamic_cast<QoSliderListItem*>(event.currentTarget());
    if (!item) {
        return;
    }
    const Value datum = item->data();
    // With a limit of 1 a new choice replaces the old one. With any other limit a full selection
    // refuses the request without an event: at a limit of 3, a fourth item stays unselected.
    if (multiSelectedMax == 1) {
        if (!curItemDatasSelected.empty()) {
            const Value previous = curItemDatasSelected.back();
            // Only built items need to be told; those on other pages get their state from the list
            // when buildPage makes them. This runs before the new item is marked, so choosing the
            // same datum again leaves it selected.
            for (const auto& built : items) {
                if (built->data() == previous) {
                    built->setSelected(false);
                }
            }
        }
        curItemDatasSelected.assign(1, datum);
    } else {
        if (curSelectedNum() >= multiSelectedMax) {
            return;
        }
        curItemDatasSelected.push_back(datum);
    }
    item->setSelected(true);
    dispatchEvent(UIEvent(UIEvent::SELECT));
}

void QoSliderList::itemReleaseHandler(Event& event)
{
    auto* item = dynamic_cast<QoSliderListItem*>(event.currentTarget());
    if (!item) {
        return;
    }
    if (multiSelectedMax == 1) {
        curItemDatasSelected.clear();
        return;
    }
    item->setSelected(false);
    // Removes one entry per release, so a datum that was selected twice stays in the list once.
    auto first = std::find(curItemDatasSelected.begin(), curItemDatasSelected.end(), item->data());
    if (first != curItemDatasSelected.end()) {
        curItemDatasSelected.erase(first);
    }
}

Value QoSliderList::curSelectedItemData() const
{
    // The datum chosen last, or an empty Value when nothing is selected.
    return curItemDatasSelected.empty() ? Value() : curItemDatasSelected.back();
}

Ref<QoSliderListItem> QoSliderList::curSelectedItem() const
{
    if (curItemDatasSelected.empty()) {
        return nullptr;
    }
    const Value& wanted = curItemDatasSelected.back();
    // Searches the built items only, so the result is null while the selected datum lies on a page
    // that is not built.
    for (const auto& built : items) {
        if (built->data() == wanted) {
            return built;
        }
    }
    return nullptr;
}

void QoSliderList::reset()
{
    if (itemContainer) {
        itemContainer->setPosition(0, 0);
    }
    // Empties the list through the usual path, which also ends a drag or glide and clears the
    // selection. Like any setDatas call it needs the item class from setList.
    setDatas(Value::array());
}

void QoSliderList::dispose()
{
    // Keeps the list alive to the end of this method while its items, driver entry and gesturer
    // are let go.
    const Ref<Object> keep = self();
    for (const auto& item : items) {
        item->dispose();
    }
    items.clear();
    curPages.clear();
    // The pooled items are dropped with the old pool.
    pool_ = make<common::pool::BasePool<QoSliderListItem>>();
    if (itemContainer) {
        itemContainer->setMask(nullptr);
    }
    // The driver must forget step, or a run that could roll would still be stepped after disposal.
    EnterFrameDriver::getInstance()->remove({this, &QoSliderList::step});
    // A press still under way would otherwise end in this list's release handler.
    gesturer->dispose();
    UIComponent::dispose();
}

} // namespace tkit::ui::controls
