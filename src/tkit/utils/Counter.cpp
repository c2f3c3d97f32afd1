/*
 * Counts keys and does linear range arithmetic; mapping between two ranges goes through a fraction
 * of the first one.
 */
#include "tkit/utils/Counter.h"

#include "tkit/utils/Random.h"

#include <cmath>

namespace tkit::utils {

std::int32_t Counter::countDictionary(const tkit::data::Dictionary& dic)
{
    return static_cast<std::int32_t>(dic.size());
}

std::int32_t Counter::countDictionary(const runtime::core::Value& dic)
{
    if (auto dictionary = dic.as<tkit::data::Dictionary>()) {
        return countDictionary(*dictionary);
    }
    return dic.isObject() ? static_cast<std::int32_t>(dic.asObject().size()) : 0;
}

int Counter::randomOne() { return Random::direction(); }

double Counter::getScaleArea(double scale, double min, double max) { return min + scale * (max - min); }

// The inverse of getScaleArea. The two bounds must differ, since their distance is the divisor.
double Counter::getAreaScale(double num, double areaMin, double areaMax)
{
    return (num - areaMin) / (areaMax - areaMin);
}

double Counter::getAreaByArea(double getMin, double getMax, double areaMin, double areaMax, double areaNum)
{
    // For 15 in [10, 20] mapped onto [0, 100], the fraction is 0.5 and the result 50.
    return getScaleArea(getAreaScale(areaNum, areaMin, areaMax), getMin, getMax);
}

double Counter::addValue(double targetValue, double value)
{
    const double sign = targetValue < 0 ? -1 : 1;
    // With 3, a target of -5 becomes -8. A negative value pulls toward zero and can cross it: 5
    // with -7 gives -2.
    return sign * (std::abs(targetValue) + value);
}

} // namespace tkit::utils
