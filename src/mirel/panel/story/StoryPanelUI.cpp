/*
 * Builds the order book's skin from its own library symbol and, once the skin is in place, checks
 * the children and tells the list which row class to use.
 */
#include "mirel/panel/story/StoryPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::story {

StoryPanelUI::StoryPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the story task lists"))
{
}

void StoryPanelUI::onSkinComplete()
{
    requireChild(list_task != nullptr, "list_task");
    requireChild(slider_task != nullptr, "slider_task");
    requireChild(switch_task != nullptr, "switch_task");
    requireChild(btn_close != nullptr, "btn_close");
    requireChild(ui_chara != nullptr, "ui_chara");
    // Comes after the checks because it already goes through list_task.
    list_task->setItemClass(kRowClass);
}

} // namespace mirel::panel::story
