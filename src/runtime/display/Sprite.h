#pragma once
// A container with vector drawing of its own that can act as a button (hand cursor, a separate hit area)
// and be dragged by the pointer.

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

#include <optional>

namespace runtime::display {

class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    // Whether the pointer turns into a hand over the sprite in button mode.
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }
    // Another sprite whose shape takes the pointer for this one; it is not drawn for it.
    Ref<Sprite> hitArea() const { return hitArea_.lock(); }
    void setHitArea(const Ref<Sprite>& area) { hitArea_ = area; }

    // The sprite follows the pointer until stopDrag: with lockCenter its origin sits on the pointer, else
    // it keeps the point where it was grabbed; its position stays within bounds (parent coordinates).
    void startDrag(bool lockCenter = false, const std::optional<geom::Rectangle>& bounds = std::nullopt);
    void stopDrag();
    bool isDragging() const;

protected:
    geom::Rectangle contentBounds(bool withStrokes) const override;
    void paintContent(render::Painter& painter) const override;
    bool hitTestContent(double localX, double localY, bool shapeFlag) const override;

private:
    friend class StageInput;
    void followPointer(const geom::Point& stagePoint);

    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    WeakRef<Sprite> hitArea_;
    geom::Point dragOffset_;
    std::optional<geom::Rectangle> dragBounds_;
};

} // namespace runtime::display
