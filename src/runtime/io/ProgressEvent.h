#pragma once
// The progress of a transfer: bytes received so far and the bytes expected (0 while unknown).

#include "runtime/core/Event.h"

#include <cstdint>

namespace runtime::io {

class ProgressEvent : public core::Event {
public:
    static constexpr std::string_view PROGRESS = "progress";

    ProgressEvent(std::string type, std::uint64_t bytesLoaded, std::uint64_t bytesTotal)
        : Event(std::move(type))
        , bytesLoaded_(bytesLoaded)
        , bytesTotal_(bytesTotal)
    {
    }

    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<ProgressEvent>(*this); }

private:
    std::uint64_t bytesLoaded_;
    std::uint64_t bytesTotal_;
};

} // namespace runtime::io
