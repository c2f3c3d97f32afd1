#pragma once
// The base sprite of every view: it records the listeners added to it so that they can all be dropped
// at once, releases itself and its disposable children in dispose, and moves and drags itself.

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Rectangle.h"
#include "tkit/interfaces/IDispose.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace tkit::display {

using runtime::core::Listener;
using runtime::core::Ref;
using runtime::display::DisplayObject;

class QoSprite : public runtime::display::Sprite, public interfaces::IDispose {
public:
    // One per pair of type and function, whatever phase, priority or weak flag it was added with.
    struct ListenerRecord {
        std::string type;
        Listener listener;
    };

    // Records the pair unless it is recorded, then adds the listener as the runtime does.
    void addEventListener(std::string_view type, const Listener& listener, bool useCapture = false, int priority = 0,
        bool useWeakReference = true) override;
    // Drops the record whatever phase is given, then removes the listener for that phase.
    void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false) override;
    // Removes every recorded listener in both phases.
    virtual void removeAllEventListener();
    // How many listeners are recorded.
    std::size_t listenerRecordCount() const;

    virtual void move(double dx, double dy);
    virtual void moveTo(double px, double py);
    // Stage coordinates, converted into the parent's while on the stage with a parent.
    virtual void moveToGlobal(double px, double py);
    // One step of at most dis toward the target's position plus the offsets (both sharing a parent).
    virtual void moveToTarget(const DisplayObject& target, double dis = 1, double floatX = 0, double floatY = 0);
    virtual bool inStage() const;

    // Follows the pointer while on the stage. Bounds with a negative size are normalised in the caller's
    // rectangle; an offset of exactly (0, 0) comes only from lockCenter, else both locks 0 keep the grab point.
    virtual void startMoveDrag(
        bool lockCenter = false, runtime::geom::Rectangle* bounds = nullptr, int lockDragX = 0, int lockDragY = 0);
    virtual void stopMoveDrag();
    bool isMoveDragging() const { return !dragStage_.expired(); }

    // Drops the listeners, ends a drag, detaches, then disposes the direct children that are disposable.
    void dispose() override;

private:
    void onDragMove(runtime::core::Event& event);

    std::unordered_map<std::string, std::unordered_map<Listener, ListenerRecord>> _listenerDic;
    std::optional<runtime::geom::Rectangle> dragBounds_;
    double dragOffsetX_ = 0;
    double dragOffsetY_ = 0;
    // The stage the drag listens to, also after the sprite has left it.
    runtime::core::WeakRef<runtime::display::Stage> dragStage_;
};

} // namespace tkit::display
