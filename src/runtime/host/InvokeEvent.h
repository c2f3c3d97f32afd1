#pragma once
// The notice that the application was launched, with the words it was launched with.

#include "runtime/core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::host {

class InvokeEvent : public core::Event {
public:
    static constexpr std::string_view INVOKE = "invoke";

    explicit InvokeEvent(std::vector<std::string> arguments)
        : Event(std::string(INVOKE))
        , arguments_(std::move(arguments))
    {
    }

    const std::vector<std::string>& arguments() const { return arguments_; }
    std::unique_ptr<core::Event> clone() const override { return std::make_unique<InvokeEvent>(*this); }

private:
    std::vector<std::string> arguments_;
};

} // namespace runtime::host
