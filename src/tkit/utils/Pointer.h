#pragma once
// Points: one step from a point toward another, and the positions of a container's named marker children.

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/geom/Point.h"

#include <map>
#include <string>

namespace tkit::utils {

class Pointer {
public:
    // targetPoint when it lies within length of point, else the point length away on the line toward it.
    static runtime::geom::Point Point2Point(
        const runtime::geom::Point& point, const runtime::geom::Point& targetPoint, double length);
    // Every child whose name begins with preName, by name, at its position; with remove those children
    // are then taken out.
    static std::map<std::string, runtime::geom::Point> pickUpPoint(
        runtime::display::DisplayObjectContainer& targett, const std::string& preName = "point_", bool remove = true);
};

} // namespace tkit::utils
