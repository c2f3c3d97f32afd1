/*
 * Fills the row by position, so the values must follow the declared field order.
 */
#include "mirel/data/TitleRow.h"

#include "mirel/data/SheetFields.h"

namespace mirel::data {

TitleRow TitleRow::read(const runtime::core::Value& row)
{
    return {fields::integer(row, "level"), fields::text(row, "name"), fields::text(row, "getTask")};
}

} // namespace mirel::data
