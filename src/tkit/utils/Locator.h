#pragma once
// Placement of one object beside or in the middle of another, re-stacking children by a field, distances,
// and drag bounds inside the visible screen. The objects placed share one parent and have their origin
// at their top-left corner.

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

#include <string>

namespace tkit::utils {

using runtime::display::DisplayObject;

class Locator {
public:
    // The local origin for conversions to stage coordinates; never written.
    static inline const runtime::geom::Point point{0, 0};

    // Beside the target; with center, centred along the side.
    static void setLeft(DisplayObject& obj, const DisplayObject& target, bool center = false);
    static void setRight(DisplayObject& obj, const DisplayObject& target, bool center = false);
    static void setUp(DisplayObject& obj, const DisplayObject& target, bool center = false);
    static void setDown(DisplayObject& obj, const DisplayObject& target, bool center = false);
    static void setCenter(DisplayObject& obj, const DisplayObject& target);

    // Re-stacks the children by the numeric field ("x", "y", "width", "height", "scaleX", "scaleY",
    // "alpha" or "rotation"), the first in order at the bottom; equal values keep their order.
    static void layerSort(
        runtime::display::DisplayObjectContainer& obj, const std::string& paramName = "y", bool desc = false);

    static double getDistance(const DisplayObject& obj1, const DisplayObject& obj2);
    static double getDistancePow(const DisplayObject& obj1, const DisplayObject& obj2);
    static double getLength(double x1, double y1, double x2, double y2);
    static double getPow(double x1, double y1, double x2, double y2);

    // Drag bounds for an object of that size at that position: an axis larger than the stage may move
    // between stage size - size and 0, another stays where it is.
    static runtime::geom::Rectangle getInStageRectangle(double w, double h, double x, double y);
    // The same for the display by its bounds, widened by the safe-area offsets; may have a negative size.
    static runtime::geom::Rectangle getInStageRectangleByDisplay(const DisplayObject& display);
};

} // namespace tkit::utils
