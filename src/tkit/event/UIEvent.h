/*
 * Defines a plain event class together with the type strings that senders and listeners share.
 */
#pragma once
// The event types of the framework's controls; the events carry nothing beyond their type.

#include "runtime/core/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace tkit::event {

class UIEvent : public runtime::core::Event {
public:
    // Listeners are matched by the text of the type, so use these constants instead of retyping
    // the strings, whose spelling can differ from the constant's name.
    static constexpr std::string_view CHANGE = "qochange";
    static constexpr std::string_view SLIDE = "qoslide";
    static constexpr std::string_view SELECT = "qoselect";
    static constexpr std::string_view SELECT_RELEASE = "realeseSelect";
    static constexpr std::string_view PAGE_TURN = "pageturn";
    static constexpr std::string_view DATA_UPDATE = "dataupdate";
    static constexpr std::string_view PREV = "prev";
    static constexpr std::string_view NEXT = "next";
    static constexpr std::string_view COMPLETE = "qocomplete";

    explicit UIEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(std::string(type), bubbles, cancelable)
    {
    }

    // Copies as UIEvent, so a clone keeps its dynamic type when handled through the base pointer.
    std::unique_ptr<Event> clone() const override { return std::make_unique<UIEvent>(*this); }
};

} // namespace tkit::event
