#pragma once
// The chair fail: into the middle of the geese's meeting.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class MeetingScene_422 final : public ScriptedClip {
public:
    MeetingScene_422()
    {
        at(399, {Step::countDisplay()});
        at(418, {Step::stop()});
    }
};

} // namespace escape::scene
