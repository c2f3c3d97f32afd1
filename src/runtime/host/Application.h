#pragma once
// The running application as the operating system sees it: its name for the system and the user's
// language, the screen, keep-awake, exit, the host-command channel, and the notices "activate",
// "deactivate", "invoke", "keyDown", "keyUp" and "exiting" (cancelable: a listener may keep the
// application open).

#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace runtime::display {
struct KeyInput;
}

namespace runtime::host {

class Application : public core::EventDispatcher {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
    };

    static Application& instance();

    // The operating system's own name ("Linux"), unless the command line set another.
    const std::string& osName() const { return osName_; }
    void setOsName(std::string name) { osName_ = std::move(name); }
    // The user's language as a short code: "en", "fr", and for Chinese with its region, "zh-CN" or "zh-TW".
    const std::string& language() const { return language_; }
    void setLanguage(std::string code) { language_ = std::move(code); }
    // The screen's size in pixels; the host sets it.
    Resolution screenResolution() const { return screen_; }
    void setScreenResolution(int width, int height) { screen_ = {width, height}; }
    // Whether the screen is kept from dimming and locking; the window host applies it.
    bool keepAwake() const { return keepAwake_; }
    void setKeepAwake(bool on) { keepAwake_ = on; }
    // True while the application is in the foreground.
    bool active() const { return active_; }

    // Ends the application after the event being handled, with no "exiting" notice.
    void exit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // The host-command channel: "quit" ends the application; other commands are only written to the log.
    void hostCommand(std::string_view command, std::string_view arguments = {});

    // Notices from the host. Each one sends its event, also when the state does not change (a window
    // that gains the focus at launch sends "activate" with no "deactivate" before it).
    void hostActivate();
    void hostDeactivate();
    // The system or the user asks to close: sends "exiting" and, unless a listener prevented it, ends
    // the application. Returns whether it ends.
    bool hostExiting();
    void hostInvoke(std::vector<std::string> arguments);
    // Every key also reaches the application, as "keyDown" and "keyUp", whatever has the focus.
    void hostKey(const display::KeyInput& key);

    // The name the operating system gives itself, and the language its environment names.
    static std::string systemOsName();
    static std::string systemLanguage();
    // A locale name as the environment writes it ("zh_TW.UTF-8", "pt_BR") as a short code ("zh-TW", "pt").
    static std::string languageCode(std::string_view locale);

private:
    std::string osName_ = systemOsName();
    std::string language_ = systemLanguage();
    Resolution screen_;
    bool keepAwake_ = false;
    bool active_ = true;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

} // namespace runtime::host
