/*
 * Checks what the shared Application object reports about its surroundings and how it passes the
 * host's notices on to listeners. A headless host plays the system: its calls become events on the
 * Application, and a listener can refuse an exit request by preventing the event's default. Exits
 * ordered through the Application itself skip that question and just set the exit code.
 */
#include "runtime/host/Application.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/InvokeEvent.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;
using host::Application;

TEST(Application, ReportsTheSystemAndTheLanguage)
{
    EXPECT_EQ(Application::instance().osName(), "Linux");
    // Chinese keeps its region, written in capitals after a hyphen, while other languages lose
    // theirs. The encoding after the dot and the modifier after the at sign are dropped, and C,
    // POSIX and an empty locale count as English.
    const std::vector<std::pair<std::string, std::string>> locales = {
        {"en_US.UTF-8", "en"},
        {"zh_CN.UTF-8", "zh-CN"},
        {"zh_TW", "zh-TW"},
        {"zh_hk.utf8", "zh-HK"},
        {"pt_BR", "pt"},
        {"de", "de"},
        {"C", "en"},
        {"POSIX", "en"},
        {"", "en"},
        {"sr_RS@latin", "sr"},
        {"zh", "zh"},
    };
    for (const auto& [locale, code] : locales) {
        EXPECT_EQ(Application::languageCode(locale), code) << locale;
    }
}

TEST(Application, NoticesReachListenersAndExitingCanBeRefused)
{
    host::headless::HeadlessHost::Settings settings;
    settings.arguments = {"--from-test"};
    host::headless::HeadlessHost host(core::make<display::Stage>(), settings);
    Application& application = Application::instance();
    std::vector<std::string> heard;
    auto note = [&](core::Event& e) { heard.push_back(e.type()); };
    for (std::string_view type : {core::Event::ACTIVATE, core::Event::DEACTIVATE, core::Event::EXITING}) {
        application.addEventListener(type, note);
    }
    std::vector<std::string> invoked;
    application.addEventListener(
        host::InvokeEvent::INVOKE, [&](core::Event& e) { invoked = static_cast<host::InvokeEvent&>(e).arguments(); });
    std::vector<std::uint32_t> keys;
    application.addEventListener(display::KeyboardEvent::KEY_DOWN,
        [&](core::Event& e) { keys.push_back(static_cast<display::KeyboardEvent&>(e).keyCode()); });

    host.frames(1);
    // The listener was added after the host was built and still got the arguments, so they are
    // handed over no earlier than the first frame.
    EXPECT_EQ(invoked, (std::vector<std::string>{"--from-test"}));
    host.deactivate();
    EXPECT_FALSE(application.active());
    host.activate();
    host.activate();
    EXPECT_TRUE(application.active());
    host.pressKey(display::Keyboard::BACK);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{display::Keyboard::BACK}));

    // The listener is kept in a variable because removing it below takes the same listener that
    // was added.
    core::Listener refuse = [](core::Event& e) { e.preventDefault(); };
    application.addEventListener(core::Event::EXITING, refuse);
    EXPECT_FALSE(host.requestExit());
    EXPECT_FALSE(application.exitRequested());
    application.removeEventListener(core::Event::EXITING, refuse);
    EXPECT_TRUE(host.requestExit());
    EXPECT_TRUE(application.exitRequested());
    // The second call to activate is passed on although the application was active already. The
    // refused exit request is listed too, since the notice has to go out before anyone can refuse
    // it.
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate", "activate", "exiting", "exiting"}));
}

TEST(Application, ExitAndTheQuitCommandEndWithoutTheExitingNotice)
{
    Application& application = Application::instance();
    bool exiting = false;
    application.addEventListener(core::Event::EXITING, [&](core::Event&) { exiting = true; });
    // A command other than quit must not end the application.
    application.hostCommand("fullscreen", "true");
    EXPECT_FALSE(application.exitRequested());
    application.hostCommand("quit");
    EXPECT_TRUE(application.exitRequested());
    EXPECT_EQ(application.exitCode(), 0);
    application.exit(3);
    // A later exit replaces the code 0 that the quit command had left.
    EXPECT_EQ(application.exitCode(), 3);
    EXPECT_FALSE(exiting);
}
