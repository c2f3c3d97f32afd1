/*
 * Counts a display at frame 514 and stops the clip 21 frames later.
 */
#pragma once
// The rope fail.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class RopeScene_475 final : public ScriptedClip {
public:
    RopeScene_475()
    {
        at(514, {Step::countDisplay()});
        at(535, {Step::stop()});
    }
};

} // namespace escape::scene
