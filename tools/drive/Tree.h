#pragma once
// The visible display tree as a value: each node with its name, class (without package), stage bounds
// [x, y, w, h] and children, and where they apply its text, frame and label.

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"

namespace drive {

runtime::core::Value describeTree(const runtime::display::DisplayObject& root);

} // namespace drive
