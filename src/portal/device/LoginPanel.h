#pragma once
// The login window of the device portal: the player picks a profile or adds one by typing a name; there
// is no password. The window leaves once a profile is chosen and then reports it.

#include "portal/device/LoginPanelUI.h"
#include "portal/device/PortalWindow.h"
#include "portal/device/Profiles.h"
#include "runtime/core/Callback.h"
#include "runtime/display/KeyboardEvent.h"

#include <memory>

namespace portal::device {

class LoginPanel : public PortalWindow {
public:
    using Chosen = runtime::core::Callback<void(const Profile&)>;

    static constexpr const char* kTitle = "选择玩家";
    static constexpr const char* kAddText = "新玩家";
    // The floating messages for a name the profiles refuse, and for one that could not be stored.
    static constexpr const char* kEmptyName = "请先写下名字。";
    static constexpr const char* kLongName = "名字最多十个字。";
    static constexpr const char* kFull = "玩家已满，请选择一位玩家。";
    static constexpr const char* kNotStored = "玩家资料无法保存，请重试。";

    LoginPanel(std::shared_ptr<Profiles> profiles, Chosen onChosen);

    Ref<LoginPanelUI> ui;

    // Shows the profiles as they are now.
    void init() override;

protected:
    void constructed() override;

private:
    void pickHandler(runtime::core::Event& event);
    void addHandler();
    // Enter in the name field adds, as the button does.
    void keyHandler(runtime::display::KeyboardEvent& event);
    void choose(const Profile& profile);

    std::shared_ptr<Profiles> profiles_;
    Chosen onChosen_;
    std::vector<Profile> shown_;
};

} // namespace portal::device
