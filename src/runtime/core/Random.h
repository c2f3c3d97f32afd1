#pragma once
// The seedable random source behind every random choice of the games, so that a run with a given seed
// repeats exactly.

#include <cstdint>
#include <random>

namespace runtime::core {

class Random {
public:
    // The process-wide source; seeded from the clock unless seed() is called.
    static Random& global();

    void seed(std::uint64_t value) { engine_.seed(value); }
    // A double in [0, 1).
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // A whole number in [low, high].
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
    }

private:
    Random();
    std::mt19937_64 engine_;
};

} // namespace runtime::core
