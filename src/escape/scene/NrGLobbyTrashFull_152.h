#pragma once
// The lobby's full bin, nested in a scene: its wanted poster awards while the scene plays on.

#include "escape/ScriptedClip.h"

namespace escape::scene {

class NrGLobbyTrashFull_152 final : public ScriptedClip {
public:
    NrGLobbyTrashFull_152()
    {
        at(1, {Step::attach({"wanted"})});
        on("wanted", {Step::award("wantedach", "wanted")});
    }
};

} // namespace escape::scene
