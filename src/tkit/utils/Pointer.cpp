#include "tkit/utils/Pointer.h"

#include <vector>

namespace tkit::utils {

using runtime::geom::Point;

Point Pointer::Point2Point(const Point& point, const Point& targetPoint, double length)
{
    const Point way = targetPoint - point;
    const double distance = way.length();
    if (distance <= length) {
        return targetPoint;
    }
    return point + way * (length / distance);
}

std::map<std::string, Point> Pointer::pickUpPoint(
    runtime::display::DisplayObjectContainer& targett, const std::string& preName, bool remove)
{
    std::map<std::string, Point> points;
    std::vector<runtime::core::Ref<runtime::display::DisplayObject>> markers;
    for (const auto& child : targett.children()) {
        if (child->name().starts_with(preName)) {
            points[child->name()] = {child->x(), child->y()};
            markers.push_back(child);
        }
    }
    if (remove) {
        for (const auto& marker : markers) {
            targett.removeChild(*marker);
        }
    }
    return points;
}

} // namespace tkit::utils
