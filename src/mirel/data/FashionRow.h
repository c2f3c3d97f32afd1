#pragma once
// A fashion word of the "fashions" sheet, one of which is the word of the day.

#include "runtime/core/Value.h"

#include <string>

namespace mirel::data {

struct FashionRow {
    std::string type;

    std::string picture() const { return "data/fashions/" + type + ".png"; }

    static FashionRow read(const runtime::core::Value& row);
};

} // namespace mirel::data
