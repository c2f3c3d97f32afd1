/*
 * Builds a curve row from one sheet object; a missing "exp" reads as 0.
 */
#include "mirel/data/LevelRow.h"

#include "mirel/data/SheetFields.h"

namespace mirel::data {

LevelRow LevelRow::read(const runtime::core::Value& row) { return {fields::integer(row, "exp")}; }

} // namespace mirel::data
