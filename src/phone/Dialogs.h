#pragma once
// The system's own dialogs. It sends CANCELLED and CLOSED with the dialog's identifier (subject) and, on
// CLOSED, the index of the chosen button as text (data, "0" for the first).

#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace phone {

class Dialogs : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view CANCELLED = "dialogCancelled";
    static constexpr std::string_view CLOSED = "dialogClosed";

    virtual bool isSupported() = 0;
    virtual std::string version() = 0;
    virtual void alert(int id, const std::string& title, const std::string& message, const std::string& button) = 0;
    virtual void choice(
        int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) = 0;
};

} // namespace phone
