/*
 * Makes the shared source on first use and seeds it from the steady clock's ticks.
 */
#include "runtime/core/Random.h"

#include <chrono>

namespace runtime::core {

Random::Random()
    : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

Random& Random::global()
{
    static Random instance;
    return instance;
}

} // namespace runtime::core
