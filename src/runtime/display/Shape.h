#pragma once
// A display object that shows vector drawing and takes no input of its own.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime::display {

class Shape : public DisplayObject {
public:
    Shape();
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    geom::Rectangle contentBounds(bool withStrokes) const override;
    void paintContent(render::Painter& painter) const override;
    bool hitTestContent(double localX, double localY, bool shapeFlag) const override;

private:
    Graphics graphics_;
};

} // namespace runtime::display
