#pragma once
// The chair: left into the geese's meeting, or right up to the roof.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class ChairScene_417 final : public ScriptedClip {
public:
    ChairScene_417()
    {
        at(124, {Step::stop(), Step::attach({"leftarrow", "rightarrow"})});
        on("leftarrow", {Step::recordFail("chairfail"), Step::documentPlays("Meeting")});
        on("rightarrow", {Step::documentPlays("Roof")});
    }
};

} // namespace escape::scene
