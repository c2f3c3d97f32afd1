/*
 * Builds the work list's skin, refuses one that lacks a needed child, ties the slider to the list,
 * and on dispose takes down the children that need it before the base class.
 */
#include "mirel/panel/task/TaskPanelUI.h"

#include "common/view/LibrarySkin.h"
#include "tkit/utils/debug/CT.h"

namespace mirel::panel::task {

TaskPanelUI::TaskPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the work list"))
{
}

void TaskPanelUI::onSkinComplete()
{
    requireChild(list_task != nullptr, "list_task");
    requireChild(slider_task != nullptr, "slider_task");
    requireChild(btn_close != nullptr, "btn_close");
    requireChild(btn_fill != nullptr, "btn_fill");
    requireChild(ui_chara != nullptr, "ui_chara");
    list_task->setItemClass(kRowClass);
    slider_task->bindDataList(list_task);
}

void TaskPanelUI::dispose()
{
    tkit::utils::debug::CT::trace("我也跟着disposeA");
    // Either child may still be null here, since the skin is checked only in onSkinComplete.
    if (list_task) {
        list_task->dispose();
    }
    if (ui_chara) {
        ui_chara->dispose();
    }
    UIComponent::dispose();
}

} // namespace mirel::panel::task
