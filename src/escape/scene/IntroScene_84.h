#pragma once
// The intro: it runs into the first choice screen, unless its skip button cuts it short.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class IntroScene_84 final : public ScriptedClip {
public:
    IntroScene_84()
    {
        at(82, {Step::attach({"skip1"})});
        at(1118, {Step::documentShows("MainMenu")});
        on("skip1", {Step::stopAllSounds(), Step::documentShows("MainMenu")});
    }
};

} // namespace escape::scene
