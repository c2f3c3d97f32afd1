#pragma once
// The "setting" sheet: the layer table of the dress-up figure, its rows in the order the sheet gives.

#include "mirel/data/LayerRow.h"
#include "runtime/core/Value.h"

#include <vector>

namespace mirel::data {

struct FigureSetting {
    std::vector<LayerRow> part;

    static FigureSetting read(const runtime::core::Value& sheet);
};

} // namespace mirel::data
