#pragma once
// The status code of an HTTP response, sent before the transfer completes or fails.

#include "runtime/core/Event.h"

namespace runtime::io {

class HTTPStatusEvent : public core::Event {
public:
    static constexpr std::string_view HTTP_STATUS = "httpStatus";

    HTTPStatusEvent(std::string type, int status)
        : Event(std::move(type))
        , status_(status)
    {
    }

    int status() const { return status_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<HTTPStatusEvent>(*this); }

private:
    int status_;
};

} // namespace runtime::io
