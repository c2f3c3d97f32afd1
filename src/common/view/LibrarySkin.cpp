#include "common/view/LibrarySkin.h"

#include "common/view/FF.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "tkit/ui/SkinError.h"

namespace common::view {

runtime::core::Ref<runtime::display::DisplayObject> LibrarySkin::create(
    const std::string& symbol, std::string_view owner)
{
    runtime::core::Ref<runtime::display::DisplayObject> skin;
    // The authored skins are sprite symbols, which the factory's clip lookup does not serve.
    const auto& library = runtime::clip::Library::shared();
    if (!FF::hackMCApplication.contains(symbol) && library->has(symbol)) {
        skin = library->create(symbol);
    } else {
        skin = FF::getMC(symbol);
    }
    if (!skin) {
        throw tkit::ui::SkinError(std::string(owner) + ": no skin " + symbol);
    }
    return skin;
}

} // namespace common::view
