#pragma once
// A task the player holds: its id and the player's own state of it. Everything else is read from its row
// of the "tasks" sheet when asked, so a stored task carries only what is the player's.

#include "common/utils/QoObject.h"
#include "mirel/data/TaskRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::element {

class TaskVo : public common::utils::QoObject {
public:
    using NamedValues = std::vector<data::NamedValue>;

    explicit TaskVo(std::int32_t taskId = 0)
        : id(taskId)
    {
    }

    std::int32_t id = 0;
    // Finished.
    bool complete = false;
    // Entered the record by a finish or by another task's unlock.
    bool unlock = false;

    // Whether the sheet still has the task; a stored task whose row was removed has none, and every
    // value read from the row then throws.
    bool hasTable() const;
    // The task's row; throws SheetError when the sheet has none.
    const data::TaskRow& getTable() const;

    const std::string& name() const { return getTable().name; }
    std::int32_t type() const { return getTable().type; }
    const std::string& des() const { return getTable().des; }
    const std::string& story() const { return getTable().story; }
    const std::string& afterStory() const { return getTable().afterStory; }
    std::int32_t needLevel() const { return getTable().needLevel; }
    std::int32_t needTitle() const { return getTable().needTitle; }
    std::int32_t pz() const { return getTable().pz; }
    std::int32_t ggfs() const { return getTable().ggfs; }
    std::int32_t get_money() const { return getTable().money; }
    std::int32_t get_exp() const { return getTable().exp; }
    std::int32_t needMl() const { return getTable().ml; }
    const std::vector<std::int32_t>& award() const { return getTable().award; }
    const NamedValues& needColor() const { return getTable().needColor; }
    const NamedValues& needElement() const { return getTable().needElement; }
    const NamedValues& needWork() const { return getTable().needWork; }
    const NamedValues& needStyle() const { return getTable().needStyle; }
    const NamedValues& needValue() const { return getTable().needValue; }
    const NamedValues& needType() const { return getTable().needType; }
    const std::vector<std::int32_t>& nextTask() const { return getTable().nextTask; }

    // The fee for cancelling the contract: its coins times "abandon_money", cut toward zero.
    std::int32_t getDropTaskMoney() const;

    BOOST_DESCRIBE_CLASS(TaskVo, (common::utils::QoObject), (id, complete, unlock), (), ())
};

} // namespace mirel::element
