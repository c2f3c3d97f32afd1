/*
 * Binds property names to getters and setters of display objects. build() checks the target's type
 * once, then lets takeNumbers() look each name up in the table and make a NumberTrack for it. The
 * accessors rely on that one check and cast without testing again.
 */
#include "runtime/tween/DisplayPlugin.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/tween/NumberTrack.h"

#include <array>
#include <string_view>

namespace runtime::tween {

namespace {

using display::DisplayObject;

// The static cast is valid only for a target that passed the dynamic_cast in build(); a new caller
// must make the same check.
const DisplayObject& shown(const core::Object& o) { return static_cast<const DisplayObject&>(o); }
DisplayObject& shown(core::Object& o) { return static_cast<DisplayObject&>(o); }

// Lambdas that capture nothing convert to the plain function pointers of Accessor, so an entry
// holds no state and gets its target on each call.
const std::array<NamedAccessor, 8> kProperties{{
    {"x", {[](const core::Object& o) { return shown(o).x(); }, [](core::Object& o, double v) { shown(o).setX(v); }}},
    {"y", {[](const core::Object& o) { return shown(o).y(); }, [](core::Object& o, double v) { shown(o).setY(v); }}},
    {"scaleX",
        {[](const core::Object& o) { return shown(o).scaleX(); },
            [](core::Object& o, double v) { shown(o).setScaleX(v); }}},
    {"scaleY",
        {[](const core::Object& o) { return shown(o).scaleY(); },
            [](core::Object& o, double v) { shown(o).setScaleY(v); }}},
    {"rotation",
        {[](const core::Object& o) { return shown(o).rotation(); },
            [](core::Object& o, double v) { shown(o).setRotation(v); }}},
    {"alpha",
        {[](const core::Object& o) { return shown(o).alpha(); },
            [](core::Object& o, double v) { shown(o).setAlpha(v); }}},
    {"width",
        {[](const core::Object& o) { return shown(o).width(); },
            [](core::Object& o, double v) { shown(o).setWidth(v); }}},
    {"height",
        {[](const core::Object& o) { return shown(o).height(); },
            [](core::Object& o, double v) { shown(o).setHeight(v); }}},
}};

} // namespace

void DisplayPlugin::build(core::Object& target, Props& props, Tracks& tracks) const
{
    // Leaves props untouched, so other plugins can still claim the names.
    if (dynamic_cast<DisplayObject*>(&target) == nullptr) {
        return;
    }
    // With {"x", 100} and {"tint", 0xFF0000}, x becomes a track and tint stays in props for a
    // later plugin.
    takeNumbers(target, props, tracks, [](std::string_view name) { return findAccessor(kProperties, name); });
}

} // namespace runtime::tween
