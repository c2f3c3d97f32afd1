#pragma once
// Random signs, reals, whole numbers, list elements, shuffles and weighted picks, all drawn from the
// runtime's one uniform source.

#include "runtime/core/Value.h"

#include <cstdint>
#include <string_view>

namespace tkit::utils {

class Random {
public:
    // 1 or -1, each half of the time.
    static int direction();
    static double number(double start = 0, double end = 1);
    // start + the rounded scaled draw: the two bounds come half as often as each inner value, which
    // callers and stored tunings rely on.
    static std::int32_t integer(std::int32_t start = 1, std::int32_t end = 3);
    // An element picked by integer over the indices; null for an empty list.
    static runtime::core::Value element(const runtime::core::Array& array);
    // A shuffled copy; the given list is left as it is.
    static runtime::core::Array randomArr(const runtime::core::Array& arr);
    // A pick weighted by each record's numeric field `valueName`; null when the weights sum to nothing.
    static runtime::core::Value elementWithChance(const runtime::core::Array& array, std::string_view valueName);

    // One draw in [0, 1).
    static double draw();
};

} // namespace tkit::utils
