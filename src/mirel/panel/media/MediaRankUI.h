#pragma once
// The ranking box of the media screen: a list of ranking rows and the slider beside it, which scrolls the
// list row by row.

#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoSliderBar.h"

namespace mirel::panel::media {

using runtime::core::Ref;

class MediaRankUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kRowClass = "net.tesmo.mirel.panel.media.MediaRankItem";

    explicit MediaRankUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoDataList> list_rank;
    Ref<tkit::ui::controls::QoSliderBar> slider_rank;

    // Both children needed; the rows are ranking rows and the slider follows the list.
    void onSkinComplete() override;
    // No rows, the slider back at the top.
    void clear();
    // The rows of a page of the ranking, shown from the first.
    void showRows(const runtime::core::Value& rows);

    BOOST_DESCRIBE_CLASS(MediaRankUI, (UIComponent), (list_rank, slider_rank), (), ())
};

} // namespace mirel::panel::media
