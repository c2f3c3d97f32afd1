/*
 * Reads one row of the figure's layer table, splitting the comma-separated ct text into numbers
 * and keeping a missing switch distinct from depth 0.
 */
#include "mirel/data/LayerRow.h"

#include "mirel/data/SheetFields.h"
#include "runtime/core/Convert.h"

#include <cmath>
#include <string_view>

namespace mirel::data {

namespace {

// "3,4, 12" as layer numbers; pieces that are not numbers name no layer.
std::vector<double> layerList(const std::string& text)
{
    std::vector<double> layers;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        const double layer = runtime::core::convert::toNumber(piece);
        // Empty pieces have their own test, so "3,,4" gives 3 and 4 whatever toNumber makes of
        // empty text.
        if (!piece.empty() && !std::isnan(layer)) {
            layers.push_back(layer);
        }
        // After the last comma the rest becomes empty, which ends the loop.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return layers;
}

} // namespace

LayerRow LayerRow::read(const runtime::core::Value& row)
{
    using namespace fields;
    LayerRow layer;
    layer.layer = number(row, "layer");
    layer.area = text(row, "area");
    layer.ct = layerList(text(row, "ct"));
    layer.gradeValue = number(row, "gradeValue");
    // Without this test a layer lacking a switch would carry a depth value that looks like a real
    // one.
    if (!row["switch"].isNothing()) {
        layer.switchLayer = number(row, "switch");
    }
    layer.flashShow = number(row, "flashShow");
    layer.keepEmpty = number(row, "keepEmpty");
    return layer;
}

} // namespace mirel::data
