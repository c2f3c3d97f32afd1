/*
 * Keeps a map of pending notifications beside the call log, so a test can check both what was
 * asked and what is left at the end.
 */
#pragma once
// A notification service that keeps the scheduled notifications, as the device would.

#include "mobile/support/Calls.h"
#include "phone/Notifications.h"

#include <map>

namespace mobile_test {

class RecordingNotifications : public phone::Notifications {
public:
    Calls calls;
    std::map<int, Notification> scheduled;
    int badge = 0;

    void cancel(int id) override
    {
        scheduled.erase(id);
        calls("cancel " + std::to_string(id));
    }
    void cancelAll() override
    {
        scheduled.clear();
        calls("cancelAll");
    }
    // The badge is kept but not logged.
    void setBadge(int number) override { badge = number; }
    void schedule(int id, const Notification& notification) override
    {
        calls("schedule " + std::to_string(id));
        // An id scheduled again replaces the earlier notification, while the log keeps both calls.
        scheduled[id] = notification;
    }
};

} // namespace mobile_test
