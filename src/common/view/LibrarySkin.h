#pragma once
// Where skinned views take their skins: a new instance of the library symbol, a clip or a plain sprite
// symbol alike, through the symbol factory's overrides first.

#include "runtime/display/DisplayObject.h"

#include <string>
#include <string_view>

namespace common::view {

class LibrarySkin {
public:
    // A SkinError naming the owner and the symbol when there is none of that name.
    static runtime::core::Ref<runtime::display::DisplayObject> create(
        const std::string& symbol, std::string_view owner);
};

} // namespace common::view
