#include "tkit/utils/Random.h"

#include "runtime/core/Random.h"
#include "tkit/utils/Mapper.h"

#include <cmath>

namespace tkit::utils {

using runtime::core::Array;
using runtime::core::Value;

namespace {
constexpr double kHalf = 0.5;
}

double Random::draw() { return runtime::core::Random::global().next(); }

int Random::direction() { return draw() < kHalf ? 1 : -1; }

double Random::number(double start, double end) { return start + (end - start) * draw(); }

std::int32_t Random::integer(std::int32_t start, std::int32_t end)
{
    const double width = static_cast<double>(end) - static_cast<double>(start);
    return runtime::core::convert::toInt32(static_cast<double>(start) + std::floor(width * draw() + kHalf));
}

Value Random::element(const Array& array) { return element<Value>(array).value_or(Value(nullptr)); }

Array Random::randomArr(const Array& arr) { return randomArr<Value>(arr); }

Value Random::elementWithChance(const Array& array, std::string_view valueName)
{
    double sum = 0;
    for (const Value& item : array) {
        sum += Mapper::property(item, valueName).toNumber();
    }
    if (array.empty() || !(sum > 0)) {
        return Value(nullptr);
    }
    const double x = sum * draw();
    double running = 0;
    for (const Value& item : array) {
        running += Mapper::property(item, valueName).toNumber();
        if (x < running) {
            return item;
        }
    }
    return Value(nullptr);
}

} // namespace tkit::utils
