#pragma once
// The dressing events that pass between the wardrobe, the figure, the dressing room and the task run.
// "dressOn" and "dressOff" carry a garment id and bubble up from a wardrobe row; the other three are
// plain events without data.

#include "runtime/core/Value.h"
#include "tkit/event/QoEvent.h"

#include <memory>
#include <string_view>

namespace mirel::event {

class DressEvent : public tkit::event::QoEvent {
public:
    // A wardrobe row asks for its garment to be put on or taken off.
    static constexpr std::string_view DRESS_ON = "dressOn";
    static constexpr std::string_view DRESS_OFF = "dressOff";
    // The figure changed what it wears.
    static constexpr std::string_view POSER_CHANGE = "poserChange";
    // The dressing room drops the outfit, or confirms it.
    static constexpr std::string_view DROP_DRESS = "dropDress";
    static constexpr std::string_view OVER_DRESS = "overDress";

    explicit DressEvent(
        std::string_view type, runtime::core::Value payload = nullptr, bool bubbles = false, bool cancelable = false)
        : QoEvent(type, std::move(payload), bubbles, cancelable)
    {
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<DressEvent>(*this); }
};

} // namespace mirel::event
