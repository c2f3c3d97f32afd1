#pragma once
// The end of a transfer that failed, with a text that says why: "ioError" when the source could not be
// read or decoded, "securityError" when the path was refused.

#include "runtime/core/Event.h"

#include <string>

namespace runtime::io {

class ErrorEvent : public core::Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view SECURITY_ERROR = "securityError";

    ErrorEvent(std::string type, std::string text)
        : Event(std::move(type))
        , text_(std::move(text))
    {
    }

    const std::string& text() const { return text_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<ErrorEvent>(*this); }

private:
    std::string text_;
};

} // namespace runtime::io
