#pragma once
// The opacitator fail, with a skip and a joke to be found on the way.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class OpacitatorScene_572 final : public ScriptedClip {
public:
    OpacitatorScene_572()
    {
        at(103, {Step::attach({"dumskip", "jokebutton"})});
        at(990, {Step::countDisplay()});
        at(1009, {Step::stop()});
        on("dumskip", {Step::playFrom("DumSkip")});
        on("jokebutton", {Step::award("jokeach", "joke")});
    }
};

} // namespace escape::scene
