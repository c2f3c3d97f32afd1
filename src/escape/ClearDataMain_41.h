#pragma once
// The clear button and its confirmation: the second press empties the record. There is no cancel.

#include "ScriptedClip.h"

namespace escape {

class ClearDataMain_41 final : public ScriptedClip {
public:
    ClearDataMain_41()
    {
        at(1, {Step::stop(), Step::attach({"cleardata"})});
        at(2, {Step::stop(), Step::attach({"clearsure"})});
        on("cleardata", {Step::play()});
        on("clearsure", {Step::clearRecord(), Step::showFrame(1)});
    }
};

} // namespace escape
