/*
 * Fetches the symbol through FF and turns a null result into a SkinError on the spot, so callers
 * use the returned skin without checking it.
 */
#include "mirel/panel/LibrarySkin.h"

#include "common/view/FF.h"
#include "runtime/clip/MovieClip.h"
#include "tkit/ui/SkinError.h"

#include <string>

namespace mirel::panel {

runtime::core::Ref<runtime::display::DisplayObject> librarySkin(std::string_view symbol, std::string_view what)
{
    auto skin = common::view::FF::getMC(symbol);
    if (!skin) {
        throw tkit::ui::SkinError(std::string(what) + " is not in the library: " + std::string(symbol));
    }
    return skin;
}

} // namespace mirel::panel
