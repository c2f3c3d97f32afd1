#pragma once
// Random signs, reals, whole numbers, list elements, shuffles and weighted picks, all drawn from the
// runtime's one uniform source.

#include "runtime/core/Value.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

    // The same on typed lists; element gives nothing for an empty list.
    template <class T>
    static std::optional<T> element(const std::vector<T>& array)
    {
        if (array.empty()) {
            return std::nullopt;
        }
        return array[static_cast<std::size_t>(integer(0, static_cast<std::int32_t>(array.size()) - 1))];
    }
    template <class T>
    static std::vector<T> randomArr(const std::vector<T>& arr)
    {
        std::vector<T> copy = arr;
        for (std::size_t i = copy.size(); i != 0; --i) {
            const auto index = static_cast<std::size_t>(std::floor(draw() * static_cast<double>(i)));
            T picked = copy[index];
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
            copy.push_back(std::move(picked));
        }
        return copy;
    }

    // One draw in [0, 1).
    static double draw();
};

} // namespace tkit::utils
