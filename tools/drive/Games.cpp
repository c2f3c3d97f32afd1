/*
 * Holds the table of playable games and looks one up by its exact name.
 */
#include "Games.h"

#include "escape/Quillmoor.h"
#include "mirel/MIRELProject.h"

namespace drive {

const std::vector<runtime::host::Game>& games()
{
    // Built on first use and kept, so pointers from findGame stay valid.
    static const std::vector<runtime::host::Game> all{mirel::MIRELProject::game(), escape::quillmoor()};
    return all;
}

const runtime::host::Game* findGame(std::string_view name)
{
    for (const auto& game : games()) {
        if (game.name == name) {
            return &game;
        }
    }
    return nullptr;
}

} // namespace drive
