/*
 * Picks and orders the tasks for each tab and decides when one is locked. rows() gathers the held
 * tasks of one type through heldOfType, then splits, filters or sorts that copy, so the record's
 * own order is untouched. locked() and lockTip() read the same two needs.
 */
#include "mirel/panel/story/StoryTasks.h"

#include "mirel/data/TaskRow.h"
#include "mirel/panel/story/StoryPanel.h"

#include <algorithm>

namespace mirel::panel::story {

using element::TaskVo;
using runtime::core::Ref;

namespace {

std::int32_t idOf(const Ref<TaskVo>& task) { return task->id; }

// Every held task that the sheet still has and that is of the type.
StoryTasks::Rows heldOfType(const element::MasterVo& master, std::int32_t type)
{
    StoryTasks::Rows held;
    // A record whose tasks are not an object gives an empty list.
    if (!master.tasks.isObject()) {
        return held;
    }
    for (const auto& [key, value] : master.tasks.asObject()) {
        const auto task = value.as<TaskVo>();
        if (task && task->hasTable() && task->type() == type) {
            held.push_back(task);
        }
    }
    return held;
}

} // namespace

StoryTasks::Rows StoryTasks::rows(const element::MasterVo& master, std::string_view tab)
{
    if (tab == StoryPanel::kMainTab) {
        Rows open = heldOfType(master, data::TaskRow::kMainStory);
        // Open tasks move to the front and the returned range covers the finished ones. Held ids 1
        // (done), 3, 2 (done) and 5 end up as 5, 3, 1, 2.
        const auto finished = std::ranges::stable_partition(open, [](const Ref<TaskVo>& t) { return !t->complete; });
        // Copied out before the erase below, which destroys that range.
        Rows done(finished.begin(), finished.end());
        open.erase(finished.begin(), finished.end());
        std::ranges::sort(open, std::ranges::greater{}, idOf);
        std::ranges::sort(done, std::ranges::less{}, idOf);
        open.insert(open.end(), done.begin(), done.end());
        return open;
    }
    if (tab == StoryPanel::kSubTab) {
        Rows open = heldOfType(master, data::TaskRow::kSideStory);
        std::erase_if(open, [](const Ref<TaskVo>& t) { return t->complete; });
        return open;
    }
    return {};
}

bool StoryTasks::locked(const TaskVo& task, const element::MasterVo& master)
{
    // A need of level 4 locks at level 3 and opens at 4.
    return task.needMl() > master.ml() || task.needLevel() > master.level;
}

std::string StoryTasks::lockTip(const TaskVo& task)
{
    return "需要等级:<b>" + std::to_string(task.needLevel()) + "</b><br/>需要魅力:<b>" + std::to_string(task.needMl()) +
        "</b>";
}

} // namespace mirel::panel::story
