#include "mirel/panel/media/MediaPanelUI.h"

#include "common/view/LibrarySkin.h"

#include <iterator>
#include <string>

namespace mirel::panel::media {

MediaPanelUI::MediaPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the media screen"))
{
}

void MediaPanelUI::onSkinComplete()
{
    requireChild(switch_media != nullptr, "switch_media");
    requireChild(container_img != nullptr, "container_img");
    requireChild(ui_rank != nullptr, "ui_rank");
    requireChild(ui_chara != nullptr, "ui_chara");
    requireChild(btn_close != nullptr, "btn_close");
    const char* const captions[] = {kWeekLabel, kRankLabel};
    const auto& tabs = switch_media->buttons;
    for (std::size_t tab = 0; tab < std::size(captions); ++tab) {
        requireChild(tab < tabs.size(), "switch_media/btn_" + std::to_string(tab + 1));
        tabs[tab]->setText(captions[tab]);
    }
}

} // namespace mirel::panel::media
