#pragma once
// Rectangles of a clip's named marker children.

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/geom/Rectangle.h"

#include <map>
#include <string>

namespace tkit::utils {

class Rectanger {
public:
    // Every child whose name begins with preName, by name, with its rectangle in the clip's coordinates
    // (strokes not counted); with remove those children are then taken out.
    static std::map<std::string, runtime::geom::Rectangle> pickUpRect(
        runtime::display::DisplayObjectContainer& targett, const std::string& preName = "rect_", bool remove = false);
};

} // namespace tkit::utils
