#pragma once
// Quillmoor started on the headless host with a data folder of its own, and the drive tool's commands
// to play it as a player would.

#include "GameSession.h"

#include "escape/Quillmoor.h"

namespace e2e {

class QuillmoorSession : public GameSession {
protected:
    void SetUp() override { start(game()); }

    static const runtime::host::Game& game() { return escape::quillmoor(); }
};

} // namespace e2e
