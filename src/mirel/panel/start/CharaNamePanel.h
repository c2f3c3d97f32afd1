#pragma once
// The heroine's name, given before the first task: a random name of two halves from the settings, or one
// the player types. An empty name is refused; against the portal the name goes through its banned-word
// check first. An accepted name is stored as typed, and the opener's completion runs.

#include "mirel/panel/start/CharaNamePanelUI.h"
#include "tgu/TGUPopPanel.h"

#include <functional>
#include <string>

namespace mirel::panel::start {

class CharaNamePanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kRandomTip = "随机";
    static constexpr const char* kEmpty = "请输入名称.";
    static constexpr const char* kChecking = "检测中...";
    static constexpr const char* kRefusedTitle = "提示";
    static constexpr const char* kRefused = "名称中包含敏感信息，请更改。";

    CharaNamePanel();

    Ref<CharaNamePanelUI> ui;
    // Runs once the name is accepted and the screen is leaving.
    std::function<void()> onComplete;

    // A random given-name half and a random family-name half, nothing between them.
    static std::string randomName();

    void randomHandler();
    // Refuses an empty field; otherwise accepts the name, or first asks the portal about it. A confirm
    // while the portal is asked does nothing.
    void yesHandler();
    // The verdict on the field's name; the waiting panel goes first when the check had put it up.
    void checkComplete(bool accepted);

protected:
    void constructed() override;

private:
    bool checking_ = false;
};

} // namespace mirel::panel::start
