#pragma once
// A row of the order book: the task's type icon, name, experience and coin rewards, and its state. A
// finished task is greyed with the finished stamp and takes no click; a locked one shows the lock and a tip
// naming what it needs; an open one sends "START_TASK" with its task, bubbling, when clicked.

#include "mirel/element/TaskVo.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/controls/QoListItem.h"

namespace mirel::panel::story {

using runtime::core::Ref;

class StoryTaskItem : public tkit::ui::controls::QoListItem {
public:
    explicit StoryTaskItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_name;
    Ref<runtime::text::TextField> text_exp;
    Ref<runtime::text::TextField> text_money;
    // Frame 1 a main task, frame 2 a side task.
    Ref<runtime::clip::MovieClip> mc_icon;
    Ref<runtime::display::DisplayObject> mc_finish;
    Ref<runtime::display::DisplayObject> mc_bg;
    Ref<runtime::display::DisplayObject> mc_unlock;

    // Every child is needed: a skin without one fails naming it.
    void onSkinComplete() override;
    // A task record: its values from the sheet, then its state as the player's record has it.
    void onData(const runtime::core::Value& datum) override;
    // Sends "START_TASK" with the row's task.
    void clickHandler();

    // The task shown; none while the slot is empty.
    const Ref<element::TaskVo>& task() const { return task_; }

    BOOST_DESCRIBE_CLASS(StoryTaskItem, (tkit::ui::controls::QoListItem),
        (text_name, text_exp, text_money, mc_icon, mc_finish, mc_bg, mc_unlock), (), ())

private:
    // The click handler on or off, and the tip, which only a locked row has.
    void answer(bool clicks, const std::string& tip);

    Ref<element::TaskVo> task_;
};

} // namespace mirel::panel::story
