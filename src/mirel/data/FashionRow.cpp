/*
 * Reads a fashion row, whose single field also names its picture.
 */
#include "mirel/data/FashionRow.h"

#include "mirel/data/SheetFields.h"

namespace mirel::data {

FashionRow FashionRow::read(const runtime::core::Value& row) { return {fields::text(row, "type")}; }

} // namespace mirel::data
