#include "common/driver/SecondDriver.h"

#include "tkit/driver/EnterFrameDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace common::driver {

using tkit::driver::EnterFrameDriver;

void SecondDriver::constructed()
{
    Singleton::constructed();
    EnterFrameDriver::getInstance()->regist({this, &SecondDriver::onFrame});
}

void SecondDriver::setSpeed(double value)
{
    // Not a number counts as too small; a tick too long for an int is as long as an int allows.
    _speed = std::isnan(value) ? kMinSpeed : std::max(value, kMinSpeed);
    constexpr double kLongest = std::numeric_limits<int>::max();
    secondMs = std::max(1, static_cast<int>(std::min(kBaseSecondMs * _speed, kLongest)));
}

void SecondDriver::regist(const Function& func)
{
    _dic.add(func);
    func();
}

void SecondDriver::remove(const Function& func) { _dic.remove(func); }

void SecondDriver::onFrame()
{
    secondCache += static_cast<int>(EnterFrameDriver::frameSpaceTime);
    while (secondCache > secondMs) {
        secondCache -= secondMs;
        _dic.callAll();
    }
}

} // namespace common::driver
