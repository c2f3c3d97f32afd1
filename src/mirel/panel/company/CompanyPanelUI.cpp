#include "mirel/panel/company/CompanyPanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::company {

CompanyPanelUI::CompanyPanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the agency"))
{
}

void CompanyPanelUI::onSkinComplete()
{
    requireChild(ui_chara != nullptr, "ui_chara");
    requireChild(btn_close != nullptr, "btn_close");
    requireChild(btn_story != nullptr, "btn_story");
    requireChild(btn_task != nullptr, "btn_task");
    requireChild(btn_media != nullptr, "btn_media");
    requireChild(btn_magic != nullptr, "btn_magic");
    requireChild(btn_yard != nullptr, "btn_yard");
    requireChild(btn_worker != nullptr, "btn_worker");
    btn_story->setTip(kStoryTip);
    btn_task->setTip(kTaskTip);
    btn_media->setTip(kMediaTip);
}

} // namespace mirel::panel::company
