#include "tkit/utils/Rectanger.h"

#include <vector>

namespace tkit::utils {

std::map<std::string, runtime::geom::Rectangle> Rectanger::pickUpRect(
    runtime::display::DisplayObjectContainer& targett, const std::string& preName, bool remove)
{
    std::map<std::string, runtime::geom::Rectangle> rects;
    std::vector<runtime::core::Ref<runtime::display::DisplayObject>> markers;
    for (const auto& child : targett.children()) {
        if (child->name().starts_with(preName)) {
            rects[child->name()] = child->getRect(&targett);
            markers.push_back(child);
        }
    }
    if (remove) {
        for (const auto& marker : markers) {
            targett.removeChild(*marker);
        }
    }
    return rects;
}

} // namespace tkit::utils
