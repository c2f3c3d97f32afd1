/*
 * Schedules the daily reminder and reacts when the player picks it. send() hooks up the listeners
 * on its first call, clears what is scheduled, then schedules one notification under a fixed id.
 * chosen() runs later, from the service's event, and cancels the notification that the event
 * names.
 */
#include "mobile/LocalNotification.h"

#include "mobile/RudAne.h"
#include "phone/Extensions.h"
#include "phone/Notice.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Convert.h"

#include <fmt/format.h>

namespace mobile {

namespace {
phone::Notifications& notifications() { return *phone::Extensions::installed().notifications; }
} // namespace

void LocalNotification::send(const std::string& title)
{
    if (!started_) {
        // Set before the attempt, so a subscription that throws is logged once and not tried again
        // by later calls.
        started_ = true;
        try {
            notifications().addEventListener(phone::Notifications::SHOWN, {this, [](runtime::core::Event&) {}});
            notifications().addEventListener(phone::Notifications::CHOSEN, {this, &LocalNotification::chosen});
        } catch (const std::exception& error) {
            ane_.log(std::string("ERROR:") + error.what());
        }
    }
    notifications().cancelAll();
    notifications().setBadge(kBadge);
    phone::Notifications::Notification notification;
    notification.title = title;
    notification.body = kBody;
    // An absolute time in seconds: sent at 1,000,000, it first fires at 1,003,600, and the daily
    // repeat counts from there.
    notification.fireAt = runtime::core::Clock::wallSeconds() + kDelaySeconds;
    notification.repeat = phone::Notifications::Repeat::Daily;
    notification.icon = phone::Notifications::Icon::Flag;
    ane_.log(fmt::format("scheduling notification {} in {} s", kId, kDelaySeconds));
    try {
        notifications().schedule(kId, notification);
    } catch (const std::exception& error) {
        ane_.log(std::string("ERROR") + error.what());
    }
}

void LocalNotification::chosen(runtime::core::Event& event)
{
    const auto& notice = phone::Notice::of(event);
    ane_.log(event.type() + "::[" + notice.subject + "]::" + notice.data);
    try {
        // The notice carries the id as text, so "1234" becomes 1234 again for the cancel call.
        notifications().cancel(static_cast<int>(runtime::core::convert::toNumber(notice.subject)));
    } catch (const std::exception&) {
        // A notification that is already gone needs no cancelling.
    }
}

} // namespace mobile
