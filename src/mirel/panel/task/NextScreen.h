#pragma once
// Where a task run goes when it ends: the hub street for the end of the tutorial's second task and for
// the first task of a new game (each moving the record on), the story task lists after a story task, the
// work contract list after a work contract. The rule reads and changes only the record, so it is tested
// without any screen.

#include "mirel/element/MasterVo.h"
#include "mirel/element/TaskVo.h"
#include "tgu/TGUPopPanel.h"

#include <cstdint>

namespace mirel::panel::task {

class NextScreen {
public:
    enum class Kind { Hub, StoryLists, WorkList };

    // Task types that belong to the story task lists; every other type is a work contract.
    static constexpr std::int32_t kStoryTypes[] = {1, 2};

    // The screen after a run of `task`, by the first rule that applies: tutorial step 5 (it becomes 6),
    // the first task of a new game (the record's flag becomes 1), a story task, a work contract.
    static Kind after(const element::TaskVo& task, element::MasterVo& record, std::int32_t startTask);

    // The screen to pop for a kind: the hub street, new story task lists or a new work contract list.
    static runtime::core::Ref<tgu::TGUPopPanel> panelFor(Kind kind);
};

} // namespace mirel::panel::task
