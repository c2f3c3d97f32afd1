#pragma once
// Sent while a sound's bytes arrive: how many have come, of how many.

#include "runtime/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime::audio {

class ProgressEvent : public core::Event {
public:
    static constexpr std::string_view PROGRESS = "progress";

    ProgressEvent(std::string type, std::uint64_t bytesLoaded, std::uint64_t bytesTotal);

    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

    std::unique_ptr<core::Event> clone() const override;

private:
    std::uint64_t bytesLoaded_;
    std::uint64_t bytesTotal_;
};

} // namespace runtime::audio
