/*
 * Fills one row of the order book from a task record and turns a click on it into a bubbling
 * event. onData writes the rewards and name, then settles on one of three states, finished, locked
 * or open, and hands the click and tip for it to answer(). Slots are reused for other tasks, so
 * each state sets the stamp, lock, tint, click and tip itself. clickHandler reads the task that
 * onData stored.
 */
#include "mirel/panel/story/StoryTaskItem.h"

#include "mirel/Game.h"
#include "mirel/panel/story/StoryPanel.h"
#include "mirel/panel/story/StoryTasks.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/Filter.h"

namespace mirel::panel::story {

using tkit::utils::Filter;

StoryTaskItem::StoryTaskItem(Ref<runtime::display::DisplayObject> skin)
    : QoListItem(std::move(skin))
{
}

void StoryTaskItem::onSkinComplete()
{
    QoListItem::onSkinComplete();
    requireChild(btn_select != nullptr, "btn_select");
    requireChild(text_name != nullptr, "text_name");
    requireChild(text_exp != nullptr, "text_exp");
    requireChild(text_money != nullptr, "text_money");
    requireChild(mc_icon != nullptr, "mc_icon");
    requireChild(mc_finish != nullptr, "mc_finish");
    requireChild(mc_bg != nullptr, "mc_bg");
    requireChild(mc_unlock != nullptr, "mc_unlock");
    // What is written and drawn on the row lets the pointer through to the row's button beneath.
    for (const Ref<runtime::display::DisplayObject>& shown : {Ref<runtime::display::DisplayObject>(text_name),
             Ref<runtime::display::DisplayObject>(text_exp), Ref<runtime::display::DisplayObject>(text_money),
             Ref<runtime::display::DisplayObject>(mc_icon), mc_finish, mc_unlock}) {
        if (auto pointed = std::dynamic_pointer_cast<runtime::display::InteractiveObject>(shown)) {
            pointed->setMouseEnabled(false);
        }
        // Switching off a container itself leaves its children still taking the pointer, so they
        // are switched off too.
        if (auto container = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(shown)) {
            container->setMouseChildren(false);
        }
    }
    mc_finish->setVisible(false);
    mc_unlock->setVisible(false);
}

void StoryTaskItem::onData(const runtime::core::Value& datum)
{
    task_ = datum.as<element::TaskVo>();
    if (!task_ || !task_->hasTable()) {
        // With no task stored, clickHandler sends nothing.
        task_ = nullptr;
        return;
    }
    text_exp->setText(std::to_string(task_->get_exp()));
    text_money->setText(std::to_string(task_->get_money()));
    text_name->setText(task_->name());
    mc_icon->gotoAndStop(task_->type());

    // Tested before the lock, so a finished task shows its stamp even if its level or charm needs
    // are above the heroine's.
    if (task_->complete) {
        mc_unlock->setVisible(false);
        Filter::discoloration(*mc_bg);
        mc_finish->setVisible(true);
        answer(false, "");
        return;
    }
    if (StoryTasks::locked(*task_, *Game::currentMaster())) {
        mc_unlock->setVisible(true);
        answer(false, StoryTasks::lockTip(*task_));
    } else {
        btn_select->setText("");
        mc_unlock->setVisible(false);
        answer(true, "");
    }
    // A slot that showed a finished task before shows this one in full colour.
    Filter::colorration(*mc_bg);
    mc_finish->setVisible(false);
}

void StoryTaskItem::answer(bool clicks, const std::string& tip)
{
    // The second argument takes the handler off: answer(false, ...) passes true here, so a slot
    // that was open before stops answering clicks.
    btn_select->onClick({this, &StoryTaskItem::clickHandler}, !clicks);
    btn_select->setTip(tip);
}

void StoryTaskItem::clickHandler()
{
    if (task_) {
        // The last argument makes the event bubble, so a listener further up the display tree can
        // hear it.
        dispatchEvent(tkit::event::QoEvent(StoryPanel::START_TASK, runtime::core::Value(task_), true));
    }
}

} // namespace mirel::panel::story
