/*
 * Counts a display at frame 436 and stops the clip 25 frames later.
 */
#pragma once
// The parachute fail.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class ParachuteScene_491 final : public ScriptedClip {
public:
    ParachuteScene_491()
    {
        at(436, {Step::countDisplay()});
        at(461, {Step::stop()});
    }
};

} // namespace escape::scene
