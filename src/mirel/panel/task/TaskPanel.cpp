#include "mirel/panel/task/TaskPanel.h"

#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/net/NetCenter.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/task/TaskItem.h"
#include "mirel/panel/task/TaskStartPanel.h"
#include "mirel/panel/task/WorkList.h"
#include "mirel/view/GuideMovie.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>

namespace mirel::panel::task {

using common::view::alert::Alert;
using runtime::core::make;
using runtime::core::Value;

namespace {

Ref<element::TaskVo> contractOf(runtime::core::Event& event)
{
    return static_cast<tkit::event::QoEvent&>(event).data.as<element::TaskVo>();
}

} // namespace

TaskPanel::TaskPanel() { buffMode = false; }

void TaskPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<TaskPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    ui->btn_close->onClick({this, &TaskPanel::closeHandler});
    ui->btn_fill->onClick({this, &TaskPanel::fillHandler});
    // The ticket's seal carries the price.
    ui->btn_fill->setText(std::to_string(WorkList::fillPrice()));
    ui->list_task->addEventListener(TaskItem::START_TASK, {this, &TaskPanel::startTaskHandler});
    ui->list_task->addEventListener(TaskItem::DROP, {this, &TaskPanel::dropTaskHandler});
}

void TaskPanel::init()
{
    main::MainPanel::carryStatusBar(*this);
    guideCheck();
    update();
}

void TaskPanel::guideCheck()
{
    element::MasterVo& player = *Game::currentMaster();
    if (!player.spFlag.isObject()) {
        player.spFlag = Value::object();
    }
    if (player.spFlag[kGiftFlag].toBoolean() && !player.spFlag[kGuideFlag].toBoolean()) {
        addChild(make<view::GuideMovie>(Value(kGuideFlag)));
        player.spFlag[kGuideFlag] = Value(true);
    }
}

void TaskPanel::update()
{
    element::MasterVo& player = *Game::currentMaster();
    if (player.worker) {
        player.worker->autoCheck(player);
    }
    tkit::utils::debug::CT::trace("设置工人!!");
    ui->list_task->setDatas(WorkList::rows(player));
}

std::string TaskPanel::fillText()
{
    return "确定要消费 " + Game::color_money2(std::to_string(WorkList::fillPrice())) + " M币来快速寻找业务？";
}

void TaskPanel::fillHandler()
{
    element::MasterVo& player = *Game::currentMaster();
    // A full list has no room for a find: the player is not asked to pay for nothing.
    if (WorkList::isFull(player)) {
        Alert::showMsg(kListFull);
        return;
    }
    if (!player.worker || player.worker->checkEmpty(player)) {
        Alert::yes(kTitle, kNothingToFind);
        return;
    }
    Alert::yesno(kTitle, fillText(), {this, &TaskPanel::yesFillHandler});
}

void TaskPanel::yesFillHandler()
{
    element::MasterVo& player = *Game::currentMaster();
    // The worker's row may have filled the list while the question was open.
    const WorkList::FillResult result = WorkList::quickFill(player);
    switch (result.outcome) {
    case WorkList::Fill::ListFull:
        Alert::showMsg(kListFull);
        return;
    case WorkList::Fill::NotEnoughCoins:
        Alert::showMsg(kNotEnoughCoins);
        return;
    case WorkList::Fill::Done:
        break;
    }
    if (result.ranOut) {
        Alert::showMsg(kRanOut);
    }
    Game::sendRoleChangeEvent();
    update();
    net::NetCenter::getIns()->save();
}

void TaskPanel::dropTaskHandler(runtime::core::Event& event)
{
    const Ref<element::TaskVo> contract = contractOf(event);
    element::MasterVo& player = *Game::currentMaster();
    // A question answered after its contract has gone (started, or cancelled from another row) does nothing.
    if (!contract || std::ranges::find(player.workerTask, contract) == player.workerTask.end()) {
        return;
    }
    WorkList::cancel(player, *contract);
    update();
    net::NetCenter::getIns()->save();
}

void TaskPanel::startTaskHandler(runtime::core::Event& event)
{
    const Ref<element::TaskVo> contract = contractOf(event);
    // One run at a time: a second start before the run has taken over starts nothing more.
    if (!contract || TaskStartPanel::hasIns()) {
        return;
    }
    // The list's entry may be a copy of the record's own.
    Ref<element::TaskVo> held = Game::currentMaster()->task(contract->id);
    if (!held || !held->hasTable()) {
        return;
    }
    make<TaskStartPanel>(held, self<TGUPopPanel>())->step1_prepareTask();
}

void TaskPanel::closeHandler()
{
    showOutAndRemove();
    company::CompanyPanel::getIns()->popIn();
}

void TaskPanel::dispose()
{
    main::MainPanel::returnStatusBar(*this);
    TGUPopPanel::dispose();
}

} // namespace mirel::panel::task
