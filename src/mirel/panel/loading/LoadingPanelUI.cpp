#include "mirel/panel/loading/LoadingPanelUI.h"

#include "common/view/FF.h"
#include "runtime/clip/MovieClip.h"
#include "tkit/ui/SkinError.h"

namespace mirel::panel::loading {

namespace {

Ref<runtime::display::DisplayObject> ownSkin()
{
    auto skin = common::view::FF::getMC(LoadingPanelUI::kSymbol);
    if (!skin) {
        throw tkit::ui::SkinError(
            std::string("the loading screen's skin is not in the library: ") + LoadingPanelUI::kSymbol);
    }
    return skin;
}

} // namespace

LoadingPanelUI::LoadingPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(ownSkin())
{
}

void LoadingPanelUI::onSkinComplete()
{
    requireChild(bar_loading != nullptr, "bar_loading");
    requireChild(text_loading != nullptr, "text_loading");
}

} // namespace mirel::panel::loading
