/*
 * Gives a container its own drawing and the sprite's half of dragging. StageInput records the
 * dragged sprite and calls followPointer() for pointer input; the sprite holds the offset and
 * bounds that StageInput::startDrag() fills in.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/render/Painter.h"

namespace runtime::display {

Sprite::Sprite()
    : graphics_([this] { contentChanged(); })
{
}

Sprite::~Sprite() = default;

geom::Rectangle Sprite::contentBounds(bool withStrokes) const { return graphics_.bounds(withStrokes); }

void Sprite::paintContent(render::Painter& painter) const { painter.drawVector(graphics_, *this); }

bool Sprite::hitTestContent(double localX, double localY, bool shapeFlag) const
{
    return graphics_.hitTest(localX, localY, shapeFlag);
}

void Sprite::startDrag(bool lockCenter, const std::optional<geom::Rectangle>& bounds)
{
    Stage* s = stage() != nullptr ? stage() : Stage::current();
    if (s != nullptr) {
        s->input_->startDrag(*this, lockCenter, bounds);
    }
}

void Sprite::stopDrag()
{
    Stage* s = Stage::current();
    if (s != nullptr) {
        s->input_->stopDrag(*this);
    }
}

bool Sprite::isDragging() const
{
    Stage* s = Stage::current();
    return s != nullptr && s->input_->isDragging(*this);
}

// Works in the parent's coordinates, as the position does. With the sprite at (100, 50) grabbed at
// (110, 60), dragOffset_ is (-10, -10), so a pointer at (150, 60) puts it at (140, 50) before the
// bounds apply.
void Sprite::followPointer(const geom::Point& stagePoint)
{
    geom::Point p = parent() != nullptr ? parent()->globalToLocal(stagePoint) : stagePoint;
    double nx = p.x + dragOffset_.x;
    double ny = p.y + dragOffset_.y;
    if (dragBounds_) {
        nx = std::clamp(nx, dragBounds_->x, dragBounds_->right());
        ny = std::clamp(ny, dragBounds_->y, dragBounds_->bottom());
    }
    setPosition(nx, ny);
}

} // namespace runtime::display
