/*
 * Turns the runtime's frame event into one pass over the registered functions. Construction
 * creates the listening shape and takes the first clock reading; each frame event then measures
 * the gap, reports an overlong one, and runs the table.
 */
#include "tkit/driver/EnterFrameDriver.h"

#include "runtime/core/Clock.h"
#include "runtime/display/Shape.h"
#include "tkit/TkitSetting.h"
#include "tkit/event/QoEvent.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

namespace tkit::driver {

namespace {
std::uint32_t clockMs() { return static_cast<std::uint32_t>(runtime::core::Clock::now()); }
} // namespace

void EnterFrameDriver::constructed()
{
    Singleton::constructed();
    startup();
}

void EnterFrameDriver::startup()
{
    _dis = runtime::core::make<runtime::display::Shape>();
    _dis->addEventListener(runtime::core::Event::ENTER_FRAME, {this, &EnterFrameDriver::onEnterFrame});
    prevTime = clockMs();
}

void EnterFrameDriver::regist(const Function& func) { _dic.add(func); }

void EnterFrameDriver::remove(const Function& func) { _dic.remove(func); }

bool EnterFrameDriver::has(const Function& func) const { return _dic.has(func); }

void EnterFrameDriver::onEnterFrame()
{
    const std::uint32_t now = clockMs();
    // Unsigned subtraction survives a wrap of the 32-bit clock value: from 4294967290 to 10 gives
    // 16.
    frameSpaceTime = now - prevTime;
    if (static_cast<std::int64_t>(frameSpaceTime) > TkitSetting::minCheatTime) {
        runtime::core::Event cheat(std::string(event::QoEvent::TIME_CHEAT));
        utils::broadcast::GlobalBroadcast::dispatchEvent(cheat);
    }
    _dic.callAll();
    // Moved on only after the calls, so during a pass the functions still read the previous pass's
    // start here.
    prevTime = now;
}

} // namespace tkit::driver
