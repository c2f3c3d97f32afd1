/*
 * Counts a display at frame 437 and stops the clip 24 frames later.
 */
#pragma once
// The rocket-launcher fail.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class RocketScene_159 final : public ScriptedClip {
public:
    RocketScene_159()
    {
        at(437, {Step::countDisplay()});
        at(461, {Step::stop()});
    }
};

} // namespace escape::scene
