#pragma once
// Counting and range helpers: keys of a dictionary, linear mapping between ranges, and a value pushed
// away from zero.

#include "runtime/core/Value.h"
#include "tkit/data/Dictionary.h"

#include <cstdint>

namespace tkit::utils {

class Counter {
public:
    static std::int32_t countDictionary(const tkit::data::Dictionary& dic);
    // The key count of a plain object; 0 for any other value.
    static std::int32_t countDictionary(const runtime::core::Value& dic);
    // 1 or -1, each half of the time.
    static int randomOne();
    static double getScaleArea(double scale, double min, double max);
    static double getAreaScale(double num, double areaMin, double areaMax);
    // areaNum mapped linearly from [areaMin, areaMax] onto [getMin, getMax], without clamping.
    static double getAreaByArea(double getMin, double getMax, double areaMin, double areaMax, double areaNum);
    // targetValue's sign (0 counts as positive) times (its magnitude + value).
    static double addValue(double targetValue, double value);
};

} // namespace tkit::utils
