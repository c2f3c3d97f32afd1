/*
 * Flattens each alert or choice into one log line that starts with its id, the number an answer
 * has to carry back.
 */
#pragma once
// Dialogs that record what they were asked to show; the test answers through Calls::notify.

#include "mobile/support/Calls.h"
#include "phone/Dialogs.h"

namespace mobile_test {

class RecordingDialogs : public phone::Dialogs {
public:
    Calls calls;

    bool isSupported() override
    {
        // This question is logged, unlike version(), so it takes a place in the expected call
        // order.
        calls("isSupported");
        return true;
    }
    std::string version() override { return "1.4"; }
    void alert(int id, const std::string& title, const std::string& message, const std::string& button) override
    {
        calls("alert " + std::to_string(id) + " " + title + "|" + message + "|" + button);
    }
    void choice(
        int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override
    {
        // Choice 7 with title "Quit?", no message and buttons OK and Cancel becomes "choice 7
        // Quit?||OK|Cancel".
        std::string text = "choice " + std::to_string(id) + " " + title + "|" + message;
        for (const auto& button : buttons) {
            text += "|" + button;
        }
        calls(text);
    }
};

} // namespace mobile_test
