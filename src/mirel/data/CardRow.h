#pragma once
// A theme card of the "cards" sheet: the garments that gain it, the tasks it brings and its bonus.

#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::data {

struct CardRow {
    std::int32_t id = 0;
    std::string name;
    std::string des;
    std::vector<std::int32_t> tasks;
    // One of the kinds of CardAddType, or else a style word.
    std::string addType;
    // The added fraction of a bonus kind; for a style card, the worker finds per preferred find.
    double addValue = 0;
    std::vector<std::int32_t> clothes;

    // The card's picture, and its picture as the poster.
    std::string picture() const;
    std::string poster() const;

    static CardRow read(const runtime::core::Value& row);
};

} // namespace mirel::data
