#pragma once
// Where the dialogs and messages take their skins: a new instance of the library symbol, a clip or a
// plain sprite symbol alike, through the symbol factory's overrides first.

#include "runtime/display/DisplayObject.h"

#include <string>

namespace common::view::alert {

class AlertSkin {
public:
    // A SkinError naming the symbol when there is none of that name.
    static runtime::core::Ref<runtime::display::DisplayObject> create(const std::string& symbol, const char* owner);
};

} // namespace common::view::alert
