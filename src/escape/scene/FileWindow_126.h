#pragma once
// The window fail; its fail screen is the file's member.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class FileWindow_126 final : public ScriptedClip {
public:
    FileWindow_126()
    {
        at(227, {Step::countDisplay()});
        at(248, {Step::stopAllSounds(), Step::stop()});
    }
};

} // namespace escape::scene
