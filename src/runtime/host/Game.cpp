/*
 * Prepares a game for whichever host runs it: finds the content beside the executable, reads the
 * command line and creates the stage. A host calls prepare() first and goes on only when it
 * returns nothing.
 */
#include "runtime/host/Game.h"

#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "runtime/io/Paths.h"
#include "runtime/text/TextField.h"

#include <system_error>

namespace runtime::host {

std::filesystem::path programFolder()
{
    std::error_code error;
    // The link is resolved by the kernel, so the result does not depend on the folder the program
    // was started from; that folder serves only when the link cannot be read.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path();
    }
    return self.parent_path();
}

std::filesystem::path Game::contentFolder() const { return programFolder() / "content" / name; }

std::optional<int> Game::prepare(Options& options, int argc, const char* const* argv) const
{
    if (addOptions) {
        addOptions(options);
    }
    if (auto exitCode = options.parse(argc, argv)) {
        return exitCode;
    }
    // Must come before the language is read below, since --lang may replace the system's.
    options.apply();
    io::Paths::setContentRoot(contentFolder());
    text::TextField::setLanguage(Application::instance().language());
    return std::nullopt;
}

core::Ref<display::Stage> Game::makeStage() const
{
    auto stage = core::make<display::Stage>(stageWidth, stageHeight);
    stage->setFrameRate(frameRate);
    return stage;
}

} // namespace runtime::host
