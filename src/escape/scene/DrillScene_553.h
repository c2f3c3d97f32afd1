#pragma once
// The drill: through the floor and into the bathroom. Its treat is drawn, not a collectable.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class DrillScene_553 final : public ScriptedClip {
public:
    DrillScene_553()
    {
        at(1, {Step::stopAllSounds()});
        at(363, {Step::documentShows("Bathroom")});
    }
};

} // namespace escape::scene
