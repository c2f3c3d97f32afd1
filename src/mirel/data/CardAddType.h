#pragma once
// The bonus kinds of theme cards and the texts shown before their values. A card of any other kind is a
// style card: it makes the worker prefer contracts of that style.

#include <map>
#include <string>
#include <string_view>

namespace mirel::data {

class CardAddType {
public:
    static constexpr std::string_view ML = "ml";
    static constexpr std::string_view MONEY = "money";
    static constexpr std::string_view SPEED = "speed";
    static constexpr std::string_view EXP = "exp";

    // From kind to description.
    static const std::map<std::string, std::string, std::less<>>& des();
    static bool isBonusKind(std::string_view kind) { return des().contains(kind); }
};

} // namespace mirel::data
