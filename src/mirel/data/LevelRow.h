#pragma once
// A row of the level curve: the experience needed to rise from the level at its position to the next.

#include "runtime/core/Value.h"

#include <cstdint>

namespace mirel::data {

struct LevelRow {
    std::int32_t exp = 0;

    static LevelRow read(const runtime::core::Value& row);
};

} // namespace mirel::data
