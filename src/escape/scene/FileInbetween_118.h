#pragma once
// The file in the cake: through the cell door, or out of the window.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class FileInbetween_118 final : public ScriptedClip {
public:
    FileInbetween_118()
    {
        at(114, {Step::attach({"filecell", "filewindow"})});
        at(122, {Step::stop()});
        on("filecell", {Step::documentPlays("FileCell")});
        on("filewindow", {Step::recordFail("windows"), Step::documentPlays("FileWindow")});
    }
};

} // namespace escape::scene
