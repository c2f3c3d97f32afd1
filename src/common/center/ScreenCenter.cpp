/*
 * Shows queued text messages one at a time, spaced by a timer. queueMsg appends and, when the
 * timer is idle, calls release directly; from then on each timer tick calls release again. The
 * tick that finds the queue empty stops the timer, so the next message shows at once.
 */
#include "common/center/ScreenCenter.h"

#include "common/SysSetting.h"
#include "common/driver/StageDriver.h"
#include "common/system/AppLayer.h"
#include "runtime/core/TimerEvent.h"

namespace common::center {

using view::alert::ScreenMessage;

void ScreenCenter::constructed()
{
    Singleton::constructed();
    timer_ = runtime::core::make<runtime::core::Timer>(SysSetting::screenDelay);
    timer_->addEventListener(runtime::core::TimerEvent::TIMER, {this, &ScreenCenter::release});
}

void ScreenCenter::queueMsg(const std::string& content, int time)
{
    queue_.push_back({content, time});
    // The push comes first because release would find an empty queue and show nothing.
    if (!timer_->running()) {
        release();
        timer_->start();
    }
}

void ScreenCenter::setShowMsgDelay(double ms) { timer_->setDelay(ms); }

void ScreenCenter::release()
{
    if (queue_.empty()) {
        timer_->stop();
        return;
    }
    Waiting next = std::move(queue_.front());
    queue_.pop_front();
    auto message = messagePool->get();
    message->setContent(next.content);
    message->time = next.time;
    driver::StageDriver::setCenter(*message);
    message->setAlpha(1);
    system::AppLayer::app()->LAYER_MOUSE->addChild(message);
}

} // namespace common::center
