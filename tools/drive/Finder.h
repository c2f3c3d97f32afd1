#pragma once
// Finds display objects by a path of instance or class names ("StartPanel/btn_start": each name somewhere
// inside the one before), and the stage point where a click would reach one: on the object, on something
// inside it, or on the control that wraps it.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Finder {
public:
    explicit Finder(runtime::display::Stage& stage);

    // Every visible object that the path names, topmost first.
    std::vector<runtime::core::Ref<runtime::display::DisplayObject>> find(std::string_view path) const;
    // The point where a click reaches the topmost match that can be clicked; none when no match can be.
    std::optional<runtime::geom::Point> clickPoint(std::string_view path) const;
    // Where a click on this object lands, if anywhere.
    std::optional<runtime::geom::Point> clickPoint(const runtime::display::DisplayObject& object) const;

    // The class name without its package, as paths and the tree name it; for an instance of an authored
    // symbol, the symbol's.
    static std::string className(const runtime::display::DisplayObject& object);
    // Whether the object and every container above it are visible and it is on the stage.
    static bool shown(const runtime::display::DisplayObject& object);

private:
    runtime::display::Stage& stage_;
};

} // namespace drive
