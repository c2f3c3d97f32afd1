#pragma once
// The framework's event with a data payload, and the type names the framework itself sends.

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace tkit::event {

class QoEvent : public runtime::core::Event {
public:
    // The bus's wrapper of every event while GlobalBroadcast::eventExtention is on.
    static constexpr std::string_view GLOBAL_EVENT = "globalEvent";
    static constexpr std::string_view DISPOSE = "dispose";
    // A bitmap clip reached its stop frame.
    static constexpr std::string_view STOP = "qostop";
    // A frame gap longer than TkitSetting::minCheatTime, on the bus.
    static constexpr std::string_view TIME_CHEAT = "timeCheat";

    explicit QoEvent(
        std::string_view type, runtime::core::Value payload = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::string(type), bubbles, cancelable)
        , data(std::move(payload))
    {
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<QoEvent>(*this); }

    // Any value, or nothing (undefined) when none was given.
    runtime::core::Value data;
};

} // namespace tkit::event
