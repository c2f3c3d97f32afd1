/*
 * Advances a seconds counter on each call from the per-second driver and runs the functions booked
 * for the second just reached. Bookings are grouped by timestamp, and a function appears at most
 * once within a second. Functions may change the bookings while they run, so onTick looks them up
 * again before each call.
 */
#include "common/driver/ClockDriver.h"

#include "common/driver/SecondDriver.h"

#include <algorithm>

namespace common::driver {

void ClockDriver::constructed()
{
    Singleton::constructed();
    SecondDriver::getInstance()->regist({this, &ClockDriver::onTick});
}

void ClockDriver::regist(std::int32_t timestamp, const Function& func, bool once)
{
    auto& bookings = _dic[timestamp];
    auto found = std::find_if(bookings.begin(), bookings.end(), [&](const Booking& b) { return b.func == func; });
    if (found != bookings.end()) {
        *found = {func.owning(), once};
    } else {
        bookings.push_back({func.owning(), once});
    }
}

void ClockDriver::remove(std::int32_t timestamp, const Function& func)
{
    auto second = _dic.find(timestamp);
    if (second == _dic.end()) {
        return;
    }
    std::erase_if(second->second, [&](const Booking& b) { return b.func == func; });
    // An emptied second is dropped so that the map does not grow with seconds that have nothing
    // booked.
    if (second->second.empty()) {
        _dic.erase(second);
    }
}

void ClockDriver::removeTimestamp(std::int32_t timestamp) { _dic.erase(timestamp); }

void ClockDriver::onTick()
{
    // The step comes before the lookup: after setTimestamp(100) the next tick runs the bookings of
    // 101, not those of 100.
    ++_timestamp;
    // The local copy keeps the loop on this second even if a booked function calls setTimestamp.
    const std::int32_t now = _timestamp;
    auto second = _dic.find(now);
    if (second == _dic.end()) {
        return;
    }
    // A booked function may book or cancel others: walk a copy and call only what is still booked.
    const std::vector<Booking> due = second->second;
    for (const Booking& booking : due) {
        auto current = _dic.find(now);
        if (current == _dic.end()) {
            return;
        }
        auto& bookings = current->second;
        auto still =
            std::find_if(bookings.begin(), bookings.end(), [&](const Booking& b) { return b.func == booking.func; });
        if (still == bookings.end()) {
            continue;
        }
        // Read before the call, since the function may change the list and leave the iterator
        // invalid.
        const bool once = still->once;
        booking.func();
        if (once) {
            remove(now, booking.func);
        }
    }
}

} // namespace common::driver
