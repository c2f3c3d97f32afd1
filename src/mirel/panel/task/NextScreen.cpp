/*
 * Chooses the screen that follows a task run and fetches its panel. after() may change the record,
 * so it is to be called once per run; panelFor() only maps the kind it returned.
 */
#include "mirel/panel/task/NextScreen.h"

#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/story/StoryPanel.h"
#include "mirel/panel/task/TaskPanel.h"
#include "mirel/panel/task/TaskStartPanel.h"

#include <algorithm>

namespace mirel::panel::task {

namespace {

constexpr double kFirstTaskDone = 1;

} // namespace

NextScreen::Kind NextScreen::after(const element::TaskVo& task, element::MasterVo& record, std::int32_t startTask)
{
    if (record.guide == TaskStartPanel::kGuideAtEnd) {
        record.guide = TaskStartPanel::kGuideAfterEnd;
        return Kind::Hub;
    }
    if (task.id == startTask) {
        record.flag = kFirstTaskDone;
        return Kind::Hub;
    }
    // A task without a sheet row counts as type 0, which is not in kStoryTypes, so it leads to the
    // work list.
    const auto type = task.hasTable() ? task.type() : 0;
    return std::ranges::find(kStoryTypes, type) != std::end(kStoryTypes) ? Kind::StoryLists : Kind::WorkList;
}

runtime::core::Ref<tgu::TGUPopPanel> NextScreen::panelFor(Kind kind)
{
    switch (kind) {
    case Kind::StoryLists:
        return story::StoryPanel::getIns();
    case Kind::WorkList:
        return TaskPanel::getIns();
    case Kind::Hub:
        break;
    }
    // Hub leaves the switch by its break and ends here.
    return main::MainPanel::getIns();
}

} // namespace mirel::panel::task
