#pragma once
// Sent when a sound cannot be had: a missing or unreadable file, or bytes that are no sound we play.

#include "runtime/core/Event.h"

#include <string>
#include <string_view>

namespace runtime::audio {

class IOErrorEvent : public core::Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";

    IOErrorEvent(std::string type, std::string text);

    const std::string& text() const { return text_; }

    std::unique_ptr<core::Event> clone() const override;

private:
    std::string text_;
};

} // namespace runtime::audio
