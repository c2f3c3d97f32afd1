/*
 * Silences all sounds on entry, counts a display at frame 267 and stops at 291.
 */
#pragma once
// The grenade fail.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class NadesScene_402 final : public ScriptedClip {
public:
    NadesScene_402()
    {
        at(1, {Step::stopAllSounds()});
        at(267, {Step::countDisplay()});
        at(291, {Step::stop()});
    }
};

} // namespace escape::scene
