#pragma once
// A button hidden in a scene: one press shows its second frame, which awards.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class ShoopDaWhoopPress_549 final : public ScriptedClip {
public:
    ShoopDaWhoopPress_549()
    {
        at(1, {Step::stop(), Step::attach({"bragh"})});
        at(2, {Step::stop(), Step::award("braghach", "bragh")});
        on("bragh", {Step::playFrom(2)});
    }
};

} // namespace escape::scene
