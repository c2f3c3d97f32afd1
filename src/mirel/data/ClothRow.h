#pragma once
// A garment of the "clothes" sheet as it is read at start-up: only the parts that have a picture are
// kept, so every row has at least one and its layer is that of the first.

#include "mirel/data/ClothPart.h"
#include "mirel/data/NamedValue.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mirel::data {

struct ClothRow {
    std::int32_t id = 0;
    std::string name;
    // Popularity: the base of the grading score, the stars, the purchase cap and a sort key.
    std::int32_t rq = 0;
    std::int32_t money = 0;
    std::string type;
    std::vector<NamedValue> type_value;
    std::vector<std::string> type_style;
    std::vector<std::string> type_color;
    std::vector<std::string> type_element;
    std::vector<std::string> type_work;
    std::vector<ClothPart> parts;

    double layer() const { return parts.front().layer; }

    // The fields of a sheet row, read loosely: a field that is missing or of another form reads as 0, the
    // empty text or an empty list. Parts without a picture are dropped; whether any is left is the
    // caller's to check.
    static ClothRow read(const runtime::core::Value& row);
};

} // namespace mirel::data
