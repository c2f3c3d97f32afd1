/*
 * Turns one sheet object into a typed CardRow and builds both picture paths from the id alone: id
 * 7 gives data/card/7.png as the picture and data/card/7_1.png as the poster.
 */
#include "mirel/data/CardRow.h"

#include "mirel/data/SheetFields.h"

#include <string>

namespace mirel::data {

std::string CardRow::picture() const { return "data/card/" + std::to_string(id) + ".png"; }

std::string CardRow::poster() const { return "data/card/" + std::to_string(id) + "_1.png"; }

CardRow CardRow::read(const runtime::core::Value& row)
{
    using namespace fields;
    CardRow card;
    card.id = integer(row, "id");
    card.name = text(row, "name");
    card.des = text(row, "des");
    card.tasks = integers(row, "tasks");
    card.addType = text(row, "addType");
    card.addValue = number(row, "addValue");
    card.clothes = integers(row, "clothes");
    return card;
}

} // namespace mirel::data
