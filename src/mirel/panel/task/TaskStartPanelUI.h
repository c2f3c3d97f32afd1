#pragma once
// The overlay of a task run over a story the player has read before: one small skip button.

#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

namespace mirel::panel::task {

using runtime::core::Ref;

class TaskStartPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.TaskStartPanelUI";
    static constexpr const char* kSkip = "跳过";

    // Always on a new instance of kSymbol, whatever skin is given.
    explicit TaskStartPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<tgu::ui::controller::QoLightButton> btn_skip;

    // A skin without the skip button fails naming its symbol and the child; the button gets its caption.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(TaskStartPanelUI, (UIComponent), (btn_skip), (), ())
};

} // namespace mirel::panel::task
