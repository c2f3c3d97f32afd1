#pragma once
// One weighted word of a sheet: a wanted property of a task with its weight, or a garment's two-ended
// scale with its value.

#include <string>

namespace mirel::data {

struct NamedValue {
    std::string name;
    double value = 0;

    bool operator==(const NamedValue&) const = default;
};

} // namespace mirel::data
