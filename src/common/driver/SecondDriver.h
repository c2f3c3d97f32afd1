#pragma once
// The per-second ticker: turns the frame driver's intervals into ticks of one second each and calls its
// functions on every tick, catching up with several ticks in one frame when frames come late.

#include "tkit/driver/CallbackTable.h"
#include "tkit/utils/core/Singleton.h"

namespace common::driver {

class SecondDriver : public tkit::utils::core::Singleton {
public:
    using Function = tkit::driver::CallbackTable::Function;

    // The smallest factor taken: the tick length never falls below 1 ms.
    static constexpr double kMinSpeed = 0.001;
    static constexpr int kBaseSecondMs = 1000;

    // Milliseconds of one tick: 1000 × speed.
    static inline int secondMs = kBaseSecondMs;

    // The ticker, counting from its first call.
    static Ref<SecondDriver> getInstance() { return getInstanceOrCreate<SecondDriver>(); }

    // A larger factor makes ticks longer: 2 gives one tick every 2000 ms. Factors below kMinSpeed, and
    // a factor that is not a number, are taken as kMinSpeed; a tick never outgrows an int.
    static double speed() { return _speed; }
    static void setSpeed(double value);

    // Keeps `func` (an equal one keeps its entry) and calls it once at once; then on every tick until
    // removed, its object kept alive until then.
    void regist(const Function& func);
    void remove(const Function& func);

    // Milliseconds gathered towards the next tick.
    int secondCache = 0;

protected:
    void constructed() override;

private:
    void onFrame();

    static inline double _speed = 1;
    tkit::driver::CallbackTable _dic;
};

} // namespace common::driver
