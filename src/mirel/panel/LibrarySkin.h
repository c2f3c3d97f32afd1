#pragma once
// The skin of a screen or a row of the game: a new instance of its library symbol, which must be there.

#include "runtime/display/DisplayObject.h"

#include <string_view>

namespace mirel::panel {

// A library without the symbol is a SkinError naming what it is for and the symbol.
runtime::core::Ref<runtime::display::DisplayObject> librarySkin(std::string_view symbol, std::string_view what);

} // namespace mirel::panel
