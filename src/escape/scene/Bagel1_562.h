#pragma once
// A treat in a scene that can be taken but counts nothing: it is no collectable.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class Bagel1_562 final : public ScriptedClip {
public:
    Bagel1_562()
    {
        at(1, {Step::stop(), Step::attach({"donut"})});
        at(2, {Step::stop()});
        on("donut", {Step::playFrom(2)});
    }
};

} // namespace escape::scene
