#pragma once
// Notifications scheduled on the device. It sends SHOWN and CHOSEN with the notice's type (data is the
// notification's own data, subject its identifier).

#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>

namespace phone {

class Notifications : public runtime::core::EventDispatcher {
public:
    static constexpr std::string_view SHOWN = "notificationShown";
    static constexpr std::string_view CHOSEN = "notificationChosen";

    enum class Repeat { Never, Daily };
    enum class Icon { Flag, Alert };

    struct Notification {
        std::string title;
        std::string body;
        // Seconds since the epoch.
        double fireAt = 0;
        Repeat repeat = Repeat::Never;
        Icon icon = Icon::Flag;
    };

    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;
    virtual void schedule(int id, const Notification& notification) = 0;
};

} // namespace phone
