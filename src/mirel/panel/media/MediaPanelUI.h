#pragma once
// The media screen's skin: the two tabs, the box of the fashion word's picture, the ranking box, the
// heroine's portrait and close.

#include "mirel/panel/company/CharaUI.h"
#include "mirel/panel/media/MediaRankUI.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/containers/QoImgContainer.h"
#include "tkit/ui/controls/QoSwitch.h"

namespace mirel::panel::media {

class MediaPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.MediaPanelUI";
    // The captions of the two tabs.
    static constexpr const char* kWeekLabel = "今日风尚";
    static constexpr const char* kRankLabel = "魅力排行";

    // Always on kSymbol, whatever skin is given.
    explicit MediaPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    // Two tabs: the fashion word of the day, and the ranking.
    Ref<tkit::ui::controls::QoSwitch> switch_media;
    Ref<tkit::ui::containers::QoImgContainer> container_img;
    Ref<MediaRankUI> ui_rank;
    Ref<company::CharaUI> ui_chara;
    Ref<tgu::ui::controller::QoLightButton> btn_close;

    // Every child is needed, and the two tabs, which get their captions.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(
        MediaPanelUI, (UIComponent), (switch_media, container_img, ui_rank, ui_chara, btn_close), (), ())
};

} // namespace mirel::panel::media
