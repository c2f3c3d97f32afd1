#pragma once
// The roof: it runs into the third choice screen.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class RoofScene_454 final : public ScriptedClip {
public:
    RoofScene_454() { at(299, {Step::documentShows("RoofChoice")}); }
};

} // namespace escape::scene
