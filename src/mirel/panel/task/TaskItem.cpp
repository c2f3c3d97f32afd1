/*
 * Shows either a contract or the searching worker in one list row, and drives the worker's search
 * while it is on screen. onData picks the form by the datum's type; showWorker registers a tick
 * with the shared second driver, and each tick runs updateSecond, which redraws the countdown or,
 * at zero, takes a new contract and has the open work list rebuild its rows. Start and confirmed
 * cancel both leave through sendTask as bubbling events. The tick has to be taken off whenever the
 * row is reset, disposed or refilled with a contract.
 */
#include "mirel/panel/task/TaskItem.h"

#include "common/driver/SecondDriver.h"
#include "common/view/alert/Alert.h"
#include "mirel/Game.h"
#include "mirel/panel/task/TaskPanel.h"
#include "mirel/panel/task/WorkList.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/core/Singleton.h"
#include "tkit/utils/debug/CT.h"

#include <utility>

namespace mirel::panel::task {

using common::driver::SecondDriver;
using common::view::alert::Alert;
using runtime::core::Value;
using tkit::utils::debug::CT;

namespace {

constexpr const char* kDropTitle = "提示";

} // namespace

TaskItem::TaskItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void TaskItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(text_name != nullptr, "text_name");
    requireChild(text_exp != nullptr, "text_exp");
    requireChild(text_money != nullptr, "text_money");
    requireChild(text_time != nullptr, "text_time");
    requireChild(mc_timeFont != nullptr, "mc_timeFont");
    requireChild(mc_icon != nullptr, "mc_icon");
    requireChild(btn_yes != nullptr, "btn_yes");
    requireChild(btn_drop != nullptr, "btn_drop");
    requireChild(mc_get != nullptr, "mc_get");
    mc_icon->gotoAndStop(1);
    mc_get->setVisible(false);
}

void TaskItem::onData(const Value& datum)
{
    // A datum of neither kind leaves the row as it is.
    if (auto contract = datum.as<element::TaskVo>()) {
        showContract(contract);
    } else if (auto worker = datum.as<element::WorkerVo>()) {
        showWorker(worker);
    }
}

void TaskItem::showContract(const Ref<element::TaskVo>& contract)
{
    stopTicking();
    task_ = contract;
    btn_yes->setVisible(true);
    btn_drop->setVisible(true);
    mc_icon->setVisible(true);
    mc_timeFont->setVisible(false);
    text_time->setVisible(false);
    if (contract->hasTable()) {
        mc_icon->gotoAndStop(contract->pz());
        text_name->setText(contract->name());
        text_exp->setText(std::to_string(contract->get_exp()));
        text_money->setText(std::to_string(contract->get_money()));
    } else {
        // A contract whose row has left the sheet can still be cancelled, but not started.
        btn_yes->setVisible(false);
        text_name->setText("");
        text_exp->setText(kUnknown);
        text_money->setText(kUnknown);
    }
    btn_yes->onClick({this, &TaskItem::clickHandler});
    mc_get->setVisible(false);
    btn_drop->onClick({this, &TaskItem::dropHandler});
    btn_drop->setText(kDropLabel);
}

void TaskItem::showWorker(const Ref<element::WorkerVo>& worker)
{
    worker_ = worker;
    showing_ = true;
    // Registered before updateSecond runs below, because that call may take the tick off again
    // when the row is not visible; in the other order the row would go on ticking.
    SecondDriver::getInstance()->regist({this, &TaskItem::secondHandler});
    CT::trace("是工人", worker->id);
    mc_timeFont->setVisible(true);
    text_time->setVisible(true);
    text_exp->setText(kUnknown);
    text_money->setText(kUnknown);
    btn_yes->setVisible(false);
    btn_drop->setVisible(false);
    mc_icon->setVisible(false);
    mc_icon->stop();
    updateSecond();
    showing_ = false;
    btn_drop->onClick({this, &TaskItem::dropHandler});
    btn_drop->setText(kDropLabel);
}

void TaskItem::secondHandler() { updateSecond(); }

void TaskItem::updateSecond()
{
    // A slot the list hid keeps its last datum; it must not go on finding for the worker.
    if (!worker_ || data().isNothing() || !visible()) {
        // Nothing puts the tick back until showWorker runs for a new datum.
        stopTicking();
        return;
    }
    CT::trace("喵喵喵喵updateSecond");
    element::WorkerVo& worker = *worker_;
    const std::int32_t left = worker.getCountDown();
    element::MasterVo& player = *Game::currentMaster();
    // With no room for another contract the search finds nothing and the row's text stays, but the
    // tick goes on, so the search carries on once a place is free.
    if (WorkList::isFull(player)) {
        return;
    }
    // Tested before the countdown, so a worker with nothing left to find never reaches the find
    // below.
    if (worker.checkEmpty(player)) {
        showNothingLeft();
        return;
    }
    if (left == 0) {
        // The list rebuilds its rows on a find, this one among them: that waits for the next tick while
        // this row is still being filled.
        if (showing_) {
            return;
        }
        worker.empty = false;
        CT::trace("获得任务！！！");
        worker.getRandomTask(player);
        // The next search starts where the last one was due to end, not at the present moment, so
        // a late tick loses no time. With a start of 1000 and a findTime of 300, the next start is
        // 1300.
        worker.startFindTime += worker.findTime;
        mc_timeFont->setVisible(true);
        text_time->setVisible(true);
        if (tkit::utils::core::Singleton::hasIns<TaskPanel>()) {
            // Refilling the list resets this row, which clears worker_, so this is the last step
            // and nothing of the worker is read after it.
            TaskPanel::getIns()->update();
        }
        return;
    }
    text_time->setText(WorkList::countdownText(left));
    text_name->setText(kSearching);
}

void TaskItem::showNothingLeft()
{
    worker_->empty = true;
    text_exp->setText(kUnknown);
    text_money->setText(kUnknown);
    text_name->setText(kNothingLeft);
    text_time->setVisible(false);
    mc_timeFont->setVisible(false);
    btn_yes->setVisible(false);
    btn_drop->setVisible(false);
    mc_icon->setVisible(false);
    // The tick keeps running while nothing is left, so this method is reached again every second;
    // the flag holds the message to once per row.
    if (firstEmpty) {
        Alert::showMsg(kNothingLeftMsg, kNothingLeftMs);
        firstEmpty = false;
    }
}

std::string TaskItem::dropText(const element::TaskVo& contract)
{
    return "解除合约需要支付违约金 " + Game::color_money(std::to_string(contract.getDropTaskMoney())) +
        "！确定要解除合约么？";
}

void TaskItem::dropHandler()
{
    // The worker's row wires this button as well, but has no contract, so no question opens there.
    if (task_) {
        asked_ = task_;
        Alert::yesno(kDropTitle, dropText(*task_), {this, &TaskItem::yesDropHandler});
    }
}

// The exchange empties asked_ as it sends, so the same answer cannot send the contract twice.
void TaskItem::yesDropHandler() { sendTask(DROP, std::exchange(asked_, nullptr)); }

void TaskItem::clickHandler() { sendTask(START_TASK, task_); }

void TaskItem::sendTask(std::string_view type, const Ref<element::TaskVo>& contract)
{
    // Guards both senders against a missing contract, so listeners are not sent an empty one.
    if (contract) {
        dispatchEvent(tkit::event::QoEvent(type, Value(contract), true));
    }
}

// The object and method pair has to be the one showWorker registers, as it is what identifies the
// handler to the driver.
void TaskItem::stopTicking() { SecondDriver::getInstance()->remove({this, &TaskItem::secondHandler}); }

void TaskItem::reset()
{
    // asked_ is not cleared here, since the list may refill this slot while the cancel question is
    // still open.
    stopTicking();
    task_ = nullptr;
    worker_ = nullptr;
    QoListItem::reset();
}

void TaskItem::dispose()
{
    CT::trace("disposeB");
    // Comes before the base dispose, so that no later tick reaches a row already taken apart.
    stopTicking();
    QoListItem::dispose();
}

} // namespace mirel::panel::task
