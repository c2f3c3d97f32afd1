#pragma once
// The title screen: falling decorations over the agency's street, the title music, the opening movie on a
// device's first run, and the start, credits and movie buttons. Start brings the clock and the player
// record in place, readies the figure's base garments, and leads a new player through the name input
// into the first task, everybody else to the hub street. It is not kept: leaving disposes it.

#include "mirel/panel/start/StartPanelUI.h"
#include "tfx/utils/freemovie/FreeMovie.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

namespace runtime::core {
class Event;
}

namespace mirel::view {
class PoseMan;
}

namespace mirel::panel::start {

class StartPanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kMusic = "data/bgm/bgm_startMenu.mp3";
    static constexpr const char* kHubMusic = "data/bgm/bgm_mainStage.mp3";
    // Local storage: true once the opening movie was shown on this device.
    static constexpr const char* kPlayedKey = "playop";
    static constexpr const char* kPreparing = "正在准备资源...";
    static constexpr int kDecorations = 20;
    // How long a first run waits before it plays the opening movie by itself, in ms.
    static constexpr int kFirstMovieDelay = 100;
    // The decorations' fade when the title screen is left for the game, in seconds.
    static constexpr double kDecorationFade = 1;

    StartPanel();

    static Ref<StartPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<StartPanel>(); }

    Ref<StartPanelUI> ui;
    Ref<tfx::utils::freemovie::FreeMovie> freemovie;

    // Stops the music, then leaves.
    void showOut() override;

    void startHandler();
    void staffHandler();
    void movieHandler();

    // Whether a start is at work: from the press until the screen hands over (or the start failed).
    bool starting() const { return starting_; }

protected:
    void constructed() override;

private:
    void serverTimeHandler(runtime::core::Event& event);
    void loadRecord();
    void recordLoaded();
    void figureReady();
    void nameGiven();
    void fadeDecorations();

    Ref<view::PoseMan> figure_;
    bool starting_ = false;
};

} // namespace mirel::panel::start
