#pragma once
// A key pressed or released, sent to the object with the keyboard focus (or the stage) and bubbling up.
// Key codes are those of Keyboard.

#include "runtime/core/Event.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace runtime::display {

class KeyboardEvent : public core::Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false, std::uint32_t charCode = 0,
        std::uint32_t keyCode = 0, std::int32_t keyLocation = 0, bool ctrlKey = false, bool altKey = false,
        bool shiftKey = false);

    std::uint32_t charCode() const { return charCode_; }
    std::uint32_t keyCode() const { return keyCode_; }
    std::int32_t keyLocation() const { return keyLocation_; }
    bool ctrlKey() const { return ctrl_; }
    bool altKey() const { return alt_; }
    bool shiftKey() const { return shift_; }

    std::unique_ptr<core::Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

private:
    std::uint32_t charCode_;
    std::uint32_t keyCode_;
    std::int32_t keyLocation_;
    bool ctrl_;
    bool alt_;
    bool shift_;
};

} // namespace runtime::display
