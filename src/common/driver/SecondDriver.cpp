#include "common/driver/SecondDriver.h"

#include "tkit/driver/EnterFrameDriver.h"

#include <algorithm>

namespace common::driver {

using tkit::driver::EnterFrameDriver;

void SecondDriver::constructed()
{
    Singleton::constructed();
    EnterFrameDriver::getInstance()->regist({this, &SecondDriver::onFrame});
}

void SecondDriver::setSpeed(double value)
{
    _speed = std::max(value, kMinSpeed);
    secondMs = std::max(1, static_cast<int>(kBaseSecondMs * _speed));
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
