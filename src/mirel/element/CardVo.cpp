/*
 * Answers questions about a card by looking its id up in the card table on each call, so nothing
 * from the sheet is held here.
 */
#include "mirel/element/CardVo.h"

#include "mirel/data/CardAddType.h"
#include "mirel/data/SheetError.h"
#include "mirel/data/Table.h"
#include "runtime/core/Convert.h"

#include <string>

namespace mirel::element {

using runtime::core::convert::numberToString;

bool CardVo::hasTable() const { return data::Table::card(id) != nullptr; }

const data::CardRow& CardVo::table() const
{
    if (const data::CardRow* row = data::Table::card(id)) {
        return *row;
    }
    throw data::SheetError("cards has no card " + std::to_string(id));
}

std::string CardVo::src() const { return table().picture(); }

std::string CardVo::getHtmlDes() const
{
    const data::CardRow& row = table();
    const auto& kinds = data::CardAddType::des();
    // An addType found among the kinds is a bonus; otherwise it is itself the style's name.
    if (const auto kind = kinds.find(row.addType); kind != kinds.end()) {
        return kind->second + " 增加 " + numberToString(row.addValue * 100) + "%";
    }
    // The value acts as a divisor here: 4 shows as 1 / 4 * 100 = 25%.
    return "获得风格 " + row.addType + " 的任务概率增加 " + numberToString(1 / row.addValue * 100) + "%";
}

} // namespace mirel::element
