/*
 * Splits wall-clock seconds into the device's local calendar fields and prints them with or
 * without the seconds.
 */
#include "portal/device/LocalTime.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace portal::device {

namespace {
std::tm local(double seconds)
{
    // Rounding down keeps times before the epoch in their own second: -0.5 becomes -1, not 0.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm fields{};
    localtime_r(&whole, &fields);
    return fields;
}

// tm_year counts from 1900: 124 is printed as 2024.
constexpr int kYearBase = 1900;
} // namespace

std::string LocalTime::format(double seconds)
{
    const std::tm t = local(seconds);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + kYearBase, t.tm_mon + 1, t.tm_mday, t.tm_hour,
        t.tm_min, t.tm_sec);
}

std::string LocalTime::formatMinutes(double seconds)
{
    const std::tm t = local(seconds);
    return fmt::format(
        "{}-{:02}-{:02} {:02}:{:02}", t.tm_year + kYearBase, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
}

} // namespace portal::device
