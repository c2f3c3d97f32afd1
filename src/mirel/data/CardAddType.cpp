/*
 * Holds the description of each bonus kind in one map, whose keys also decide what isBonusKind()
 * accepts.
 */
#include "mirel/data/CardAddType.h"

namespace mirel::data {

const std::map<std::string, std::string, std::less<>>& CardAddType::des()
{
    // Built on the first call and shared by later ones.
    static const std::map<std::string, std::string, std::less<>> texts = {
        {std::string(ML), "获得魅力值"},
        {std::string(MONEY), "获得金币"},
        {std::string(SPEED), "招募业务速度"},
        {std::string(EXP), "获得经验值"},
    };
    return texts;
}

} // namespace mirel::data
