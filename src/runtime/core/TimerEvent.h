#pragma once
// The event a timer sends on each tick ("timer") and after its last one ("timerComplete").

#include "runtime/core/Event.h"

#include <memory>
#include <string_view>

namespace runtime::core {

class TimerEvent : public Event {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(std::string(type), bubbles, cancelable)
    {
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }
};

} // namespace runtime::core
