#pragma once
// One sub-menu as a settings menu list names it: its label and the layers whose garments it shows.

#include <string>
#include <vector>

namespace mirel::data {

struct MenuEntry {
    std::string name;
    std::vector<double> layers;
};

} // namespace mirel::data
