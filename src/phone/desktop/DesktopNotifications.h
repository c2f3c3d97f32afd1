#pragma once
// Notifications on a desktop: nothing is scheduled, so none is ever shown or chosen.

#include "phone/Notifications.h"
#include "phone/desktop/Unsupported.h"

namespace phone::desktop {

class DesktopNotifications : public Notifications {
public:
    void cancel(int) override {}
    void cancelAll() override {}
    void setBadge(int) override { Unsupported::say("badge number"); }
    void schedule(int, const Notification&) override { Unsupported::say("local notification"); }
};

} // namespace phone::desktop
