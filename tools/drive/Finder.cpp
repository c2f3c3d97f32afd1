/*
 * Searches the display tree below the stage for a path and finds a point where a click would reach
 * a match. The path is split into parts, and a recursive walk collects visible objects whose
 * ancestors match the earlier parts in order, with gaps allowed. The result is turned round to put
 * the topmost first. For a click point, each match is probed on finer and finer grids through the
 * stage's own hit test, so covering objects and input settings count as they do for a real
 * pointer. Nothing is cached, so each call sees the tree as it is then.
 */
#include "Finder.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/clip/SimpleButton.h"
#include "runtime/clip/SymbolSprite.h"
#include "runtime/core/Registry.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

#include <algorithm>

namespace drive {

using runtime::core::Ref;
using runtime::display::DisplayObject;
using runtime::display::DisplayObjectContainer;
using runtime::geom::Point;

namespace {

// Points tried on an object's bounds, coarse to fine, so that a partly covered object is still found.
constexpr int kGridSteps[] = {1, 3, 5, 9, 17};

// Empty parts are dropped, so "/A//B/" equals "A/B". The parts are views into the path and must
// not outlive its text.
std::vector<std::string_view> splitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Either name will do, so one path may mix instance names and class names.
bool matches(const DisplayObject& object, std::string_view part)
{
    return object.name() == part || Finder::className(object) == part;
}

// Collects, in drawing order, the shown objects below `root` that match the parts from `index` on.
void collect(const DisplayObject& root, const std::vector<std::string_view>& parts, std::size_t index,
    std::vector<Ref<DisplayObject>>& found)
{
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&root);
    if (container == nullptr) {
        return;
    }
    // A hidden child is skipped together with everything below it.
    for (const Ref<DisplayObject>& child : container->children()) {
        if (!child->visible()) {
            continue;
        }
        if (matches(*child, parts[index])) {
            if (index + 1 == parts.size()) {
                found.push_back(child);
            } else {
                collect(*child, parts, index + 1, found);
            }
        }
        // Goes on below with the same part even after a match, since a deeper object may match
        // too. This can reach one object twice: for "A/B" in a tree A > A > B, B is found once
        // through each A.
        collect(*child, parts, index, found);
    }
}

// The outermost container above the object that keeps pointer input from its children: the control
// that a click on the object reaches instead.
const DisplayObject* wrapper(const DisplayObject& object)
{
    // The walk does not stop at the first such container. A later hit overwrites an earlier one,
    // so the outermost remains, or null when there is none.
    const DisplayObject* wrapping = nullptr;
    for (const DisplayObjectContainer* above = object.parent(); above != nullptr; above = above->parent()) {
        if (!above->mouseChildren()) {
            wrapping = above;
        }
    }
    return wrapping;
}

} // namespace

Finder::Finder(runtime::display::Stage& stage)
    : stage_(stage)
{
}

std::string Finder::className(const DisplayObject& object)
{
    // An instance of an authored symbol is of the symbol's class, whether or not code backs it.
    std::shared_ptr<const runtime::clip::Symbol> symbol;
    if (const auto* clip = dynamic_cast<const runtime::clip::MovieClip*>(&object)) {
        symbol = clip->symbol();
    } else if (const auto* sprite = dynamic_cast<const runtime::clip::SymbolSprite*>(&object)) {
        symbol = sprite->symbol();
    } else if (const auto* button = dynamic_cast<const runtime::clip::SimpleButton*>(&object)) {
        symbol = button->symbol();
    }
    // Objects without a symbol use their registered name. Only the part after the last dot is
    // kept: "a.b.Panel" gives "Panel".
    std::string name = symbol ? symbol->name : runtime::core::Registry::nameOf(object);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

bool Finder::shown(const DisplayObject& object)
{
    if (object.stage() == nullptr) {
        return false;
    }
    // The walk includes the object itself and the stage, as one hidden ancestor hides everything
    // below it.
    for (const DisplayObject* node = &object; node != nullptr; node = node->parent()) {
        if (!node->visible()) {
            return false;
        }
    }
    return true;
}

std::vector<Ref<DisplayObject>> Finder::find(std::string_view path) const
{
    std::vector<std::string_view> parts = splitPath(path);
    std::vector<Ref<DisplayObject>> found;
    // collect reads parts[index] without a check, so an empty path must not get there.
    if (!parts.empty()) {
        collect(stage_, parts, 0, found);
    }
    // Later in drawing order is nearer the top; an object found on two routes counts once.
    std::reverse(found.begin(), found.end());
    std::vector<Ref<DisplayObject>> unique;
    // The first occurrence is kept, so an object stays at its topmost place. The search is linear
    // for each object.
    for (const auto& object : found) {
        if (std::find(unique.begin(), unique.end(), object) == unique.end()) {
            unique.push_back(object);
        }
    }
    return unique;
}

std::optional<Point> Finder::clickPoint(const DisplayObject& object) const
{
    if (!shown(object)) {
        return std::nullopt;
    }
    // Bounds are cut to the stage area, so an object partly outside is probed only where it can be
    // seen.
    runtime::geom::Rectangle bounds = object.getBounds(&stage_).intersection(
        {0, 0, static_cast<double>(stage_.stageWidth()), static_cast<double>(stage_.stageHeight())});
    if (bounds.isEmpty()) {
        return std::nullopt;
    }
    const DisplayObject* wrapping = wrapper(object);
    for (int steps : kGridSteps) {
        for (int row = 0; row < steps; ++row) {
            for (int column = 0; column < steps; ++column) {
                // Probes the centre of each cell, never the edge. One step gives the middle; three
                // steps on a width of 30 give offsets 5, 15 and 25. An object that cannot be
                // reached costs 1 + 9 + 25 + 81 + 289 = 405 hit tests.
                Point point{
                    bounds.x + bounds.width * (column + 0.5) / steps, bounds.y + bounds.height * (row + 0.5) / steps};
                Ref<runtime::display::InteractiveObject> target = stage_.hitTarget(point);
                // The stage as target means that no object takes the click at this point.
                if (!target || target.get() == &stage_) {
                    continue;
                }
                if (target.get() == &object || target->isInside(object) || target.get() == wrapping) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> Finder::clickPoint(std::string_view path) const
{
    // When the topmost match cannot be clicked, the next one below is tried.
    for (const auto& object : find(path)) {
        if (auto point = clickPoint(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace drive
