#pragma once
// The order book's rules, apart from its screen: which of the player's tasks each tab lists and in what
// order, and when a task is locked by the heroine's level or charm. They read only the record and the
// task sheet, so they are tested without any display.

#include "mirel/element/MasterVo.h"
#include "mirel/element/TaskVo.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirel::panel::story {

class StoryTasks {
public:
    using Rows = std::vector<runtime::core::Ref<element::TaskVo>>;

    // The rows of a tab. "main": the main tasks still open, newest id first, then the finished ones,
    // oldest id first. "sub": the side tasks still open, in the order the record holds them; finished side
    // tasks are not listed. Any other tab lists nothing. A held task whose row the sheet has lost is left
    // out, as nothing of it can be shown.
    static Rows rows(const element::MasterVo& master, std::string_view tab);

    // Whether the task asks more level or more charm than the heroine has; as much as she has is enough.
    static bool locked(const element::TaskVo& task, const element::MasterVo& master);

    // "需要等级:<b>4</b><br/>需要魅力:<b>100</b>": both requirements, each in bold, on two lines.
    static std::string lockTip(const element::TaskVo& task);
};

} // namespace mirel::panel::story
