#pragma once
// A theme card the player has gained: its id and the worker's count towards a style card's preferred
// find. Its name, tasks and bonus are read from its row of the "cards" sheet when asked.

#include "common/utils/QoObject.h"
#include "mirel/data/CardRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::element {

class CardVo : public common::utils::QoObject {
public:
    explicit CardVo(std::int32_t cardId = 0)
        : id(cardId)
    {
    }

    std::int32_t id = 0;
    std::int32_t typeCount = 0;

    bool hasTable() const;
    // The card's row; throws SheetError when the sheet has none.
    const data::CardRow& table() const;

    const std::string& name() const { return table().name; }
    const std::string& des() const { return table().des; }
    const std::vector<std::int32_t>& tasks() const { return table().tasks; }
    const std::string& addType() const { return table().addType; }
    double addValue() const { return table().addValue; }
    std::string src() const;
    // No card has a story picture of its own.
    bool hasCG() const { return false; }

    // The bonus as the card view shows it: "获得金币 增加 20%" for a bonus kind, and for a style card the
    // rise in the chance of finding a contract of that style.
    std::string getHtmlDes() const;

    BOOST_DESCRIBE_CLASS(CardVo, (common::utils::QoObject), (id, typeCount), (), ())
};

} // namespace mirel::element
