/*
 * Builds the skip button's skin from the library and captions the button once it is known to be
 * there.
 */
#include "mirel/panel/task/TaskStartPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::task {

TaskStartPanelUI::TaskStartPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the task run"))
{
}

void TaskStartPanelUI::onSkinComplete()
{
    requireChild(btn_skip != nullptr, "btn_skip");
    btn_skip->setText(kSkip);
}

} // namespace mirel::panel::task
