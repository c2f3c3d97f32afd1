#pragma once
// Wall-clock seconds written as this device's local date and time, the portal's form of a time.

#include <string>

namespace portal::device {

struct LocalTime {
    // "YYYY-MM-DD hh:mm:ss", every field but the year two digits.
    static std::string format(double seconds);
    // "YYYY-MM-DD hh:mm", for a slot's save time.
    static std::string formatMinutes(double seconds);
};

} // namespace portal::device
