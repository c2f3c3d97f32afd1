/*
 * Builds a nested dictionary from a display object and its visible descendants by plain recursion.
 * The object passed in serves both as the first node and as the coordinate space for the bounds of
 * the whole tree.
 */
#include "Tree.h"

#include "Finder.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace drive {

using runtime::core::Array;
using runtime::core::Dictionary;
using runtime::core::Value;
using runtime::display::DisplayObject;

namespace {

// Bounds are given to a tenth of a stage unit: finer figures only make the tree harder to read.
double tenth(double value) { return std::round(value * 10) / 10; }

// `stage` is handed down unchanged, so bounds at any depth share one coordinate space and can be
// compared directly.
Value describe(const DisplayObject& object, const DisplayObject& stage)
{
    Dictionary node;
    node.set("name", object.name());
    node.set("class", Finder::className(object));
    runtime::geom::Rectangle bounds = object.getBounds(&stage);
    // A bound of 10.26 is written as 10.3.
    node.set("bounds", Array{tenth(bounds.x), tenth(bounds.y), tenth(bounds.width), tenth(bounds.height)});
    if (const auto* field = dynamic_cast<const runtime::text::TextField*>(&object)) {
        node.set("text", field->text());
    }
    if (const auto* clip = dynamic_cast<const runtime::clip::MovieClip*>(&object)) {
        node.set("frame", clip->currentFrame());
        // The key is left out when there is no label, so readers must treat it as optional.
        if (!clip->currentLabel().empty()) {
            node.set("label", clip->currentLabel());
        }
    }
    Array children;
    if (const auto* container = dynamic_cast<const runtime::display::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            // A hidden child is left out with its whole subtree.
            if (child->visible()) {
                children.push_back(describe(*child, stage));
            }
        }
    }
    // Set for leaves too, as an empty array, so readers can walk the tree without testing for the
    // key.
    node.set("children", std::move(children));
    return Value(std::move(node));
}

} // namespace

// The root is described without a visibility test; only children are filtered.
Value describeTree(const DisplayObject& root) { return describe(root, root); }

} // namespace drive
