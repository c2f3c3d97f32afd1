/*
 * Takes a game from its command line to its exit code: the options come first, then the stage and
 * the window, then the game's start, and the loop runs last.
 */
#include "runtime/host/window/WindowMain.h"

#include "runtime/display/Stage.h"
#include "runtime/host/window/WindowHost.h"

namespace runtime::host::window {

int runInWindow(const Game& game, int argc, const char* const* argv)
{
    Options options(game.name, game.version);
    if (auto exitCode = game.prepare(options, argc, argv)) {
        return *exitCode;
    }
    core::Ref<display::Stage> stage = game.makeStage();
    WindowHost host(stage, game.title, options.arguments());
    if (!game.icon.empty()) {
        host.setIcon((game.contentFolder() / game.icon).string());
    }
    // Opened before the game starts, so without a display its start never runs.
    if (!host.open()) {
        return WindowHost::kNoDisplay;
    }
    host.loop().guard("start", [&] { game.start(stage, options); });
    return host.run();
}

} // namespace runtime::host::window
