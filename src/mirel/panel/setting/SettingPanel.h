#pragma once
// The settings dialog, opened over the current screen by the status bar: music and effects on or off,
// both remembered on this device when it closes, and the wipe of the saved game. It is built anew for
// each opening and destroyed when it has left.

#include "mirel/panel/setting/SettingPanelUI.h"
#include "tgu/TGUPopPanel.h"

namespace mirel::panel::setting {

class SettingPanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kWipeTitle = "警告！";
    static constexpr const char* kWipeText = "清空存档将清除一切游戏数据，是否清除？";
    static constexpr const char* kWipeYes = "确定";
    static constexpr const char* kWipeNo = "取消";

    SettingPanel();

    Ref<SettingPanelUI> ui;
    // Whether there is music of this run to resume rather than to start: the music switch was on when the
    // dialog opened, or the dialog has started the music itself.
    bool oriPlay = false;

    void bgmHandler();
    void effectHandler();
    // Asks before the wipe.
    void resetHandler();
    // Stores both switches and leaves.
    void closeHandler();

protected:
    void constructed() override;

private:
    void musicOn();
    void wipe();
};

} // namespace mirel::panel::setting
