#pragma once
// The daily notification that brings the player back: each call replaces every scheduled notification
// of the application by one an hour from now, repeating every day.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <string>

namespace mobile {

class RudAne;

class LocalNotification : public runtime::core::Object {
public:
    static constexpr int kId = 1234;
    static constexpr const char* kBody = "Hello World!";
    static constexpr double kDelaySeconds = 3600;
    static constexpr int kBadge = 1;

    explicit LocalNotification(RudAne& ane)
        : ane_(ane)
    {
    }

    void send(const std::string& title);

private:
    void chosen(runtime::core::Event& notice);

    RudAne& ane_;
    bool started_ = false;
};

} // namespace mobile
