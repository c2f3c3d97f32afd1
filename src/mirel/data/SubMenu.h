#pragma once
// A sub-menu of the wardrobe or the mall: its label and its garments, layer by layer in the order its
// menu entry lists the layers.

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::data {

struct SubMenu {
    std::string name;
    std::vector<std::int32_t> clothes;
};

} // namespace mirel::data
