#pragma once
// The page of further games: one button opens it, its back button closes it.

#include "ScriptedClip.h"

namespace escape {

class Sequels1_49 final : public ScriptedClip {
public:
    Sequels1_49()
    {
        at(1, {Step::stop(), Step::attach({"sequels"})});
        at(2, {Step::stop(), Step::attach({"sequelback"})});
        on("sequels", {Step::showFrame(2)});
        on("sequelback", {Step::showFrame(1)});
    }
};

} // namespace escape
