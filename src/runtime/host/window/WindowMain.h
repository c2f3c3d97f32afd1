#pragma once
// The whole of a game's main(): the command line, a window, the game started on its stage, the loop.

#include "runtime/host/Game.h"

namespace runtime::host::window {

// Returns the program's exit code.
int runInWindow(const Game& game, int argc, const char* const* argv);

} // namespace runtime::host::window
