#pragma once
// The store of loaded display files, handed back as their root sprites.

#include "common/manager/BaseResourceManager.h"
#include "runtime/display/Sprite.h"

namespace common::manager {

class SwfManager : public BaseResourceManager {
public:
    // The display file's root; null when it is missing or no sprite.
    runtime::core::Ref<runtime::display::Sprite> getSWF(std::string_view id) const
    {
        return getData(id).as<runtime::display::Sprite>();
    }

protected:
    std::string_view className() const override { return "SwfManager"; }
};

} // namespace common::manager
