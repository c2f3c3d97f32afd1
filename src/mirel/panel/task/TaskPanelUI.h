#pragma once
// The work list's skin: the ledger of contract slips with its slider, the quick fill and close.

#include "mirel/panel/company/CharaUI.h"
#include "runtime/clip/MovieClip.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoSliderBar.h"

namespace mirel::panel::task {

using runtime::core::Ref;

class TaskPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.TaskPanelUI";
    static constexpr const char* kRowClass = "net.tesmo.mirel.panel.task.TaskItem";

    // Always on kSymbol, whatever skin is given.
    explicit TaskPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tkit::ui::controls::QoDataList> list_task;
    Ref<tkit::ui::controls::QoSliderBar> slider_task;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    Ref<tgu::ui::controller::QoLightButton> btn_fill;
    // The heroine with her title badge.
    Ref<company::CharaUI> ui_chara;
    // The board's name: authored, without behaviour.
    Ref<runtime::clip::MovieClip> mc_title;

    // The list, its slider, both buttons and the heroine are needed. The list's rows are work list rows, and the
    // slider scrolls them row by row.
    void onSkinComplete() override;
    // Disposes the list and so every row, whose ticking stops, and the heroine, whose portrait may still
    // be loading; then the base dispose.
    void dispose() override;

    BOOST_DESCRIBE_CLASS(
        TaskPanelUI, (UIComponent), (list_task, slider_task, btn_close, btn_fill, ui_chara, mc_title), (), ())
};

} // namespace mirel::panel::task
