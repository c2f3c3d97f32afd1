/*
 * Computes positions from the coordinates and sizes of display objects and applies them at once,
 * keeping no state between calls. The side setters first put the object against the target's edge
 * and then, if asked, shift it along that edge. Sorting reads one numeric field per child and
 * re-stacks the children by it. Stage bounds are worked out axis by axis; the display variant then
 * shifts them by the object's own bounds and the safe-area offsets.
 */
#include "tkit/utils/Locator.h"

#include "common/driver/StageDriver.h"
#include "common/utils/StageLocator.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tkit::utils {

using common::driver::StageDriver;
using common::utils::StageLocator;

namespace {
// Maps a field name to its getter; an unknown name throws, so a misspelt sort field does not pass
// unnoticed.
double field(const DisplayObject& object, const std::string& name)
{
    if (name == "y") {
        return object.y();
    }
    if (name == "x") {
        return object.x();
    }
    if (name == "width") {
        return object.width();
    }
    if (name == "height") {
        return object.height();
    }
    if (name == "scaleX") {
        return object.scaleX();
    }
    if (name == "scaleY") {
        return object.scaleY();
    }
    if (name == "alpha") {
        return object.alpha();
    }
    if (name == "rotation") {
        return object.rotation();
    }
    throw std::invalid_argument("Locator.layerSort: no numeric field " + name);
}

// One axis of the in-stage bounds: {start, extent}.
std::pair<double, double> inStageAxis(double size, double stageSize, double at)
{
    // An oversized axis may slide until its far edge meets the stage's: size 1200 on a stage of
    // 1000 gives {0, -200}. One that fits gets extent 0, which pins it at its position.
    if (size > stageSize) {
        return {0, stageSize - size};
    }
    return {at, 0};
}
} // namespace

void Locator::setLeft(DisplayObject& obj, const DisplayObject& target, bool center)
{
    obj.setPosition(target.x() - obj.width(), target.y());
    if (center) {
        // obj.y() already equals the target's y here. With target y 100 and height 50, an object
        // 20 high lands at 100 + 25 - 10 = 115.
        obj.setY(obj.y() + target.height() / 2 - obj.height() / 2);
    }
}

void Locator::setRight(DisplayObject& obj, const DisplayObject& target, bool center)
{
    obj.setPosition(target.x() + target.width(), target.y());
    if (center) {
        obj.setY(obj.y() + target.height() / 2 - obj.height() / 2);
    }
}

void Locator::setUp(DisplayObject& obj, const DisplayObject& target, bool center)
{
    obj.setPosition(target.x(), target.y() - obj.height());
    if (center) {
        obj.setX(obj.x() + target.width() / 2 - obj.width() / 2);
    }
}

void Locator::setDown(DisplayObject& obj, const DisplayObject& target, bool center)
{
    obj.setPosition(target.x(), target.y() + target.height());
    if (center) {
        obj.setX(obj.x() + target.width() / 2 - obj.width() / 2);
    }
}

void Locator::setCenter(DisplayObject& obj, const DisplayObject& target)
{
    obj.setPosition(
        target.x() + target.width() / 2 - obj.width() / 2, target.y() + target.height() / 2 - obj.height() / 2);
}

void Locator::layerSort(runtime::display::DisplayObjectContainer& obj, const std::string& paramName, bool desc)
{
    // A separate list is needed because setChildIndex reorders the children. An unknown field
    // throws while the list is built, before any child has moved.
    std::vector<std::pair<double, runtime::core::Ref<DisplayObject>>> order;
    for (const auto& child : obj.children()) {
        order.emplace_back(field(*child, paramName), child);
    }
    std::stable_sort(order.begin(), order.end(),
        [desc](const auto& a, const auto& b) { return desc ? a.first > b.first : a.first < b.first; });
    // Working from the bottom up, moving a child to slot i leaves the slots below it settled.
    for (std::size_t i = 0; i < order.size(); ++i) {
        obj.setChildIndex(*order[i].second, static_cast<int>(i));
    }
}

double Locator::getDistance(const DisplayObject& obj1, const DisplayObject& obj2)
{
    return getLength(obj1.x(), obj1.y(), obj2.x(), obj2.y());
}

double Locator::getDistancePow(const DisplayObject& obj1, const DisplayObject& obj2)
{
    return getPow(obj1.x(), obj1.y(), obj2.x(), obj2.y());
}

double Locator::getLength(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double Locator::getPow(double x1, double y1, double x2, double y2)
{
    // The squared distance skips the root and is enough for comparing which of two distances is
    // longer.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

runtime::geom::Rectangle Locator::getInStageRectangle(double w, double h, double x, double y)
{
    auto [left, width] = inStageAxis(w, StageDriver::stageWidth(), x);
    auto [top, height] = inStageAxis(h, StageDriver::stageHeight(), y);
    return {left, top, width, height};
}

runtime::geom::Rectangle Locator::getInStageRectangleByDisplay(const DisplayObject& display)
{
    const auto bounds = display.getBounds(&display);
    auto rect = getInStageRectangle(display.width(), display.height(), bounds.x, bounds.y);
    const auto& fix = StageLocator::FIX;
    // Turns a position of the visible edge into one of the object's origin: with bounds.x -100 and
    // a start of 0, the origin must sit at 100 for the left edge to touch 0.
    rect.x -= bounds.x;
    rect.y -= bounds.y;
    rect.width += 2 * fix[StageLocator::kRight];
    rect.height += 2 * fix[StageLocator::kBottom];
    rect.x += fix[StageLocator::kLeft];
    rect.y += fix[StageLocator::kTop];
    debug::CT::trace("fix", fix[StageLocator::kTop], fix[StageLocator::kRight], fix[StageLocator::kBottom],
        fix[StageLocator::kLeft]);
    return rect;
}

} // namespace tkit::utils
