#include "mirel/panel/grade/GradePanelUI.h"

#include "common/view/LibrarySkin.h"

namespace mirel::panel::grade {

GradePanelUI::GradePanelUI(Ref<runtime::display::DisplayObject> /*skin*/)
    : UIComponent(common::view::LibrarySkin::create(kSymbol, "the grading screen"))
{
}

void GradePanelUI::onSkinComplete()
{
    requireChild(btn_continue != nullptr, "btn_continue");
    requireChild(mc_pose != nullptr, "mc_pose");
    requireChild(mc_abc != nullptr, "mc_abc");
    requireChild(mc_getLevel != nullptr, "mc_getLevel");
    requireChild(text_grade != nullptr, "text_grade");
    requireChild(text_exp != nullptr, "text_exp");
    requireChild(text_money != nullptr, "text_money");
    requireChild(text_ml != nullptr, "text_ml");
    // Before it is on the stage, so that the first grade's frame is not reached until it is shown.
    mc_abc->gotoAndStop(kBadgeWait);
    mc_getLevel->stop();
    btn_continue->setText(kContinue);
}

} // namespace mirel::panel::grade
