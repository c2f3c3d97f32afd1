#pragma once
// A vector shape that draws one bitmap stretched by a nine-slice rectangle: corners keep their size, the
// edges stretch along their side and the centre both ways.

#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/geom/Rectangle.h"

namespace tkit::display {

using runtime::core::Ref;

class Scale9Grid : public runtime::display::Shape {
public:
    // The bitmap is referenced, not owned; the rectangle's edges are those of the centre cell.
    Scale9Grid(Ref<runtime::display::BitmapData> bitmap, const runtime::geom::Rectangle& rect, bool smooth = false);

    // Redraws at w by h unless that is the drawn size already.
    void setSize(double w, double h);
    // Setting the width or height redraws at that size; it never scales the shape.
    void setWidth(double width) override;
    void setHeight(double height) override;
    // Drops the bitmap and the rectangle and clears the drawing for good.
    void dispose();

protected:
    // A cell whose source or target has no area is left out: a size below the two fixed borders
    // together draws the corners alone, cut where they meet.
    virtual void resizeGraphic(double w, double h);

private:
    Ref<runtime::display::BitmapData> bitmap_;
    std::optional<runtime::geom::Rectangle> rect_;
    bool smooth_;
};

} // namespace tkit::display
