#include "tgu/TGUWaitingPanel.h"

#include "common/SysSetting.h"
#include "common/utils/StageLocator.h"
#include "common/view/FF.h"
#include "tkit/ui/SkinError.h"

namespace tgu {

using runtime::core::make;

void TGUWaitingPanel::constructed()
{
    buffMode = true;
    // The base's centring step ran on an empty panel; it runs again once the skin is in.
    TGUPopPanel::constructed();
    try {
        auto skin = common::view::FF::getMC(common::SysSetting::tguWaitingPanel);
        if (!skin) {
            throw tkit::ui::SkinError(kNoSkin + common::SysSetting::tguWaitingPanel);
        }
        ui = make<TGUWaitingPanelUI>(skin);
    } catch (...) {
        // The resize registry would keep the panel that could not be built for good; a retained panel's
        // dispose would only detach it.
        buffMode = false;
        dispose();
        throw;
    }
    // The spinner plays only while the panel is shown.
    ui->mc_mc->stop();
    const auto middle = common::utils::StageLocator::boundsMiddle(*ui);
    ui->setPosition(-middle.x, -middle.y);
    addChild(ui);
    stageResizeAndKeepInCenter();
}

void TGUWaitingPanel::stageResizeAndKeepInCenter() { BasePopPanel::stageResizeAndKeepInCenter(); }

Ref<TGUWaitingPanel> TGUWaitingPanel::setPanel(const std::string& text, const std::string& text2, bool showbar)
{
    if (showbar) {
        ui->bar_bar->setVisible(true);
    }
    ui->text_text->setText(text);
    ui->text_text2->setText(text2);
    return self<TGUWaitingPanel>();
}

void TGUWaitingPanel::init() { ui->mc_mc->play(); }

void TGUWaitingPanel::reset() { ui->mc_mc->stop(); }

} // namespace tgu
