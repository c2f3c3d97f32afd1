#pragma once
// Second counts of the usual spans, and the system time as timestamps.

#include <cstdint>

namespace tkit::utils {

class Seconder {
public:
    static constexpr std::int32_t MIN = 60;
    static constexpr std::int32_t QUART = 900;
    static constexpr std::int32_t HALF = 1800;
    static constexpr std::int32_t HOUR = 3600;
    static constexpr std::int32_t HOUR_12 = 43200;
    static constexpr std::int32_t DAY = 86400;

    // Whole milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t getSysTimeStampMS();
    // Whole seconds since then.
    static std::int32_t getSysTimestamp();
};

} // namespace tkit::utils
