#pragma once
// The opening movie, played over the title screen: how the heroine came to Ribbon Street. A click
// anywhere, the close button or the movie's end closes it, once; the title screen's decorations and
// music come back then. It marks the device as having seen it as soon as it is built.

#include "mirel/panel/start/OPPanelUI.h"
#include "runtime/clip/MovieClip.h"
#include "tgu/TGUPopPanel.h"

namespace mirel::panel::start {

class OPPanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kMovie = "ui.op";

    OPPanel();

    Ref<OPPanelUI> ui;
    // The movie; none when the library lacks it, and the screen then closes as soon as it is in.
    Ref<runtime::clip::MovieClip> op;

    // Stops the movie, gives the title screen back its decorations and music, and leaves for good.
    void closeHandler();

protected:
    void constructed() override;

private:
    void shownHandler();

    bool closed_ = false;
};

} // namespace mirel::panel::start
