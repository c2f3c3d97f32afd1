#pragma once
// A layer of the dress-up figure: its thumbnail area, the layers a garment on it empties, its grading
// weight, its depth while switched, and how a newly worn garment on it is shown.

#include "runtime/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace mirel::data {

struct LayerRow {
    double layer = 0;
    // The name of a rectangle of Table::imgarea.
    std::string area;
    // Layers emptied when a garment of this layer is put on.
    std::vector<double> ct;
    // 0 when the sheet gives none, so that its garments score nothing.
    double gradeValue = 0;
    // The sheet's "switch": the depth used in place of `layer` while a garment's layer switch is on;
    // none for a layer without a switch.
    std::optional<double> switchLayer;
    // 1 or more: a newly worn garment flashes; 2 or more: the particle clip plays too.
    double flashShow = 0;
    // 1 for the layers that must not be empty when the dressing room is left.
    double keepEmpty = 0;

    static LayerRow read(const runtime::core::Value& row);
};

} // namespace mirel::data
