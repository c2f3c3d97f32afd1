/*
 * Keeps a record of the listeners added to the sprite, moves it, drags it with the pointer and
 * takes it apart in dispose. Adding and removing listeners updates _listenerDic before passing on
 * to the runtime, which lets removeAllEventListener find them again. A drag listens to the stage
 * rather than to the sprite, so that listener is not in the records and stopMoveDrag has to remove
 * it.
 */
#include "tkit/display/QoSprite.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "tkit/utils/Pointer.h"

#include <algorithm>
#include <vector>

namespace tkit::display {

using runtime::display::MouseEvent;
using runtime::geom::Point;

void QoSprite::addEventListener(
    std::string_view type, const Listener& listener, bool useCapture, int priority, bool useWeakReference)
{
    auto& records = _listenerDic[std::string(type)];
    // Adding the same pair again, say for the other phase, keeps one record but still reaches the
    // runtime; removal of all therefore tries both phases.
    if (!records.contains(listener)) {
        records.emplace(listener, ListenerRecord{std::string(type), listener});
    }
    Sprite::addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void QoSprite::removeEventListener(std::string_view type, const Listener& listener, bool useCapture)
{
    if (auto found = _listenerDic.find(std::string(type)); found != _listenerDic.end()) {
        found->second.erase(listener);
        if (found->second.empty()) {
            _listenerDic.erase(found);
        }
    }
    Sprite::removeEventListener(type, listener, useCapture);
}

void QoSprite::removeAllEventListener()
{
    // Works from a copy, since removeEventListener erases from the very maps being walked and
    // would invalidate the iterators.
    std::vector<ListenerRecord> snapshot;
    for (const auto& [type, records] : _listenerDic) {
        for (const auto& entry : records) {
            snapshot.push_back(entry.second);
        }
    }
    for (const auto& record : snapshot) {
        removeEventListener(record.type, record.listener, false);
        removeEventListener(record.type, record.listener, true);
    }
    _listenerDic.clear();
}

std::size_t QoSprite::listenerRecordCount() const
{
    std::size_t count = 0;
    for (const auto& entry : _listenerDic) {
        count += entry.second.size();
    }
    return count;
}

void QoSprite::move(double dx, double dy) { setPosition(x() + dx, y() + dy); }

void QoSprite::moveTo(double px, double py) { setPosition(px, py); }

void QoSprite::moveToGlobal(double px, double py)
{
    if (inStage() && parent() != nullptr) {
        const Point local = parent()->globalToLocal({px, py});
        setPosition(local.x, local.y);
    } else {
        setPosition(px, py);
    }
}

void QoSprite::moveToTarget(const DisplayObject& target, double dis, double floatX, double floatY)
{
    const Point next = utils::Pointer::Point2Point({x(), y()}, {target.x() + floatX, target.y() + floatY}, dis);
    setPosition(next.x, next.y);
}

bool QoSprite::inStage() const { return stage() != nullptr; }

void QoSprite::startMoveDrag(bool lockCenter, runtime::geom::Rectangle* bounds, int lockDragX, int lockDragY)
{
    // A negative size is turned round: x 100 with width -40 becomes x 60 with width 40. onDragMove
    // needs this, as std::clamp is undefined when the lower limit exceeds the upper.
    if (bounds != nullptr) {
        if (bounds->width < 0) {
            bounds->x += bounds->width;
            bounds->width = -bounds->width;
        }
        if (bounds->height < 0) {
            bounds->y += bounds->height;
            bounds->height = -bounds->height;
        }
    }
    if (!inStage()) {
        return;
    }
    if (lockCenter) {
        dragOffsetX_ = 0;
        dragOffsetY_ = 0;
    } else if (lockDragX == 0 && lockDragY == 0) {
        // Keeps the grab point under the pointer: a sprite at x 100 grabbed at 130 gets offset
        // -30, so a pointer at 150 puts it at 120.
        const Point pointer = parent()->globalToLocal(stage()->pointer());
        dragOffsetX_ = x() - pointer.x;
        dragOffsetY_ = y() - pointer.y;
    } else {
        dragOffsetX_ = lockDragX;
        dragOffsetY_ = lockDragY;
    }
    dragBounds_ = bounds != nullptr ? std::optional(*bounds) : std::nullopt;
    // Starting again during a drag changes only the offsets and bounds; the listener already on
    // the stage goes on serving.
    if (!isMoveDragging()) {
        auto dragStage = stage()->self<runtime::display::Stage>();
        dragStage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &QoSprite::onDragMove});
        // Held weakly, so a drag does not keep the stage alive, and isMoveDragging turns false
        // once the stage is gone.
        dragStage_ = dragStage;
    }
}

void QoSprite::stopMoveDrag()
{
    if (auto dragStage = dragStage_.lock()) {
        dragStage->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &QoSprite::onDragMove});
    }
    dragStage_.reset();
}

void QoSprite::onDragMove(runtime::core::Event& /*event*/)
{
    // Leaving the stage does not end the drag: moves are ignored while the sprite is off it, and
    // the listener stays until stopMoveDrag.
    if (!inStage() || parent() == nullptr) {
        return;
    }
    const Point pointer = parent()->globalToLocal(stage()->pointer());
    double px = pointer.x + dragOffsetX_;
    double py = pointer.y + dragOffsetY_;
    // The limits apply to the sprite's position, not to its edges, so its body may reach beyond
    // the right and bottom of the bounds.
    if (dragBounds_) {
        px = std::clamp(px, dragBounds_->left(), dragBounds_->right());
        py = std::clamp(py, dragBounds_->top(), dragBounds_->bottom());
    }
    setPosition(px, py);
}

void QoSprite::dispose()
{
    // The parent may hold the last reference: keep this sprite alive to the end of its own dispose.
    const Ref<Object> keep = self();
    removeAllEventListener();
    stopMoveDrag();
    if (parent() != nullptr) {
        parent()->removeChild(*this);
    }
    // Collected before any is disposed: a child that is a QoSprite detaches itself in its dispose,
    // which would change children() during the walk. The references also keep each child alive
    // until its turn.
    std::vector<Ref<DisplayObject>> disposable;
    for (const auto& child : children()) {
        if (dynamic_cast<interfaces::IDispose*>(child.get()) != nullptr) {
            disposable.push_back(child);
        }
    }
    for (const auto& child : disposable) {
        dynamic_cast<interfaces::IDispose&>(*child).dispose();
    }
}

} // namespace tkit::display
