#pragma once
// Which kind of device the system runs on ("pc", "android" or "ios"), the touch-device test that picks
// touch or mouse input, and the native application's activate, deactivate, back and menu signals turned
// into hooks the host can set.

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <cstdint>
#include <string>

namespace common::utils::mobi {

class MobiTools : public runtime::core::Object {
public:
    using Hook = runtime::core::Callback<void()>;

    // Key codes of the native application's keys.
    static constexpr std::uint32_t kHomeKey = 36;
    static constexpr std::uint32_t kBackKey = 16777238;
    static constexpr std::uint32_t kMenuKey = 16777234;

    // The platform name, worked out from the operating-system name on the first call and kept.
    static const std::string& getProtable();
    // True on "android" and "ios"; worked out on the first call and kept.
    static bool isMobi();
    // The single instance, kept here rather than in the single-instance registry.
    static runtime::core::Ref<MobiTools> getInstance();

    // Listens to the native application's deactivate, activate and key-up notices.
    void startup();

    void onActivate(runtime::core::Event* event = nullptr);
    void onDeActivate(runtime::core::Event* event = nullptr);
    void onHome();
    void onBack();
    void onMenu();
    // Asks the native application to exit, or the host to quit when that fails.
    void exit();

    // True while the application is in the foreground.
    bool activity = true;
    Hook onActioveteFun;
    Hook onDeactivateFun;
    Hook onBackFun;
    Hook onMenuFun;

private:
    void onKeyUp(runtime::core::Event& event);

    static std::string& platformName();
    // -1 not yet worked out, 0 no, 1 yes.
    static int& touchDevice();
};

} // namespace common::utils::mobi
