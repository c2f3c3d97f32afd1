/*
 * Answers the display tree's questions about bounds, painting and hits from one Graphics object,
 * which is built with a callback that reports its changes through contentChanged().
 */
#include "runtime/display/Shape.h"

#include "runtime/render/Painter.h"

namespace runtime::display {

Shape::Shape()
    : graphics_([this] { contentChanged(); })
{
}

geom::Rectangle Shape::contentBounds(bool withStrokes) const { return graphics_.bounds(withStrokes); }

void Shape::paintContent(render::Painter& painter) const { painter.drawVector(graphics_, *this); }

bool Shape::hitTestContent(double localX, double localY, bool shapeFlag) const
{
    return graphics_.hitTest(localX, localY, shapeFlag);
}

} // namespace runtime::display
