#pragma once
// The checks of a game's stories: every script of the story folder, read with the project and the file
// list as the engine reads them, command by command. A command the engine does not know (or without a
// key), a parameter it does not take, a layer, channel, picture, sound or variable that is not there, a
// parameter its effect needs and lacks (or a tag's value that the dialog box cannot use), a wait that only
// the program could end, text typed while the dialog box is hidden and text that overflows the box are
// each one fault, at the script's file and the command's index in its list (from 0, as the engine
// counts).

#include "reel/KodMarkup.h"
#include "runtime/core/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace runtime::clip {
class Library;
}

namespace runtime::text {
class TextField;
}

namespace contentcheck {

class StoryCheck {
public:
    // A fault of a command (its index) or of a whole file (no index).
    using Fault = std::function<void(const std::string& file, std::optional<int> command, const std::string& cause)>;

    // The folder the story folder lies in, and where the skin of the dialog box comes from.
    static constexpr const char* kStoryFolder = "story";
    static constexpr const char* kDialogSkin = "ui.KodReelDialogUI";
    static constexpr const char* kDialogText = "text_content";
    // What the player may name the heroine and the sprite: texts measure them at their longest.
    static constexpr int kLongestName = 6;

    StoryCheck(std::filesystem::path contentFolder, runtime::clip::Library& library, Fault fault);

    // Checks every script the file list names; nothing when the game has no story folder.
    void run();
    int scripts() const { return scripts_; }
    // Whether the file list names a story script of that name; false before run().
    bool hasScript(std::string_view name) const;

private:
    struct Script;

    bool readProject();
    bool readFileList();
    void checkScript(const std::string& name, const std::string& file);
    void checkCommand(Script& script, int index, const runtime::core::Value& command);
    void checkFiles(Script& script, int index, const runtime::core::Value& para);
    void checkText(Script& script, int index, const runtime::core::Value& para);
    void checkVariables(Script& script, int index, const std::string& text);
    void badValue(const Script& script, int index, reel::KodMarkup::Tag tag, const std::string& value) const;
    // Appends to the box's text in the format on top, as the box prints.
    static void print(Script& script, const std::string& text);
    // The text as the box would show it, names at their longest.
    std::string replaced(const Script& script, const std::string& text) const;

    std::filesystem::path folder_;
    runtime::clip::Library& library_;
    Fault fault_;
    std::string projectFile_;
    std::string kodSrc_;
    std::set<std::string, std::less<>> layers_;
    std::set<std::string, std::less<>> channels_;
    // The file list: name to the path below the content folder.
    std::map<std::string, std::string, std::less<>> files_;
    int scripts_ = 0;
};

} // namespace contentcheck
