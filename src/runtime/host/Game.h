#pragma once
// What a host needs to run a game: its names, its stage, its own options, and how it starts. Both the
// window and the headless host run a game from this, so the drive tool plays exactly what a player plays.

#include "runtime/core/Object.h"
#include "runtime/host/Options.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace runtime::display {
class Stage;
}

namespace runtime::host {

struct Game {
    // The program's name, which is also the name of its data folder and of its content folder.
    std::string name;
    // The window's title.
    std::string title;
    std::string version;
    int stageWidth = 0;
    int stageHeight = 0;
    double frameRate = 0;
    // The window's icon: a PNG under the game's content folder; empty for none.
    std::string icon;
    // Adds the game's own command-line options.
    std::function<void(Options&)> addOptions;
    // Builds the game on its stage, before the first frame.
    std::function<void(const core::Ref<display::Stage>&, const Options&)> start;

    // Reads the command line and sets up what every game shares: the log, the data folder, the content
    // folder beside the executable, the system's name and language for the application and the text.
    // Nothing when the game is to run; the exit code when the program is to end at once.
    std::optional<int> prepare(Options& options, int argc, const char* const* argv) const;
    // A stage of the game's size and frame rate.
    core::Ref<display::Stage> makeStage() const;
    // The folder the game's content lies in: content/<name> beside the running program.
    std::filesystem::path contentFolder() const;
};

// The folder of the running program.
std::filesystem::path programFolder();

} // namespace runtime::host
