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

Value Random::element(const Array& array)
{
    if (array.empty()) {
        return Value(nullptr);
    }
    return array[static_cast<std::size_t>(integer(0, static_cast<std::int32_t>(array.size()) - 1))];
}

Array Random::randomArr(const Array& arr)
{
    Array copy = arr;
    for (std::size_t i = copy.size(); i != 0; --i) {
        const auto index = static_cast<std::size_t>(std::floor(draw() * static_cast<double>(i)));
        Value picked = copy[index];
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
        copy.push_back(std::move(picked));
    }
    return copy;
}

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
