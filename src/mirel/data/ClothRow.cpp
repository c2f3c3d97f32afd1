/*
 * Reads a garment row field by field, then copies its parts while filtering them.
 */
#include "mirel/data/ClothRow.h"

#include "mirel/data/SheetFields.h"

namespace mirel::data {

ClothRow ClothRow::read(const runtime::core::Value& row)
{
    using namespace fields;
    ClothRow cloth;
    cloth.id = integer(row, "id");
    cloth.name = text(row, "name");
    cloth.rq = integer(row, "rq");
    cloth.money = integer(row, "money");
    cloth.type = text(row, "type");
    cloth.type_value = namedValues(row, "type_value");
    cloth.type_style = texts(row, "type_style");
    cloth.type_color = texts(row, "type_color");
    cloth.type_element = texts(row, "type_element");
    cloth.type_work = texts(row, "type_work");
    for (const runtime::core::Value& part : entries(row["parts"])) {
        std::string img = text(part, "img");
        if (img.empty()) {
            // Skipping can leave parts empty, and layer() calls front() on it, so a caller must
            // rule out an empty list before asking for the layer, as DataCenter::startUp does.
            continue;
        }
        const runtime::core::Value& fix = part["fix"];
        cloth.parts.push_back({std::move(img), number(part, "layer"), {number(fix, "x"), number(fix, "y")}});
    }
    return cloth;
}

} // namespace mirel::data
