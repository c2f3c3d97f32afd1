#pragma once
// The intro's preloader: as soon as it shows, the document timeline goes to the title. Its skip button
// has no handler.

#include "ScriptedClip.h"

namespace escape {

class preloader_1 final : public ScriptedClip {
public:
    preloader_1() { at(1, {Step::documentPlays("title")}); }
};

} // namespace escape
