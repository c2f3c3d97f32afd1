#include "mirel/panel/company/CompanyPanel.h"

#include "common/center/PopCenter.h"
#include "mirel/Game.h"
#include "mirel/data/Table.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/media/MediaPanel.h"
#include "mirel/panel/story/StoryPanel.h"
#include "mirel/panel/task/TaskPanel.h"
#include "mirel/view/GuideMovie.h"
#include "runtime/core/Convert.h"
#include "runtime/text/TextField.h"
#include "tkit/utils/Filter.h"

namespace mirel::panel::company {

using runtime::core::make;
using runtime::core::Value;
using tkit::utils::Filter;

void CompanyPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<CompanyPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
}

void CompanyPanel::init()
{
    ui->btn_close->onClick({this, &CompanyPanel::closeHandler});
    ui->btn_story->onClick({this, &CompanyPanel::storyHandler});
    ui->btn_task->onClick({this, &CompanyPanel::taskHandler});
    ui->btn_media->onClick({this, &CompanyPanel::mediaHandler});
    main::MainPanel::carryStatusBar(*this);
    guideCheck();
    giftCheck();
    workDoor();
}

void CompanyPanel::guideCheck()
{
    element::MasterVo& player = *Game::currentMaster();
    if (player.guide == kGuideStep) {
        addChild(make<view::GuideMovie>(Value(kGuideStep)));
        player.guide = kGuideAfterStep;
    }
}

void CompanyPanel::giftCheck()
{
    element::MasterVo& player = *Game::currentMaster();
    if (!player.spFlag.isObject()) {
        player.spFlag = Value::object();
    }
    if (player.titleLevel < 1 || player.spFlag[kGiftFlag].toBoolean()) {
        return;
    }
    const std::int32_t gift = data::Table::settings2().quick_fill.get();
    player.setMoney2(runtime::core::convert::clampToInt32(static_cast<double>(player.money2()) + gift));
    const auto guide = addChild(make<view::GuideMovie>(Value(kGiftFlag)));
    if (guide->mv) {
        // The clip tells the amount, which the sheet sets.
        if (auto amount = std::dynamic_pointer_cast<runtime::text::TextField>(guide->mv->getChildByName(kGiftText))) {
            amount->setText("+" + std::to_string(gift) + " " + kPremiumCoin);
        }
    }
    Game::sendRoleChangeEvent();
    // Kept in memory only: the record's next save stores it with the coins.
    player.spFlag[kGiftFlag] = Value(true);
}

void CompanyPanel::workDoor()
{
    auto& door = *ui->btn_task;
    if (Game::currentMaster()->canWork()) {
        Filter::clean(door);
        door.setEnabled(true);
    } else {
        Filter::discoloration(door);
        door.setEnabled(false);
    }
}

void CompanyPanel::storyHandler()
{
    showOut();
    common::center::PopCenter::POP(story::StoryPanel::getIns());
}

void CompanyPanel::taskHandler()
{
    showOut();
    common::center::PopCenter::POP(task::TaskPanel::getIns());
}

void CompanyPanel::mediaHandler()
{
    showOut();
    common::center::PopCenter::POP(media::MediaPanel::getIns());
}

void CompanyPanel::closeHandler()
{
    showOutAndRemove();
    common::center::PopCenter::POP(main::MainPanel::getIns());
}

void CompanyPanel::dispose()
{
    main::MainPanel::returnStatusBar(*this);
    TGUPopPanel::dispose();
}

} // namespace mirel::panel::company
