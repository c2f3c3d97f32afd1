#pragma once
// The energy-drink fail, with a wanted poster worth an achievement on the way.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class NrGScene_136 final : public ScriptedClip {
public:
    NrGScene_136()
    {
        at(799, {Step::attach({"wanted"})});
        at(1424, {Step::countDisplay()});
        at(1447, {Step::stop()});
        on("wanted", {Step::award("wantedach", "wanted")});
    }
};

} // namespace escape::scene
