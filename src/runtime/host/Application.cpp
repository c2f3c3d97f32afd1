/*
 * Keeps the application-wide state and turns calls from a host into events for listeners. Ending
 * is a request: exit() only records a flag and a code, which whoever runs the loop has to read.
 * The system's name and language are worked out while the single instance is built, and setters
 * may replace them later.
 */
#include "runtime/host/Application.h"

#include "runtime/core/Log.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/InvokeEvent.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

namespace runtime::host {

namespace {
// What the game is told when the environment names no language.
constexpr std::string_view kFallbackLanguage = "en";
} // namespace

Application& Application::instance()
{
    // Built on first use and kept for the life of the program.
    static core::Ref<Application> application = core::make<Application>();
    return *application;
}

void Application::exit(int code)
{
    core::Log::debug("exit with code {}", code);
    // Control returns to the caller, so the event being handled runs to its end. A later call
    // replaces the code.
    exitRequested_ = true;
    exitCode_ = code;
}

void Application::hostCommand(std::string_view command, std::string_view arguments)
{
    if (command == "quit") {
        exit(0);
        return;
    }
    core::Log::debug("host command \"{}\" \"{}\" has no effect here", command, arguments);
}

void Application::hostActivate()
{
    // The state changes before the event goes out, so listeners that read active() see the new
    // value.
    active_ = true;
    dispatch(core::Event::ACTIVATE);
}

void Application::hostDeactivate()
{
    active_ = false;
    dispatch(core::Event::DEACTIVATE);
}

bool Application::hostExiting()
{
    // The event is sent as cancelable, and a false result means a listener prevented it; no exit
    // is then recorded.
    if (!dispatch(core::Event::EXITING, false, true)) {
        core::Log::debug("exit cancelled by a listener");
        return false;
    }
    exit(0);
    return true;
}

void Application::hostInvoke(std::vector<std::string> arguments)
{
    InvokeEvent event(std::move(arguments));
    dispatchEvent(event);
}

void Application::hostKey(const display::KeyInput& key)
{
    std::string_view type = key.down ? display::KeyboardEvent::KEY_DOWN : display::KeyboardEvent::KEY_UP;
    // Without a listener for this direction of the key, no event is built.
    if (!hasEventListener(type)) {
        return;
    }
    display::KeyboardEvent event(
        std::string(type), false, false, key.charCode, key.keyCode, key.location, key.ctrl, key.alt, key.shift);
    dispatchEvent(event);
}

std::string Application::systemOsName()
{
    utsname name{};
    if (uname(&name) != 0) {
        return "Linux";
    }
    return name.sysname;
}

std::string Application::systemLanguage()
{
    // The first variable that is set wins, as for the C library's own messages.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty text counts as unset.
        if (value != nullptr && *value != '\0') {
            std::string_view locale = value;
            locale = locale.substr(0, locale.find(':')); // LANGUAGE lists several
            std::string code = languageCode(locale);
            // A locale such as "_US" has no language part, so the next variable is tried. "C" does
            // yield a code, "en", and so ends the search even when a later variable names another
            // language.
            if (!code.empty()) {
                return code;
            }
        }
    }
    return std::string(kFallbackLanguage);
}

std::string Application::languageCode(std::string_view locale)
{
    // Encoding and modifier go first: "sr_RS@latin" becomes "sr_RS", and the cut at the underscore
    // then leaves "sr".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return std::string(kFallbackLanguage);
    }
    std::size_t cut = locale.find_first_of("_-");
    std::string language(locale.substr(0, cut));
    for (char& c : language) {
        // The cast matters: std::tolower is undefined for negative char values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A bare "zh" has no region to keep and is returned as it is.
    if (language != "zh" || cut == std::string_view::npos) {
        return language;
    }
    // Chinese keeps its region, as the written forms differ.
    std::string region(locale.substr(cut + 1));
    for (char& c : region) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return language + "-" + region;
}

} // namespace runtime::host
