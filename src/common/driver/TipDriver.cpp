/*
 * Registrations keyed by object address decide which tip is shown, and one tip at a time is the
 * current one. regist attaches the pointer listeners; a roll-over leads to showTip, directly or
 * through a delayed call, and a roll-out or removal from the stage leads to hideTip. showTip fills
 * the tip from the registration, lets tipIn place it and records tip and target as current.
 * Lookups go through find(), which returns only entries whose object is still alive. startup has
 * to set the container first, as showing a registered object's tip throws without it.
 */
#include "common/driver/TipDriver.h"

#include "common/driver/StageDriver.h"
#include "common/system/AppLayer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "tkit/utils/Caller.h"

#include <stdexcept>

namespace common::driver {

using runtime::core::Event;
using runtime::display::MouseEvent;
using runtime::geom::Point;
using view::tip::BaseTip;
using view::tip::TipDirectionType;

namespace {

// The fixed parts of the placement offsets, in pixels, beside the tip's own gap.
constexpr double kBeside = 4;
constexpr double kBelow = 14;
constexpr double kBelowDiagonal = 12;
// How much of the tip lies above the anchor in the left-up-half placement.
constexpr double kHalfAbove = 0.8;

// Without a stage the origin stands in for the pointer.
Point pointerPosition() { return StageDriver::stage ? StageDriver::stage->pointer() : Point{}; }

} // namespace

void TipDriver::startup(const Ref<runtime::display::Sprite>& container)
{
    container_ = container ? container : system::AppLayer::app()->LAYER_TIP;
}

void TipDriver::regist(const Ref<DisplayObject>& disobj, const Ref<BaseTip>& tip, const runtime::core::Value& data,
    int direction, bool onObj, bool onMouse, int delay)
{
    if (!disobj) {
        return;
    }
    // The one place where all lapsed entries are swept out; find() drops just the entry it was
    // asked for.
    prune();
    const int stored = delay < 0 ? 0 : delay;
    // An update in place leaves the listeners of the first registration attached, so they are not
    // added again.
    if (auto* registration = find(disobj.get())) {
        registration->tip = tip;
        registration->data = data;
        registration->direction = direction;
        registration->onMouse = onMouse;
        registration->onObj = onObj;
        registration->delay = stored;
        return;
    }
    registrations_[disobj.get()] = Registration{disobj, tip, data, direction, onObj, onMouse, stored};
    watchPointer(*disobj, true);
}

void TipDriver::remove(const Ref<DisplayObject>& disobj)
{
    if (!disobj) {
        return;
    }
    // Hiding needs the registration, so it comes before the erase. The check on the current target
    // leaves a tip alone that is on show for another object.
    if (find(disobj.get()) != nullptr && currentTarget_.lock() == disobj) {
        hideTip(disobj);
    }
    watchPointer(*disobj, false);
    watchStage(*disobj, false);
    // A delayed show still pending for this object finds no registration when it fires and does
    // nothing, unless the object has been registered again by then.
    registrations_.erase(disobj.get());
}

Ref<BaseTip> TipDriver::showTip(const Ref<DisplayObject>& target)
{
    const auto* registration = target ? find(target.get()) : nullptr;
    if (registration == nullptr) {
        return nullptr;
    }
    if (!container_) {
        throw std::logic_error(kNotStarted);
    }
    const Ref<BaseTip> tip = registration->tip;
    // Another object's tip still on show goes first: one tip is current at a time.
    if (currentTip_ && currentTip_ != tip) {
        currentTip_->stopMoveDrag();
        tipOut(currentTip_);
        currentTip_->resetData();
    }
    currentTip_ = tip;
    currentTarget_ = target;
    // A shared tip may still follow the pointer for a show whose registration has changed since.
    tip->stopMoveDrag();
    // The data goes in before tipIn, which measures the tip to place it.
    tip->importData(registration->data);
    // onObj wins over onMouse: a tip placed by its object does not follow the pointer, even though
    // onMouse is true by default.
    if (registration->onObj) {
        tipIn(tip, registration->direction, target);
        return tip;
    }
    tipIn(tip, registration->direction);
    if (registration->onMouse) {
        // The range is for the tip's origin, so the tip's own size is taken off: a tip of 200 ×
        // 100 on a stage of 1000 × 600 may move within 800 × 500.
        runtime::geom::Rectangle bounds(
            0, 0, StageDriver::stageWidth() - tip->width(), StageDriver::stageHeight() - tip->height());
        tip->startMoveDrag(false, &bounds);
    }
    return tip;
}

Ref<BaseTip> TipDriver::hideTip(const Ref<DisplayObject>& target)
{
    const auto* registration = target ? find(target.get()) : nullptr;
    if (registration == nullptr) {
        return nullptr;
    }
    // By function and delay: a pending show of another object with the same delay goes too.
    if (registration->delay != 0) {
        tkit::utils::Caller::stopCall({this, &TipDriver::delayedShow}, registration->delay);
    }
    // A roll-out before the delay has passed ends here when no tip is current: the pending show is
    // cancelled and there is nothing to take down.
    if (!currentTip_) {
        return nullptr;
    }
    // Whatever the registration says now: it may have been changed while the tip followed the pointer.
    currentTip_->stopMoveDrag();
    const Ref<BaseTip> tip = registration->tip;
    tipOut(tip);
    tip->resetData();
    currentTip_ = nullptr;
    currentTarget_.reset();
    return tip;
}

bool TipDriver::isOnTip(const Ref<DisplayObject>& target)
{
    if (!currentTip_ || !target) {
        return false;
    }
    const auto* registration = find(target.get());
    // The data is compared, not the target, so two objects registered with equal data both count
    // as being on the tip.
    return registration != nullptr && registration->data == currentTip_->data() && currentTip_->stage() != nullptr;
}

void TipDriver::tipIn(const Ref<BaseTip>& tip, int direction, const Ref<DisplayObject>& target)
{
    if (!container_) {
        throw std::logic_error(kNotStarted);
    }
    container_->addChild(tip);
    // Without a target the anchor is the pointer with a size of zero, so the centring below puts
    // the middle of the tip at the pointer.
    Point anchor = pointerPosition();
    double sw = 0;
    double sh = 0;
    if (target) {
        anchor = target->localToGlobal(Point{});
        sw = target->width();
        sh = target->height();
    }
    const double w = tip->tipWidth();
    const double h = tip->tipHeight();
    const double s = tip->space;
    double x = anchor.x;
    double y = anchor.y;
    // Example for UP with a tip 40 high and a space of 5: y moves up by 40 + 5 - 4 = 41, so the
    // tip ends 1 pixel above the anchor. For RIGHT with a target 50 wide, x moves by 50 + 5 + 4 =
    // 59, which is 9 past the target's edge.
    switch (direction) {
    case TipDirectionType::UP:
        x += (sw - w) / 2;
        y -= h + s - kBeside;
        break;
    case TipDirectionType::DOWN:
        x += (sw - w) / 2;
        y += s + kBelow;
        break;
    case TipDirectionType::LEFT:
        x -= w + s - kBeside;
        y += (sh - h) / 2;
        break;
    case TipDirectionType::RIGHT:
        x += sw + s + kBeside;
        y += (sh - h) / 2;
        break;
    case TipDirectionType::LEFT_UP_HALF:
        x -= w + s - kBeside;
        y -= kHalfAbove * h;
        break;
    case TipDirectionType::LEFT_UP:
        x -= w + s - kBeside;
        y -= h + s;
        break;
    case TipDirectionType::RIGHT_UP:
        x += s + kBeside;
        y -= h + s;
        break;
    case TipDirectionType::RIGHT_DOWN:
        x += s + kBeside;
        y += s + kBelowDiagonal;
        break;
    // An unknown direction leaves the tip's origin on the anchor itself.
    default:
        break;
    }
    tip->setPosition(x, y);
    // Comes last, since any of the placements may reach past the stage; near an edge the tip can
    // therefore be pushed over its anchor.
    StageDriver::keepInStage(*tip, kStageMargin);
}

void TipDriver::tipOut(const Ref<BaseTip>& tip)
{
    // The parent check lets this be called for a tip that is already out or sits in some other
    // container.
    if (tip && container_ && tip->parent() == container_.get()) {
        container_->removeChild(*tip);
    }
}

std::size_t TipDriver::registrationCount() const
{
    // The map's size would be too high, because lapsed entries stay in it until prune() or find()
    // drops them.
    std::size_t count = 0;
    for (const auto& [object, registration] : registrations_) {
        count += registration.key.expired() ? 0 : 1;
    }
    return count;
}

void TipDriver::rollOverHandler(Event& event)
{
    const auto* registration = find(dynamic_cast<const DisplayObject*>(event.currentTarget()));
    if (registration == nullptr) {
        return;
    }
    // The lock cannot come back empty, as find() has just checked that the object is alive.
    const auto target = registration->key.lock();
    if (registration->delay == 0) {
        showTip(target);
    } else {
        tkit::utils::Caller::delayCall({this, &TipDriver::delayedShow}, registration->delay, 1, {target});
    }
    // An object taken off the stage under a resting pointer may get no roll-out, so its removal is
    // watched from roll-over until either event arrives.
    watchStage(*target, true);
}

void TipDriver::rollOutHandler(Event& event)
{
    auto* object = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (object == nullptr) {
        return;
    }
    if (const auto* registration = find(object)) {
        hideTip(registration->key.lock());
    }
    watchStage(*object, false);
}

void TipDriver::removedFromStageHandler(Event& event)
{
    auto* object = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (object == nullptr) {
        return;
    }
    watchStage(*object, false);
    if (const auto* registration = find(object)) {
        hideTip(registration->key.lock());
    }
}

void TipDriver::delayedShow(const runtime::core::Array& para)
{
    if (!para.empty()) {
        showTip(para.front().as<DisplayObject>());
    }
}

void TipDriver::watchPointer(DisplayObject& disobj, bool on)
{
    if (on) {
        disobj.addEventListener(MouseEvent::ROLL_OVER, {this, &TipDriver::rollOverHandler});
        disobj.addEventListener(MouseEvent::ROLL_OUT, {this, &TipDriver::rollOutHandler});
    } else {
        disobj.removeEventListener(MouseEvent::ROLL_OVER, {this, &TipDriver::rollOverHandler});
        disobj.removeEventListener(MouseEvent::ROLL_OUT, {this, &TipDriver::rollOutHandler});
    }
}

void TipDriver::watchStage(DisplayObject& disobj, bool on)
{
    if (on) {
        disobj.addEventListener(Event::REMOVED_FROM_STAGE, {this, &TipDriver::removedFromStageHandler});
    } else {
        disobj.removeEventListener(Event::REMOVED_FROM_STAGE, {this, &TipDriver::removedFromStageHandler});
    }
}

TipDriver::Registration* TipDriver::find(const DisplayObject* disobj)
{
    if (disobj == nullptr) {
        return nullptr;
    }
    const auto found = registrations_.find(disobj);
    if (found == registrations_.end()) {
        return nullptr;
    }
    // An address may come back for a new object once the registered one is gone.
    if (found->second.key.lock().get() != disobj) {
        registrations_.erase(found);
        return nullptr;
    }
    // The pointer leads into the map: it survives later insertions but not the erasing of this
    // entry.
    return &found->second;
}

void TipDriver::prune()
{
    std::erase_if(registrations_, [](const auto& entry) { return entry.second.key.expired(); });
}

} // namespace common::driver
