#pragma once
// The system's message box on a desktop. It waits for the player on a thread of its own, so the frames go
// on, and tells the answer between frames: the chosen button, or a cancel when the box was closed.

#include "phone/Dialogs.h"

namespace phone::desktop {

class DesktopDialogs : public Dialogs {
public:
    bool isSupported() override { return true; }
    std::string version() override;
    void alert(int id, const std::string& title, const std::string& message, const std::string& button) override;
    void choice(
        int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override;

private:
    void answer(int id, int button);
};

} // namespace phone::desktop
