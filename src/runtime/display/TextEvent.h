#pragma once
// Text typed into the focused object, or a link in a text field activated; cancelling textInput keeps
// the text out of the field.

#include "runtime/core/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace runtime::display {

class TextEvent : public core::Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";
    static constexpr std::string_view LINK = "link";

    explicit TextEvent(std::string type, bool bubbles = true, bool cancelable = true, std::string text = {})
        : core::Event(std::move(type), bubbles, cancelable)
        , text_(std::move(text))
    {
    }

    const std::string& text() const { return text_; }

    std::unique_ptr<core::Event> clone() const override { return std::make_unique<TextEvent>(*this); }

private:
    std::string text_;
};

} // namespace runtime::display
