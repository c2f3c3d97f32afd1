#pragma once
// Plays one story script with the real engine on a stage, as the game does: the dialog skins are read,
// the story project and its file list are loaded into the text store, the engine starts up, and the script
// is prepared with every picture and sound it names and started on the engine's stage. Escape skips the
// story, R plays it again from the top, read afresh from the content folder.

#include "runtime/core/Object.h"
#include "runtime/display/Stage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace runtime::core {
class Event;
}
namespace runtime::display {
class KeyboardEvent;
}
namespace runtime::io {
class ErrorEvent;
}

namespace storyview {

class StoryPlayer : public runtime::core::Object {
public:
    enum class State { Loading, Preparing, Playing, Complete, Failed };

    // Where the project and the file list lie in the content folder, and where the skins do.
    static constexpr const char* kProjectSrc = "story/KodReelProject.json";
    static constexpr const char* kFileListSrc = "story/KodReelFileList.json";
    static constexpr const char* kSkinFolder = "skins";

    // Variables the story reads, such as the names the player gives, set once the engine has started.
    using Settings = std::vector<std::pair<std::string, std::string>>;
    // Names for the heroine and the sprite, as a player might give them, until the settings give others:
    // the name plates and the texts then read as they do in the game.
    static constexpr const char* kHeroineName = "林小满";
    static constexpr const char* kSpriteName = "顶顶";

    StoryPlayer(runtime::core::Ref<runtime::display::Stage> stage, std::filesystem::path content, std::string script,
        Settings settings = {});

    // Reads the skins and begins the loads; the story starts when they are in. False, after an error line,
    // when the skins cannot be read.
    bool open();
    // Prepares the script again, read afresh, and plays it from its first command.
    void restart();
    void skip();

    State state() const { return state_; }
    const std::string& script() const { return script_; }
    // When the story began to play, on the clock.
    std::int64_t startedAt() const { return startedAt_; }
    // Whether the story waits for a click: the dialog skin's click marker shows.
    bool waitsForClick() const;

private:
    void projectLoaded();
    void loadFailed(runtime::io::ErrorEvent& event);
    void prepare();
    void prepared();
    void completed(runtime::core::Event& event);
    void keyUp(runtime::display::KeyboardEvent& event);

    runtime::core::Ref<runtime::display::Stage> stage_;
    std::filesystem::path content_;
    std::string script_;
    Settings settings_;
    State state_ = State::Loading;
    std::int64_t startedAt_ = 0;
};

} // namespace storyview
