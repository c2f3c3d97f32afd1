/*
 * Each sheet value of a task comes from one lookup by id, repeated on every call, so a task never
 * caches its row.
 */
#include "mirel/element/TaskVo.h"

#include "mirel/data/SheetError.h"
#include "mirel/data/Table.h"
#include "runtime/core/Convert.h"

#include <string>

namespace mirel::element {

bool TaskVo::hasTable() const { return data::Table::task(id) != nullptr; }

const data::TaskRow& TaskVo::getTable() const
{
    if (const data::TaskRow* row = data::Table::task(id)) {
        return *row;
    }
    throw data::SheetError("tasks has no task " + std::to_string(id));
}

std::int32_t TaskVo::getDropTaskMoney() const
{
    // At a rate of 0.3, 125 coins give 37.5 and so a fee of 37.
    return runtime::core::convert::toInt32(getTable().money * data::Table::settings2().abandon_money.get());
}

} // namespace mirel::element
