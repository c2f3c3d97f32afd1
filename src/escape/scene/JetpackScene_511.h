/*
 * Counts a display at frame 469 and stops the clip 24 frames later.
 */
#pragma once
// The jet-pack fail.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class JetpackScene_511 final : public ScriptedClip {
public:
    JetpackScene_511()
    {
        at(469, {Step::countDisplay()});
        at(493, {Step::stop()});
    }
};

} // namespace escape::scene
