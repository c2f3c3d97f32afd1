#pragma once
// The store of pictures; each stored picture is also held by the bitmap cache under its id, so that it
// can be shown by id like a library symbol.

#include "common/manager/BaseResourceManager.h"
#include "runtime/display/Bitmap.h"

namespace common::manager {

class PicManager : public BaseResourceManager {
public:
    // Stores the record; a loaded picture's bitmap data enters the bitmap cache under the id, replacing
    // any entry of that name without freeing it. Content that is no picture throws std::logic_error
    // after the record is stored.
    void push(const runtime::core::Ref<ResourceVo>& resource) override;
    // Takes the loaded picture's entry out of the bitmap cache and frees its pixels, then disposes the
    // record and takes it out.
    runtime::core::Ref<ResourceVo> remove(std::string_view id) override;
    // A new bitmap over the cached data of a stored picture; null, without a line, when none is stored.
    runtime::core::Ref<runtime::display::Bitmap> getPIC(std::string_view id) const;

protected:
    std::string_view className() const override { return "PicManager"; }
};

} // namespace common::manager
