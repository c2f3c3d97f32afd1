#pragma once
// The usual text form of an event: its class name, type, bubbles, cancelable and phase.

#include "runtime/core/Event.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace event {

class EventText {
public:
    // "[GlobalEvent type="QUIT" bubbles=false cancelable=false eventPhase=2]"
    static std::string of(const runtime::core::Event& event, std::string_view className)
    {
        return fmt::format("[{} type=\"{}\" bubbles={} cancelable={} eventPhase={}]", className, event.type(),
            event.bubbles(), event.cancelable(), static_cast<int>(event.eventPhase()));
    }
};

} // namespace event
