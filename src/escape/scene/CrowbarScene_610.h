#pragma once
// The crowbar: out of the bathroom and into the chase.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class CrowbarScene_610 final : public ScriptedClip {
public:
    CrowbarScene_610() { at(301, {Step::documentShows("Chase2")}); }
};

} // namespace escape::scene
