/*
 * Counts a display at frame 365 and stops the clip 23 frames later.
 */
#pragma once
// The teleporter fail.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class TeleporterScene_177 final : public ScriptedClip {
public:
    TeleporterScene_177()
    {
        at(365, {Step::countDisplay()});
        at(388, {Step::stop()});
    }
};

} // namespace escape::scene
