#include "common/utils/mobi/MobiTools.h"

#include "common/utils/Platform.h"
#include "runtime/core/Log.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/host/Application.h"

#include <exception>
#include <string_view>

namespace common::utils::mobi {

using runtime::core::Event;
using runtime::host::Application;

namespace {
constexpr int kUnknown = -1;
} // namespace

std::string& MobiTools::platformName()
{
    static std::string name;
    return name;
}

int& MobiTools::touchDevice()
{
    static int answer = kUnknown;
    return answer;
}

const std::string& MobiTools::getProtable()
{
    std::string& name = platformName();
    if (name.empty()) {
        const std::string_view os = Application::instance().osName();
        if (os.starts_with("Windows")) {
            name = Platform::PC;
        } else if (os.starts_with("Linux")) {
            name = Platform::ANDORID;
        } else if (os.starts_with("iPhone") || os.starts_with("iOS")) {
            name = Platform::IOS;
        } else {
            name = Platform::PC;
        }
    }
    return name;
}

bool MobiTools::isMobi()
{
    int& answer = touchDevice();
    if (answer == kUnknown) {
        const std::string& name = getProtable();
        answer = name == Platform::ANDORID || name == Platform::IOS ? 1 : 0;
    }
    return answer == 1;
}

runtime::core::Ref<MobiTools> MobiTools::getInstance()
{
    static runtime::core::Ref<MobiTools> instance = runtime::core::make<MobiTools>();
    return instance;
}

void MobiTools::startup()
{
    Application& app = Application::instance();
    app.addEventListener(Event::DEACTIVATE, {this, [this](Event& event) { onDeActivate(&event); }});
    app.addEventListener(Event::ACTIVATE, {this, [this](Event& event) { onActivate(&event); }});
    app.addEventListener(runtime::display::KeyboardEvent::KEY_UP, {this, &MobiTools::onKeyUp});
}

void MobiTools::onActivate(Event* /*event*/)
{
    activity = true;
    if (onActioveteFun) {
        onActioveteFun();
    }
}

void MobiTools::onDeActivate(Event* /*event*/)
{
    activity = false;
    if (onDeactivateFun) {
        onDeactivateFun();
    }
}

void MobiTools::onKeyUp(Event& event)
{
    if (!activity) {
        return;
    }
    auto* key = dynamic_cast<runtime::display::KeyboardEvent*>(&event);
    if (key == nullptr) {
        return;
    }
    // The runtime's own handling of the key goes on: nothing here prevents it.
    switch (key->keyCode()) {
    case kHomeKey:
        onHome();
        break;
    case kBackKey:
        onBack();
        break;
    case kMenuKey:
        onMenu();
        break;
    default:
        break;
    }
}

void MobiTools::onHome() {}

void MobiTools::onBack()
{
    if (onBackFun) {
        onBackFun();
    }
}

void MobiTools::onMenu()
{
    if (onMenuFun) {
        onMenuFun();
    }
}

void MobiTools::exit()
{
    try {
        Application::instance().exit();
    } catch (const std::exception& error) {
        runtime::core::Log::debug("exit failed ({}), asking the host to quit", error.what());
        Application::instance().hostCommand("quit");
    }
}

} // namespace common::utils::mobi
