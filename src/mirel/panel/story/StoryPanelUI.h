#pragma once
// The order book's skin: the two tabs (main and side tasks), the list of task rows with its slider, the
// heroine's portrait and close.

#include "mirel/panel/company/CharaUI.h"
#include "runtime/clip/MovieClip.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tgu/ui/controller/QoLightSwitch.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoSliderBar.h"

namespace mirel::panel::story {

using runtime::core::Ref;

class StoryPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.StoryPanelUI";
    static constexpr const char* kRowClass = "net.tesmo.mirel.panel.story.StoryTaskItem";

    // Always on kSymbol, whatever skin is given.
    explicit StoryPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoDataList> list_task;
    Ref<tkit::ui::controls::QoSliderBar> slider_task;
    Ref<tgu::ui::controller::QoLightSwitch> switch_task;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    // The heroine beside the book, with her title's badge.
    Ref<company::CharaUI> ui_chara;
    // The book's heading; it only shows.
    Ref<runtime::clip::MovieClip> mc_title;

    // All but the heading are needed; the list takes its rows.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(
        StoryPanelUI, (UIComponent), (list_task, slider_task, switch_task, btn_close, ui_chara, mc_title), (), ())
};

} // namespace mirel::panel::story
