/*
 * Turns raw pointer and key input into events on display objects. A pointer action is converted to
 * stage coordinates, moves any dragged sprite, finds its target with find(), updates what the
 * pointer is over, and only then sends its own event. The last point, button state, modifier keys
 * and touch id are kept as members, because send() fills each event from them. Objects are
 * remembered across inputs by weak reference, so the press, click, over and drag state can lapse
 * when an object goes away.
 */
#include "runtime/display/StageInput.h"

#include "runtime/core/Clock.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TouchEvent.h"

#include <algorithm>

namespace runtime::display {

namespace {
constexpr int kPrimaryButton = 0;

// The interactive objects from this one up to the stage, nearest first.
std::vector<Ref<InteractiveObject>> chainOf(const Ref<InteractiveObject>& object)
{
    std::vector<Ref<InteractiveObject>> chain;
    for (DisplayObject* o = object.get(); o != nullptr; o = o->parent()) {
        if (auto* io = dynamic_cast<InteractiveObject*>(o)) {
            chain.push_back(io->self<InteractiveObject>());
        }
    }
    return chain;
}

bool inChain(const std::vector<Ref<InteractiveObject>>& chain, const Ref<InteractiveObject>& object)
{
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}
} // namespace

StageInput::StageInput(Stage& stage)
    : stage_(stage)
{
}

// Searches depth first, with `local` in the object's own coordinates. There are three results: a
// miss, a hit with a target, and a hit without a target, which means that something was struck
// that takes no input and a container above may claim it.
StageInput::Hit StageInput::find(const DisplayObject& object, const geom::Point& local) const
{
    if (!object.visible_ || object.maskOwner_ != nullptr) {
        return {};
    }
    geom::Point inner = local;
    if (object.scrollRect_) {
        const geom::Rectangle& window = *object.scrollRect_;
        // The scroll rectangle shows a window of the content at the object's origin. With a window
        // of x 50, y 0 and size 100x100, the point (10, 10) is inside and meets the content at
        // (60, 10).
        if (!geom::Rectangle{0, 0, window.width, window.height}.contains(local)) {
            return {};
        }
        inner = {local.x + window.x, local.y + window.y};
    }
    if (object.mask_) {
        geom::Point global = object.localToGlobal(local);
        if (!object.mask_->hitTestPoint(global.x, global.y, true)) {
            return {};
        }
    }
    auto* interactive = dynamic_cast<InteractiveObject*>(const_cast<DisplayObject*>(&object));
    bool enabled = interactive != nullptr && interactive->mouseEnabled();
    Hit claimed{true, enabled ? interactive : nullptr};

    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        // A hit area replaces the sprite's own drawing and its children entirely; neither is
        // tested.
        if (Ref<Sprite> area = sprite->hitArea()) {
            geom::Point global = object.localToGlobal(local);
            return enabled && area->hitTestPoint(global.x, global.y, true) ? claimed : Hit{};
        }
    }
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        // With mouseChildren off the container answers for everything inside it, and descendants
        // never become targets.
        if (!container->mouseChildren()) {
            if (!enabled) {
                return {};
            }
            return object.hitTestLocal(local, true) ? claimed : Hit{};
        }
        const auto& children = container->children();
        // Later children lie on top, so the search runs backwards and the topmost taker wins.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const DisplayObject& child = **it;
            // A child scaled to nothing has no inverse to map the point with, and no area to hit.
            if (!child.matrix_.isInvertible()) {
                continue;
            }
            Hit hit = find(child, child.matrix_.inverted().apply(inner));
            if (!hit.hit) {
                continue;
            }
            if (hit.target != nullptr) {
                return hit;
            }
            // Content that takes no input of its own belongs to the container, if it takes input.
            if (enabled) {
                return claimed;
            }
        }
    }
    // The object's own content lies behind its children, so it is tested last.
    if (object.hitTestContent(inner.x, inner.y, true)) {
        if (interactive == nullptr) {
            return {true, nullptr};
        }
        // Disabled interactive content counts as a miss, so the pointer reaches whatever lies
        // behind it.
        return enabled ? claimed : Hit{};
    }
    return {};
}

Ref<InteractiveObject> StageInput::targetAt(const geom::Point& stagePoint) const
{
    Hit hit = find(stage_, stagePoint);
    if (hit.target != nullptr) {
        return hit.target->self<InteractiveObject>();
    }
    // Falls back to the stage, so callers can use the result without a null check.
    return stage_.self<InteractiveObject>();
}

void StageInput::send(InteractiveObject& target, std::string_view mouseType, std::string_view touchType, bool bubbles,
    const Ref<InteractiveObject>& related, double delta)
{
    // The touch listener may drop the last other reference to the target before the mouse event is
    // sent.
    Ref<InteractiveObject> keep = target.self<InteractiveObject>();
    geom::Point local = target.globalToLocal(point_);
    // Events are built only if something would hear them. The wheel passes an empty touch type and
    // so sends a mouse event alone.
    if (!touchType.empty() && target.willTrigger(touchType)) {
        TouchEvent touch{std::string(touchType), bubbles, false, touchId_, true, local, point_, keys_, related};
        target.dispatchEvent(touch);
    }
    if (target.willTrigger(mouseType)) {
        MouseEvent mouse{std::string(mouseType), bubbles, false, local, point_, buttonDown_, keys_, delta, related};
        target.dispatchEvent(mouse);
    }
}

// Going from A to its sibling B inside P sends mouseOut and rollOut to A, then rollOver and
// mouseOver to B. P is in both chains and hears no roll event. Roll-outs run from the innermost
// object outwards, roll-overs from the outermost inwards.
void StageInput::moveOver(const Ref<InteractiveObject>& target)
{
    Ref<InteractiveObject> old = over_.lock();
    if (old == target) {
        return;
    }
    // Set before any event is sent, so a nested call compares with the new target. Both chains are
    // also taken beforehand, so listeners that rearrange the tree do not change who is told.
    over_ = target;
    std::vector<Ref<InteractiveObject>> oldChain = old ? chainOf(old) : std::vector<Ref<InteractiveObject>>{};
    std::vector<Ref<InteractiveObject>> newChain = target ? chainOf(target) : std::vector<Ref<InteractiveObject>>{};
    if (old) {
        send(*old, MouseEvent::MOUSE_OUT, TouchEvent::TOUCH_OUT, true, target);
    }
    for (const auto& left : oldChain) {
        if (!inChain(newChain, left)) {
            send(*left, MouseEvent::ROLL_OUT, TouchEvent::TOUCH_ROLL_OUT, false, target);
        }
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!inChain(oldChain, *it)) {
            send(**it, MouseEvent::ROLL_OVER, TouchEvent::TOUCH_ROLL_OVER, false, old);
        }
    }
    if (target) {
        send(*target, MouseEvent::MOUSE_OVER, TouchEvent::TOUCH_OVER, true, old);
    }
}

// Focus goes to the nearest object on the way up that accepts it. Failing that, a press inside the
// focused object leaves the focus alone, and a press elsewhere clears it.
void StageInput::pressFocus(const Ref<InteractiveObject>& target)
{
    for (DisplayObject* o = target.get(); o != nullptr; o = o->parent()) {
        auto* io = dynamic_cast<InteractiveObject*>(o);
        if (io != nullptr && io->acceptsFocus()) {
            stage_.setFocus(io->self<InteractiveObject>());
            return;
        }
    }
    Ref<InteractiveObject> focus = stage_.focus();
    if (focus && target->isInside(*focus)) {
        return;
    }
    stage_.setFocus(nullptr);
}

void StageInput::pointer(const PointerInput& input)
{
    // Leaving carries no usable position, so point_ keeps its last value and a drag stays active.
    if (input.kind == PointerInput::Kind::Leave) {
        inside_ = false;
        moveOver(nullptr);
        stage_.dispatch(core::Event::MOUSE_LEAVE);
        return;
    }
    inside_ = true;
    point_ = stage_.windowToStage(input.x, input.y);
    stage_.pointer_ = point_;
    touchId_ = input.touchId < 0 ? 0 : input.touchId;
    // The sprite moves before the target is looked up, so the hit test sees it at its new place.
    if (Ref<Sprite> dragged = dragged_.lock()) {
        dragged->followPointer(point_);
    }
    Ref<InteractiveObject> target = targetAt(point_);
    moveOver(target);

    switch (input.kind) {
    case PointerInput::Kind::Move:
        send(*target, MouseEvent::MOUSE_MOVE, TouchEvent::TOUCH_MOVE, true);
        break;
    case PointerInput::Kind::Down:
        if (input.button != kPrimaryButton) {
            break;
        }
        buttonDown_ = true;
        // Focus changes before mouseDown goes out, so a mouseDown listener sees the new focus and
        // can still override it.
        pressFocus(target);
        pressed_ = target;
        send(*target, MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN, true);
        break;
    case PointerInput::Kind::Up: {
        if (input.button != kPrimaryButton) {
            break;
        }
        buttonDown_ = false;
        send(*target, MouseEvent::MOUSE_UP, TouchEvent::TOUCH_END, true);
        // A click needs press and release on the same target. The press is forgotten either way,
        // so it cannot pair with a later release.
        Ref<InteractiveObject> pressed = pressed_.lock();
        pressed_.reset();
        if (pressed != target) {
            break;
        }
        std::int64_t now = core::Clock::now();
        bool twice =
            target->doubleClickEnabled() && lastClick_.lock() == target && now - lastClickMs_ <= kDoubleClickMs;
        if (twice) {
            // The double click takes the place of the second click, and forgetting the first one
            // makes a third quick click start over: click, doubleClick, click.
            lastClick_.reset();
            send(*target, MouseEvent::DOUBLE_CLICK, TouchEvent::TOUCH_TAP, true);
        } else {
            lastClick_ = target;
            lastClickMs_ = now;
            send(*target, MouseEvent::CLICK, TouchEvent::TOUCH_TAP, true);
        }
        break;
    }
    case PointerInput::Kind::Wheel:
        send(*target, MouseEvent::MOUSE_WHEEL, {}, true, nullptr, input.wheel);
        break;
    case PointerInput::Kind::Leave:
        break;
    }
}

void StageInput::refreshOver()
{
    // After a leave, point_ is stale and must not bring back an object as hovered.
    if (inside_) {
        moveOver(targetAt(point_));
    }
}

void StageInput::key(const KeyInput& input)
{
    // Kept for the mouse and touch events that follow, which report these modifiers.
    keys_ = {input.ctrl, input.shift, input.alt};
    Ref<InteractiveObject> target = stage_.focus();
    // Without a focused object on this stage, the stage itself receives the key.
    if (!target || target->stage() != &stage_) {
        target = stage_.self<InteractiveObject>();
    }
    KeyboardEvent event{std::string(input.down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP), true, false,
        input.charCode, input.keyCode, input.location, input.ctrl, input.alt, input.shift};
    target->dispatchEvent(event);
}

void StageInput::startDrag(Sprite& sprite, bool lockCenter, const std::optional<geom::Rectangle>& bounds)
{
    // One sprite is dragged at a time; a new drag replaces the old one.
    dragged_ = sprite.self<Sprite>();
    geom::Point p = sprite.parent() != nullptr ? sprite.parent()->globalToLocal(point_) : point_;
    sprite.dragOffset_ = lockCenter ? geom::Point{} : geom::Point{sprite.x() - p.x, sprite.y() - p.y};
    sprite.dragBounds_ = bounds;
    if (bounds) {
        geom::Rectangle r = *bounds;
        // Turns negative sizes round, since std::clamp needs its low limit not above the high one:
        // x 100 with width -40 becomes x 60 with width 40.
        if (r.width < 0) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0) {
            r.y += r.height;
            r.height = -r.height;
        }
        sprite.dragBounds_ = r;
    }
    // Only a centred drag moves the sprite at once; otherwise it stays put until the next pointer
    // input.
    if (lockCenter) {
        sprite.followPointer(point_);
    }
}

void StageInput::stopDrag(const Sprite& sprite)
{
    // Stopping a sprite that is not the dragged one leaves the current drag running.
    if (dragged_.lock().get() == &sprite) {
        dragged_.reset();
    }
}

bool StageInput::isDragging(const Sprite& sprite) const { return dragged_.lock().get() == &sprite; }

} // namespace runtime::display
