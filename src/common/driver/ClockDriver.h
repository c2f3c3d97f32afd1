#pragma once
// The game clock: a timestamp in whole seconds that advances by one on every tick of the per-second
// ticker, with functions booked for a given second.

#include "runtime/core/Callback.h"
#include "tkit/utils/core/Singleton.h"

#include <cstdint>
#include <map>
#include <vector>

namespace common::driver {

class ClockDriver : public tkit::utils::core::Singleton {
public:
    using Function = runtime::core::Callback<void()>;

    // The clock; built on first use, when it advances at once from 0 to 1.
    static Ref<ClockDriver> getInstance() { return getInstanceOrCreate<ClockDriver>(); }
    static Ref<ClockDriver> getIns() { return getInstance(); }

    // The current second of the single instance.
    static std::int32_t timestamp() { return getInstance()->_timestamp; }

    std::int32_t currentTimestamp() const { return _timestamp; }
    // Moves the clock at once; bookings of the seconds skipped never run.
    void setTimestamp(std::int32_t value) { _timestamp = value; }

    // Books `func` for the second `timestamp`, replacing its earlier booking for that second. A booking
    // with `once` runs once; without, whenever the clock reaches that second. It keeps its object alive.
    void regist(std::int32_t timestamp, const Function& func, bool once = true);
    void remove(std::int32_t timestamp, const Function& func);
    void removeTimestamp(std::int32_t timestamp);

protected:
    void constructed() override;

private:
    struct Booking {
        Function func;
        bool once;
    };
    void onTick();

    std::int32_t _timestamp = 0;
    std::map<std::int32_t, std::vector<Booking>> _dic;
};

} // namespace common::driver
