#pragma once
// The floating messages: a queue released one message per interval onto the topmost layer, the message
// objects pooled and reused.

#include "common/pool/BasePool.h"
#include "common/view/alert/ScreenMessage.h"
#include "runtime/core/Timer.h"
#include "tkit/utils/core/Singleton.h"

#include <deque>
#include <string>

namespace common::center {

using runtime::core::Ref;

class ScreenCenter : public tkit::utils::core::Singleton {
public:
    static Ref<ScreenCenter> getInstance() { return getInstanceOrCreate<ScreenCenter>(); }
    // Queues the message on the single instance.
    static void showMsg(const std::string& content = "", int time = view::alert::ScreenMessage::kDefaultTime)
    {
        getInstance()->queueMsg(content, time);
    }

    // Appends the message; when no release is under way, the first shows at once and the timer starts.
    void queueMsg(const std::string& content = "", int time = view::alert::ScreenMessage::kDefaultTime);
    void setShowMsgDelay(double ms = kDefaultDelay);

    bool releasing() const { return timer_->running(); }
    std::size_t waiting() const { return queue_.size(); }

    Ref<pool::BasePool<view::alert::ScreenMessage>> messagePool =
        runtime::core::make<pool::BasePool<view::alert::ScreenMessage>>();

    static constexpr double kDefaultDelay = 350;

protected:
    void constructed() override;

private:
    struct Waiting {
        std::string content;
        int time;
    };
    void release();

    std::deque<Waiting> queue_;
    Ref<runtime::core::Timer> timer_;
};

} // namespace common::center
