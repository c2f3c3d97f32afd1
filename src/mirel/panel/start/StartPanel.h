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

    // The start: clock or login, the record, the base garments, then the name input or the hub street.
    // A press while an earlier start is at work does nothing.
    void startHandler();
    // Leaves for the credits screen; not while a start is at work.
    void staffHandler();
    // Plays the opening movie over the title screen.
    void movieHandler();

    // From the press of start until the screen hands over; a load that brings no record ends it, so that
    // the player can start again.
    bool starting() const { return starting_; }

    // Also drops a first run's pending movie.
    void dispose() override;

protected:
    void constructed() override;

private:
    void serverTimeHandler(runtime::core::Event& event);
    void loadRecord();
    // A portal answer to the load: when it brought no record, the start is over.
    void loadAnswered();
    void stopWatchingLoad();
    void recordLoaded();
    void figureReady();
    void nameGiven();
    void fadeDecorations();
    void decorationsFaded();

    Ref<view::PoseMan> figure_;
    bool starting_ = false;
    bool loaded_ = false;
    bool watchingLoad_ = false;
};

} // namespace mirel::panel::start
