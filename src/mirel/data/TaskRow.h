#pragma once
// A task of the "tasks" sheet: a main or side story task, or a work contract that the worker finds.

#include "mirel/data/NamedValue.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::data {

struct TaskRow {
    // Values of `type`.
    static constexpr std::int32_t kMainStory = 1;
    static constexpr std::int32_t kSideStory = 2;
    static constexpr std::int32_t kWork = 3;

    std::int32_t id = 0;
    std::string name;
    std::int32_t type = 0;
    std::string des;
    std::string story;
    std::string afterStory;
    std::int32_t money = 0;
    std::int32_t exp = 0;
    std::int32_t needLevel = 0;
    // Charm needed to start a story task.
    std::int32_t ml = 0;
    std::int32_t needTitle = 0;
    // Frame of the work list row's icon.
    std::int32_t pz = 0;
    // Passing score of the grading.
    std::int32_t ggfs = 0;
    // Garments given when the task is finished; empty when the sheet gives none.
    std::vector<std::int32_t> award;
    std::vector<NamedValue> needColor;
    std::vector<NamedValue> needElement;
    std::vector<NamedValue> needWork;
    std::vector<NamedValue> needStyle;
    std::vector<NamedValue> needValue;
    // Only the first entry counts.
    std::vector<NamedValue> needType;
    // Tasks unlocked by finishing this one. A sheet list of the empty text alone means none; an empty
    // text beside other ids is kept, as the id it cuts to (0).
    std::vector<std::int32_t> nextTask;
    // Held by every new record from the start.
    bool unlock = false;

    static TaskRow read(const runtime::core::Value& row);
};

} // namespace mirel::data
